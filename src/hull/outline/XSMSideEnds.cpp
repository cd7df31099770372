/*
 * Reads a station's seam point and lower end point from the design tables through readSideEnds.
 * GetSideValues hands them out with the exit angle, and SideStraightSuperiorInferiorPt moves both
 * ends inward along the chord to bound the straight stretch.
 */
#include "hull/outline/XSMSideEnds.h"

#include <algorithm>

#include "hull/curves/HyTables.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/ErrorHandling.h"

namespace XSM {

namespace {

constexpr double kMinKeelHalfWidth = 4.0;

struct SideEnds {
    Point seam;
    Point lower;
};

SideEnds readSideEnds(int64_t p) {
    const double seamBreadth = station::Millimetres(Hy::smB, p);
    const double seamHeight = station::Millimetres(Hy::smS, p);
    const double waterline = station::WaterlineEdge(p);
    const double hullProfile = station::Millimetres(Hy::htHP, p);
    const bool inside = station::InWaterlineSpan(p);
    return {{seamBreadth, seamHeight},
            inside ? Point{waterline, 0.0} : Point{kMinKeelHalfWidth, hullProfile}};
}

}  // namespace

void GetSideValues(int64_t p, Point& pSeam, Point& pWater, double& angExit) {
    guarded(where::moduleMethod("XSM", "GetSideValues"), [&] {
        const SideEnds ends = readSideEnds(p);
        pWater = ends.lower;
        pSeam = ends.seam;
        angExit = station::UnderwaterRecord(p).exitAng;
    });
}

void SideStraightSuperiorInferiorPt(int64_t p, Point& pSuperior, Point& pInferior) {
    guarded(where::moduleMethod("XSM", "SideStraightSuperiorInferiorPt"), [&] {
        const SideEnds ends = readSideEnds(p);
        const Point& s = ends.seam;
        const Point& l = ends.lower;
        const double rise = s.Y - l.Y;
        // With seam (500, 300) and lower end (400, 0): rise 300, inset 20, dx = 100 × 20 / 300 ≈
        // 6.67; superior (496.67, 280), inferior (410, 20).
        const double inset = std::min(20.0, rise / 5.0);
        // No rise makes dx 0 instead of dividing by zero.
        const double dx = rise == 0.0 ? 0.0 : (s.X - l.X) * inset / rise;
        pSuperior = {s.X - dx + dx / 2.0, s.Y - inset};
        pInferior = {l.X + dx + dx / 2.0, l.Y + inset};
    });
}

}  // namespace XSM
