/*
 * Turns a filled table into a plan-view polyline. The table is sampled every step stations from
 * the first station, and the end station is added when the step skipped it. The nodes become the
 * polyline's new node array, and then its mirror is rebuilt. Each public function first checks the
 * step against its table and stops when the step is not accepted.
 */
#include "hull/curves/HyPlanPolylines.h"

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

// Samples the table from first to end station into the polyline's new node array, then
// rebuilds its mirror.
void BuildPlanPolyline(const std::vector<int64_t>& table, int64_t first, int64_t end, int64_t step,
                       std::shared_ptr<PolylineG>& polyline, Pyl::Symmetric mirror) {
    std::vector<Point> nodes;
    PolylineSampling::AppendRun(nodes, table, first, step, end);
    // With first 0, end 1003 and step 20, the run stops at 1000, so the node at 1003 is appended
    // to end exactly at the end station.
    const double lastX = checked::at(nodes, static_cast<int64_t>(nodes.size()) - 1).X;
    if (static_cast<double>(end) > lastX) {
        nodes.push_back(PolylineSampling::Node(table, end));
    }
    // A new shared array replaces the old one outright rather than editing its nodes, and the
    // mirror is built from it afterwards.
    checked::deref(polyline).apNuck = std::make_shared<PolylineG::NodeArray>(std::move(nodes));
    Pyl::MirrorY(mirror);
}

}  // namespace

void PolyWaterline(int64_t step) {
    guarded(where::moduleMethod("Hy", "PolyWaterline"), [&] {
        if (!PolylineSampling::StepAccepted(waL, step)) {
            return;
        }
        // The waterline exists only between "Enter" and "Leave", unlike the seam, which spans the
        // whole table.
        const int64_t enter = App::Kavra.riValue("Enter");
        const int64_t leave = App::Kavra.riValue("Leave");
        BuildPlanPolyline(waL, enter, leave, step, Pyl::waterline, Pyl::Symmetric::waterline);
    });
}

void PolySeamBird(int64_t step) {
    guarded(where::moduleMethod("Hy", "PolySeamBird"), [&] {
        if (!PolylineSampling::StepAccepted(smB, step)) {
            return;
        }
        const int64_t last = static_cast<int64_t>(smB.size()) - 1;
        BuildPlanPolyline(smB, 0, last, step, Pyl::seamBird, Pyl::Symmetric::seamBird);
    });
}

}  // namespace Hy
