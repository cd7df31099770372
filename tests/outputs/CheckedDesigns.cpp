/*
 * Builds design variants for output checks as JSON key maps. Each builder saves App::Kavra, loads
 * what it needs and restores it, so callers see the global design unchanged.
 */
#include "outputs/CheckedDesigns.h"

#include <cmath>
#include <fstream>
#include <string>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "hull/HullModules.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "outputs/BenchDesign.h"

namespace CheckedDesigns {

using Json = nlohmann::ordered_json;

Json Sample() {
    std::ifstream in(std::string(PV_SAMPLES_DIR) + "/Sample Kayak.txt");
    return Json::parse(in);
}

Json Stretched(int64_t length) {
    // OpenStretchedDesign writes into the global design, so the copy taken here is put back before
    // returning.
    const KayakInfo saved = App::Kavra;
    OpenStretchedDesign(length);
    Json design = App::Kavra.KD;
    App::Kavra = saved;
    return design;
}

// Every 100 mm along the hull, up to but not including the sample's length, places a deck point 1
// mm below the seam's height rounded down. For example, smS 20637 hundredths is 206.37 mm, which
// gives a deck height of 205.
Json DeckDippingAlongTheHull() {
    constexpr int64_t kStep = 100;
    Json design = Sample();
    const KayakInfo saved = App::Kavra;
    App::Kavra = KayakInfo();
    App::Kavra.KD = design;
    ControlPointDefaults::AddMissing(App::Kavra.KD);
    Pyl::Initialize();
    Hy::FillAll();
    const int64_t length = App::Kavra.riValue("Length");
    std::string points;
    for (int64_t station = kStep; station < length; station += kStep) {
        const double seam = static_cast<double>(Hy::smS[static_cast<std::size_t>(station)]) / 100;
        points += (points.empty() ? "" : ",") + std::to_string(station) + "," +
                  std::to_string(static_cast<int64_t>(std::floor(seam)) - 1);
    }
    // The hull modules built for the sample are cleared before the saved design returns.
    HullModules::Reset();
    App::Kavra = saved;
    design["DeckPts"] = points;
    return design;
}

}  // namespace CheckedDesigns
