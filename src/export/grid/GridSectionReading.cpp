/*
 * Reads heights and half-breadths off a range of a section's nodes, turning the polyline's
 * no-answer sentinel and any non-finite result into an empty optional. SeamIndex picks the node
 * that splits the deck from the hull, and LogLeftOut reports the levels a caller collected as
 * unanswered.
 */
#include "export/grid/GridSectionReading.h"

#include <cmath>
#include <string>

#include "geometry/Numbers.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "polyline/PolylineG.h"

namespace {

constexpr double kSeamTolerance = 1e-5;

// Both the interpolation's sentinel and any NaN or infinity count as no answer, so callers never
// format them.
std::optional<double> answered(double value) {
    if (value == PolylineG::kNothingToInterpolate || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

namespace GridSectionReading {

// A node within tolerance returns at once. Otherwise the strict comparison keeps the first of
// equally near nodes: nodes at X 10 and 30 with a seam at 20 give index 0.
int64_t SeamIndex(const PolylineG& section, double seamHalfBreadth) {
    const std::vector<Point>& nodes = section.nodes();
    int64_t nearest = 0;
    double nearestDistance = INFINITY;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (MathRtrnBool::AreDoublesEqual(nodes[i].X, seamHalfBreadth, kSeamTolerance)) {
            return static_cast<int64_t>(i);
        }
        const double distance = std::abs(nodes[i].X - seamHalfBreadth);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int64_t>(i);
        }
    }
    return nearest;
}

// A section of fewer than two nodes cannot answer at all; it is not asked, so that it leaves no
// log line per level.
std::optional<double> HeightAt(const PolylineG& section, int64_t from, int64_t to, double x) {
    if (section.nodeCount() < 2) {
        return std::nullopt;
    }
    return answered(section.InterpolateY(from, to, x));
}

std::optional<double> HalfBreadthAt(const PolylineG& section, int64_t from, int64_t to, double y) {
    if (section.nodeCount() < 2) {
        return std::nullopt;
    }
    return answered(section.InterpolateX(from, to, y));
}

// Only the first and last levels are named: levels {120, 110, 100} log "at 120 to 100 mm", and a
// single level logs only itself.
void LogLeftOut(std::string_view writer, int64_t station, std::string_view what,
                const std::vector<int64_t>& levels) {
    if (levels.empty()) {
        return;
    }
    std::string line = std::string(writer) + ": station " + plainText(station) + " mm, " +
                       std::string(what) + " left out: the section gives no answer at " +
                       plainText(levels.front());
    if (levels.size() > 1) {
        line += " to " + plainText(levels.back());
    }
    services().systemLog(line + " mm");
}

}  // namespace GridSectionReading
