/*
 * Validates the outlines of two bulkheads before faces are built between them, reading the hull's
 * length, seam width, draft and deck height from the open design. The checks run in a fixed order
 * and stop at the first failure, which goes through refuse to log (for the position checks) and to
 * show a message. OutlineScan sweeps both outlines once, gathering the extent, whether any
 * coordinate is NaN, and whether any height rises.
 */
#include "export/stations/BulkheadStripCheck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "design/OpenDesign.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"

namespace {

// Far above any hull height, so an outline's first point can never count as rising.
constexpr double kStartHeight = 9999999;  // the height "before" an outline's first point
// Tolerance in millimetres on the extent limits and on the rising test.
constexpr double kSlack = 0.0001;
constexpr std::size_t kFewestPoints = 3;
constexpr std::size_t kMostPoints = 2000;

// Shows the message of a failed check (after the log line, when it has one).
bool refuse(std::string_view logText, const std::string& message) {
    if (!logText.empty()) {
        services().systemLog(RtrnDateString::rsAlphaTime(12, false) + std::string(logText));
    }
    services().messageBox(message);
    return false;
}

// The smallest and largest X and height (section Y) of both outlines, starting from (0, 0), and
// whether any point stands higher than the one before it in its outline.
struct OutlineScan {
    // The extents start at 0, so minX and minY never exceed 0 and maxX and maxY never fall below
    // it, whatever the outlines hold.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool numbers = true;  // no coordinate is NaN (which min and max would pass over)
    bool rising = false;

    void add(const std::vector<Point>& outline) {
        // before is local to add, so the rising test restarts for each outline and never compares
        // B's first point with A's last.
        double before = kStartHeight;
        for (const Point& p : outline) {
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
            numbers = numbers && !std::isnan(p.X) && !std::isnan(p.Y);
            // Example: heights 50, 40, 40.00005 pass, since the last exceeds 40 by less than
            // 0.0001; heights 50, 40, 41 set rising.
            rising = rising || p.Y > before + kSlack;
            before = p.Y;
        }
    }
};

}  // namespace

namespace BulkheadStripCheck {

bool Passes(int64_t positionA, int64_t positionB, const std::vector<Point>& outlineA,
            const std::vector<Point>& outlineB) {
    const int64_t lastStation = App::Kavra.riValue("Length");
    // One unit of headroom is added to the seam width and the deck height limits.
    const auto widthLimit = static_cast<double>(App::Kavra.riValue("MaxSeamWth") + 1);
    // The draft becomes a floor of -Draft on the heights in the range test.
    const auto depthLimit = static_cast<double>(App::Kavra.riValue("Draft"));
    const auto heightLimit = static_cast<double>(App::Kavra.approxMaxDeckHt + 1);
    if (positionB <= positionA) {
        return refuse(
            " • Error: QuadFacesAdjacentBulkheads passed bulkhead positions that "
            "are out of order",
            "QuadFacesAdjacentBulkheads Error: positionB has to be greater than "
            "positionA");
    }
    if (positionA < 0 || positionA > lastStation || positionB < 0 || positionB > lastStation) {
        return refuse(
            " • Error: QuadFacesAdjacentBulkheads passed bulkhead positions that "
            "are out range of the kayak length",
            "QuadFacesAdjacentBulkheads Error: positionB and positionA have to be "
            "in the range of positions on the kayak");
    }
    if (outlineA.size() != outlineB.size()) {
        // Only the two position checks write a log line; the rest pass an empty log text.
        return refuse({},
                      "QuadFacesAdjacentBulkheads Error: Bulkhead arrays have to have "
                      "the same number of elements");
    }
    if (outlineA.size() < kFewestPoints || outlineA.size() > kMostPoints) {
        return refuse({},
                      "QuadFacesAdjacentBulkheads Error: Bulkhead arrays have to have a "
                      "reasonable number of elements");
    }
    OutlineScan scan;
    scan.add(outlineA);
    scan.add(outlineB);
    const bool inRange = scan.numbers && scan.minX >= -kSlack && scan.maxX <= widthLimit &&
                         scan.minY >= -depthLimit - kSlack && scan.maxY <= heightLimit + kSlack;
    if (!inRange) {
        return refuse({},
                      "QuadFacesAdjacentBulkheads Error: Bulkhead points have to be in "
                      "the range of values for the kayak");
    }
    if (scan.rising) {
        return refuse({},
                      "QuadFacesAdjacentBulkheads Error: Bulkhead points should have "
                      "decreasing Y values");
    }
    return true;
}

}  // namespace BulkheadStripCheck
