#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// Cubic Bezier segments: coefficients, points, Y at a known X and the joining segment between two
// lines. Results as a double.
namespace MathRtrnDou {

// a·t³ + b·t² + c·t + d; the two names only say which coordinate the caller evaluates.
double BezierX_1Ax2Bx3Cx4Dx5t(double a, double b, double c, double d, double t);

double BezierY_1Ay2By3Cy4Dy5t(double a, double b, double c, double d, double t);

// Y of the segment (ends E1, E2, controls C1, C2) at the known X, which must lie between the end
// X values; a rejected input logs its reason and gives 0.
double BezierY_FromKnownX(const Point& ptE1, const Point& ptE2, const Point& ptC1,
                          const Point& ptC2, double x);

}  // namespace MathRtrnDou

// Results as a new array of points.
namespace MathRtrnPts {

// n points of the cubic Bezier segment (ends E1, E2, controls C1, C2) at equal steps of t.
std::vector<Point> BezierCreatePointArray(const Point& e1, const Point& e2, const Point& c1,
                                          const Point& c2, int64_t count);

}  // namespace MathRtrnPts

// Results handed back through reference arguments.
namespace MathByRef {

// Power-basis coefficients (t³, t², t, 1) of one coordinate of the segment E1, E2, C1, C2.
void Bezier(double& a3, double& a2, double& a1, double& a0, double e1, double e2, double c1,
            double c2);

// The same for both coordinates: X of each coefficient point for X, Y for Y.
void BezierPt(Point& a3, Point& a2, Point& a1, Point& a0, const Point& e1, const Point& e2,
              const Point& c1, const Point& c2);

// Control points of a Bezier segment bridging the gap from P1 (end of line P2P1) to P3 (end of
// line P4P3), each on its line extended beyond the end. `shrink` pulls them in until they lie in
// the order of the ends; `refuseIdentical` refuses two lines on one straight line. A refusal
// logs its reason and leaves C1 and C2 unchanged.
void BezierLineJoin(const Point& p1, const Point& p2, const Point& p3, const Point& p4, Point& c1,
                    Point& c2, double fraction, bool shrink, bool refuseIdentical);

}  // namespace MathByRef
