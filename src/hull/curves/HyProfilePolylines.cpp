/*
 * Builds three profile-view polylines from their station tables. Each builder first tests its step
 * against the table with StepAccepted and leaves the polyline alone if the step is refused. It
 * then collects nodes from AppendRun runs plus single pushed nodes, and hands the whole list to
 * ReplaceNodes, which installs it in the Pyl polyline. Lengths and flat-keel stations are read
 * from the design record on every call.
 */
#include "hull/curves/HyProfilePolylines.h"

#include <memory>
#include <vector>

#include "design/OpenDesign.h"
#include "hull/curves/HyPolylineSampling.h"
#include "hull/curves/HyTables.h"
#include "hull/curves/Pyl.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace Hy {
namespace {

using PolylineSampling::AppendRun;

// The polyline must already exist. Its node array is swapped for a new shared array built from the
// moved list, so the old array is never edited in place.
void ReplaceNodes(std::shared_ptr<PolylineG>& polyline, std::vector<Point>&& nodes) {
    checked::deref(polyline).apNuck = std::make_shared<PolylineG::NodeArray>(std::move(nodes));
}

}  // namespace

void PolyDeckProfile(int64_t step) {
    guarded(where::moduleMethod("Hy", "PolyDeckProfile"), [&] {
        if (!PolylineSampling::StepAccepted(htDP, step)) {
            return;
        }
        const int64_t length = App::Kavra.riValue("Length");
        std::vector<Point> nodes;
        AppendRun(nodes, htDP, 0, 10, 60);
        AppendRun(nodes, htDP, 70, step, length - 60);
        // The tail starts 10 mm past the last stepped node, not at Length - 60. For example,
        // Length 5000 and step 100 give 70 ... 4870 from the stepped run, then 4880 ... 5000 every
        // 10 mm.
        const auto lastStation = static_cast<int64_t>(nodes.back().X);
        AppendRun(nodes, htDP, lastStation + 10, 10, length);
        ReplaceNodes(Pyl::deckProfile, std::move(nodes));
    });
}

void PolyHullProfile(int64_t step) {
    guarded(where::moduleMethod("Hy", "PolyHullProfile"), [&] {
        if (!PolylineSampling::StepAccepted(htHP, step)) {
            return;
        }
        const int64_t startFlat = App::Kavra.riValue("HullStartFlat");
        const int64_t endFlat = App::Kavra.riValue("HullEndFlat");
        const double keel = -App::Kavra.rdValue("Draft");
        const int64_t length = App::Kavra.riValue("Length");
        const double sternStation = App::Kavra.rdValue("Length");
        const double sternHeight = App::Kavra.rdValue("SeamHtStern");
        std::vector<Point> nodes;
        AppendRun(nodes, htHP, 0, step, startFlat - 10);
        // The flat keel takes no table values: two nodes at minus Draft mark its ends. With step
        // 100 and HullStartFlat 1500, the run before it ends at station 1400.
        nodes.push_back({static_cast<double>(startFlat), keel});
        nodes.push_back({static_cast<double>(endFlat), keel});
        AppendRun(nodes, htHP, endFlat + 10, step, length - 10);
        nodes.push_back({sternStation, sternHeight});
        ReplaceNodes(Pyl::hullProfile, std::move(nodes));
        Pyl::hullProfile->CalcMaxMinXY_Point();
    });
}

void PolySeamSide(int64_t step) {
    guarded(where::moduleMethod("Hy", "PolySeamSide"), [&] {
        if (!PolylineSampling::StepAccepted(smS, step)) {
            return;
        }
        const int64_t last = static_cast<int64_t>(smS.size()) - 1;
        std::vector<Point> nodes;
        AppendRun(nodes, smS, 0, step, last - 10);
        // The last station is always added on its own. For example, last 5000 and step 300 give 0
        // ... 4800, then 5000.
        nodes.push_back(PolylineSampling::Node(smS, last));
        ReplaceNodes(Pyl::seamSide, std::move(nodes));
    });
}

}  // namespace Hy
