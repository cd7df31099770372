#include "hull/outline/XSMSideSegments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "design/OpenDesign.h"
#include "geometry/Bezier.h"
#include "geometry/Triangles.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSMSideEnds.h"
#include "hull/outline/XSMState.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/ErrorHandling.h"

namespace XSM {

namespace {

constexpr double kQuarterTurn = 1.570796326794897;
constexpr double kMinKeelHalfWidth = 4.0;

// The values every curved side starts from: seam S, lower end W, and the side's direction at W
// measured from the horizontal, a = quarter turn - exit angle.
struct SideFrame {
    Point s;
    Point w;
    double dX = 0.0;
    double dY = 0.0;
    double a = 0.0;
};

SideFrame sideFrame(int64_t p) {
    SideFrame f;
    double exit = 0.0;
    GetSideValues(p, f.s, f.w, exit);
    f.dX = f.s.X - f.w.X;
    f.dY = f.s.Y - f.w.Y;
    f.a = kQuarterTurn - exit;
    return f;
}

// The two segments of a side that bends at an apex (the hollow and the sponson side).
struct ApexSide {
    Point apex;
    Point seamControl;
    Point crossbarUp;    // control of the upper segment beside the apex
    Point crossbarDown;  // control of the lower segment beside the apex
    Point waterControl;
};

struct ApexShape {
    double apexRun;       // fraction of the run from W
    double apexRise;      // fraction of the rise from W
    double crossbarHalf;  // half-length of the crossbar, as a fraction of the apex-to-seam rise
    bool seamControlAtApexHeight;
};

// The geometry library names the crossbar's ends by X. The end with the larger X lies above the
// apex while the seam stands outboard of the lower end point, the apex lying between the two at any
// hollowness; where the waterline reaches or passes the seam it lies below, and a side that took
// it for its upper segment would zigzag up the wall. With the seam straight above the lower end
// point the apex lies on the chord, the angle there has no bisector and the library lays the bar
// level: a bump across the wall. So the upper segment takes the end towards the seam, and at an
// apex on the upright chord the bar stands along it: the wall that the side approaches as the
// waterline widens to the seam.
void turnCrossbarTowardSeam(ApexSide& side, const SideFrame& f, double halfLength) {
    if (f.dX == 0.0) {
        side.crossbarUp = {side.apex.X, side.apex.Y + halfLength};
        side.crossbarDown = {side.apex.X, side.apex.Y - halfLength};
        return;
    }
    const double towardSeam = (side.crossbarUp.X - side.crossbarDown.X) * f.dX +
                              (side.crossbarUp.Y - side.crossbarDown.Y) * f.dY;
    if (towardSeam < 0.0) {
        std::swap(side.crossbarUp, side.crossbarDown);
    }
}

ApexSide apexSide(const SideFrame& f, const ApexShape& shape) {
    ApexSide side;
    side.apex = {f.w.X + shape.apexRun * f.dX, f.w.Y + shape.apexRise * f.dY};
    const double r = f.s.Y - side.apex.Y;
    MathByRef::EndCrossbarAtTriangleApex(side.crossbarDown, side.crossbarUp, side.apex, f.w, f.s,
                                         shape.crossbarHalf * r);
    turnCrossbarTowardSeam(side, f, shape.crossbarHalf * r);
    side.seamControl =
        shape.seamControlAtApexHeight ? Point{f.s.X, side.apex.Y} : Point{f.s.X, f.s.Y - 0.25 * r};
    side.waterControl = {f.w.X + std::cos(f.a) * 0.25 * r, f.w.Y + std::sin(f.a) * 0.25 * r};
    side.waterControl.X = std::min(side.waterControl.X, f.w.X + 0.8 * (side.apex.X - f.w.X));
    side.waterControl.Y = std::min(side.waterControl.Y, f.w.Y + 0.7 * (side.apex.Y - f.w.Y));
    return side;
}

void storeApexSide(BezData& up, BezData& down, const SideFrame& f, const ApexSide& side) {
    up.Set(f.s, side.apex, side.seamControl, side.crossbarUp);
    down.Set(side.apex, f.w, side.crossbarDown, side.waterControl);
}

bool isFinite(const Point& p) {
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

// Control points that bridge from the end p1 of line p2-p1 to the end p3 of line p4-p3. A join the
// geometry library refuses (or cannot form) leaves its controls unset; the segment from p1 to p3
// is then made straight, its controls on the chord at one and two thirds.
void joinOrChord(const Point& p1, const Point& p2, const Point& p3, const Point& p4, Point& c1,
                 Point& c2) {
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    c1 = {unset, unset};
    c2 = {unset, unset};
    MathByRef::BezierLineJoin(p1, p2, p3, p4, c1, c2, 0.3, true, true);
    if (isFinite(c1) && isFinite(c2)) {
        return;
    }
    c1 = {p1.X + (p3.X - p1.X) / 3.0, p1.Y + (p3.Y - p1.Y) / 3.0};
    c2 = {p1.X + 2.0 * (p3.X - p1.X) / 3.0, p1.Y + 2.0 * (p3.Y - p1.Y) / 3.0};
}

}  // namespace

void CalcSideHollowBez(int64_t p) {
    guarded(where::moduleMethod("XSM", "CalcSideHollowBez"), [&] {
        iPositionMostRecent = p;
        const SideFrame f = sideFrame(p);
        const double h = App::Kavra.rdValue("Hollowness") / 100.0;
        const ApexSide side = apexSide(f, {h, 0.5, 0.4, false});
        InitializeBezPolyData();
        storeApexSide(*sideHollowUp, *sideHollowDown, f, side);
    });
}

void CalcSideSponsonBez(int64_t p) {
    guarded(where::moduleMethod("XSM", "CalcSideSponsonBez"), [&] {
        iPositionMostRecent = p;
        const SideFrame f = sideFrame(p);
        const ApexSide side = apexSide(f, {0.5, 0.6, 0.25, true});
        InitializeBezPolyData();
        storeApexSide(*sideSponsonUp, *sideSponsonDown, f, side);
    });
}

void CalcSideBezier(int64_t p) {
    guarded(where::moduleMethod("XSM", "CalcSideBezier"), [&] {
        iPositionMostRecent = p;
        const int64_t k = App::Kavra.riValue("SideBezierShallow");
        const SideFrame f = sideFrame(p);
        const double arm = std::min(f.dY, f.dX / std::sin(f.a)) * static_cast<double>(k + 1) / 10.0;
        const Point seamControl{f.s.X, f.s.Y - arm};
        const Point waterControl{f.w.X + std::cos(f.a) * arm, f.w.Y + std::sin(f.a) * arm};
        InitializeBezPolyData();
        sideBezier->Set(f.s, f.w, seamControl, waterControl);
    });
}

void CalcSideStraight(int64_t p) {
    guarded(where::moduleMethod("XSM", "CalcSideStraight"), [&] {
        iPositionMostRecent = p;
        Point superior;
        Point inferior;
        SideStraightSuperiorInferiorPt(p, superior, inferior);
        const Point seam{station::Millimetres(Hy::smB, p), station::Millimetres(Hy::smS, p)};
        const Point aboveSeam{seam.X, seam.Y + 10.0};
        Point j1;
        Point j2;
        joinOrChord(superior, inferior, seam, aboveSeam, j1, j2);
        InitializeBezPolyData();
        sideStraightSuperior->Set(seam, superior, j2, j1);

        const Point waterEdge{station::WaterlineEdge(p), 0.0};
        const Point keelEdge{kMinKeelHalfWidth, station::Millimetres(Hy::htHP, p)};
        const Point lower = station::InWaterlineSpan(p) ? waterEdge : keelEdge;
        const double e = station::UnderwaterRecord(p).exitAng;
        const Point belowLower{lower.X - 10.0 * std::sin(e), lower.Y - 10.0 * std::cos(e)};
        Point j3;
        Point j4;
        joinOrChord(inferior, superior, lower, belowLower, j3, j4);
        sideStraightInferior->Set(inferior, lower, j3, j4);
    });
}

}  // namespace XSM
