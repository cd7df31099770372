/*
 * Loads the built-in 5000 mm design and scales every station-type value by length / 5000, rounding
 * to whole millimetres, while heights and breadths stay as they are. In "DeckPts" only every other
 * number, the station, is scaled. OpenHullModel then builds the hull model in a fixed order: hull
 * curves, solved stations, and a fresh XSM state.
 */
#include "outputs/BenchDesign.h"

#include <cmath>
#include <string>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "design/WholeNumberList.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/outline/XSM.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"

namespace {

// Stations along the hull, stretched with "Length"; heights and breadths stay.
constexpr const char* kStationKeys[] = {
    "Length",          "Enter",        "Leave",           "LocMaxArea",  "LocMaxWtrWth",
    "LocMaxSeamWth",   "LocSeamHtLow", "HullStartFlat",   "HullEndFlat", "LocMaxDrftBow",
    "LocMaxDrftStern", "SternX",       "Displacement_cm3"};

int64_t Stretched(int64_t value, double factor) {
    // llround rounds to the nearest whole number, halves away from zero: 2500 × 1.2 gives 3000, 3
    // × 1.5 gives 5.
    return std::llround(static_cast<double>(value) * factor);
}

// "DeckPts" alternates station and height: only the stations stretch.
std::string StretchedDeckPoints(const std::string& deckPts, double factor) {
    std::string out;
    bool station = true;
    for (auto piece : WholeNumberList::Pieces(deckPts)) {
        // A piece that does not parse counts as 0, but it still takes its place in the
        // alternation.
        const int64_t number = WholeNumberList::ParseWholeNumber(piece).value_or(0);
        if (!out.empty()) {
            out += ',';
        }
        out += std::to_string(station ? Stretched(number, factor) : number);
        station = !station;
    }
    return out;
}

}  // namespace

void OpenStretchedDesign(int64_t length) {
    App::Kavra = KayakInfo();
    App::Kavra.Fill_KD("", "", "");
    // For example, length 6000 gives factor 1.2, so "Enter" at 1000 becomes 1200.
    const double factor = static_cast<double>(length) / 5000.0;
    for (const char* key : kStationKeys) {
        App::Kavra.KD[key] = Stretched(App::Kavra.riValue(key), factor);
    }
    App::Kavra.KD["DeckPts"] = StretchedDeckPoints(App::Kavra.rsValue("DeckPts"), factor);
    // Missing control points are added only after the stretched values are in place.
    ControlPointDefaults::AddMissing(App::Kavra.KD);
}

void OpenHullModel(int64_t length) {
    OpenStretchedDesign(length);
    // Curves are filled before the stations are solved; XSM::Reset comes last and clears any
    // holders left over from earlier work.
    Pyl::Initialize();
    Hy::FillAll();
    UWXS::SolveAllStations();
    XSM::Reset();
}
