// The stations of the alternative DXF export.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/OpenDesign.h"
#include "export/stations/DXF.h"
#include "export/stations/DXFm.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"

namespace {

constexpr int64_t kEndZoneSpacing = 80;       // millimetres between stations near bow and stern
constexpr int64_t kOneBeamStationBelow = 30;  // widest stations closer than this share one
// The requested gap is raised to at least 10 before it is rounded.
constexpr double kLeastGap = 10.0;

// The spacing of an end zone: 80 mm, or the zone divided by the general spacing when that is
// more (a zone longer than 80 general spacings).
int64_t endZoneSpacing(int64_t zone, int64_t general) {
    // Example: a 2000 zone with general spacing 20 gives 100; an 800 zone with spacing 50 gives
    // 16, raised to 80.
    return std::llround(
        std::max(static_cast<double>(kEndZoneSpacing), static_cast<double>(zone) / general));
}

void appendRun(std::vector<int64_t>& stations, int64_t start, int64_t finish, double spacing) {
    const std::vector<int64_t> run = DXFm::FillGap(start, finish, spacing);
    stations.insert(stations.end(), run.begin(), run.end());
}

}  // namespace

// Starts from an empty list on each call; the result is sorted but may hold repeated stations,
// which PrepareBulkhead's unique pass removes.
void DXF::BulkheadPositionsGenerate(int64_t gap) {
    guarded(where::classMethod("DXF", "BulkheadPositionsGenerate"), [&] {
        bulkLoc.clear();
        const int64_t length = App::Kavra.riValue("Length");
        const int64_t enter = App::Kavra.riValue("Enter");
        const int64_t leave = App::Kavra.riValue("Leave");
        bulkLoc.push_back(enter);
        bulkLoc.push_back(leave);
        const int64_t seamWidest = App::Kavra.riValue("LocMaxSeamWth");
        const int64_t waterWidest = App::Kavra.riValue("LocMaxWtrWth");
        // Example: widest seam at 1500 and widest waterline at 1520 differ by 20, under 30, so one
        // station goes at 1510.
        const bool oneBeamStation = std::llabs(seamWidest - waterWidest) < kOneBeamStationBelow;
        const int64_t midBeam = std::llround(static_cast<double>(seamWidest + waterWidest) / 2.0);
        if (oneBeamStation) {
            bulkLoc.push_back(midBeam);
        } else {
            bulkLoc.push_back(seamWidest);
            bulkLoc.push_back(waterWidest);
        }
        // Example: gap 200 on a 4000 hull gives min(200, 500) = 200; a hull shorter than 8 makes
        // length / 8 zero and ends in the exception below.
        const int64_t general = std::min<int64_t>(
            std::llround(std::max(static_cast<double>(gap), kLeastGap)), length / 8);
        if (general <= 0) {
            throw InvalidArgumentException("The hull is too short for the 3-D export stations.");
        }
        const int64_t bowSpacing = endZoneSpacing(enter, general);
        appendRun(bulkLoc, 0, enter, static_cast<double>(bowSpacing));
        // The first station past the bow zone, where the general runs below begin; the stern zone
        // gets the same station mirrored before leave.
        bulkLoc.push_back(enter + bowSpacing);
        const int64_t sternSpacing = endZoneSpacing(length - leave, general);
        appendRun(bulkLoc, leave, length, static_cast<double>(sternSpacing));
        bulkLoc.push_back(leave - sternSpacing);

        const auto spacing = static_cast<double>(general);
        if (oneBeamStation) {
            appendRun(bulkLoc, enter + bowSpacing, midBeam, spacing);
            appendRun(bulkLoc, midBeam, leave - sternSpacing, spacing);
        } else {
            // The two widest stations can come in either order, so runs are laid from the lower to
            // the higher.
            const int64_t lower = std::min(seamWidest, waterWidest);
            const int64_t higher = std::max(seamWidest, waterWidest);
            appendRun(bulkLoc, enter + bowSpacing, lower, spacing);
            appendRun(bulkLoc, lower, higher, spacing);
            appendRun(bulkLoc, higher, leave - sternSpacing, spacing);
        }
        std::sort(bulkLoc.begin(), bulkLoc.end());
    });
}
