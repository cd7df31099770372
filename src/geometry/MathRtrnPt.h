#pragma once

#include "platform/core/Point.h"

// Stateless plane-geometry functions that return one new point.
namespace MathRtrnPt {

// --- Points and lines -------------------------------------------------------------------------

Point MidpointTwoPoints(const Point& p1, const Point& p2);
// The point `distance` beyond endPoint on the line from otherPt through endPoint.
Point DistanceFromLineEnd(const Point& endPoint, const Point& otherPt, double distance);
// Mirror image in the vertical line X = x0.
Point MirrorVerticalX(const Point& point, double x0);
// Meeting point of the unbounded lines P1P2 and P3P4; nearly parallel lines give the midpoint of
// the two closest segment ends.
Point IntersectionTwoLinesTwoPointEachLine(const Point& p1, const Point& p2, const Point& p3,
                                           const Point& p4);
// Centre of the circle that touches line P1P2 at P1 and line P3P4 at P3; (0, 0) when there is
// none.
Point IntersectionPerpendicularsOffTwoLines(const Point& p1, const Point& p2, const Point& p3,
                                            const Point& p4);
// The horizontal line Y = y against the line of slope m2 through (x2, y2).
Point IntersectionHorizontalY_m2_x2y2(double y, double m2, double x2, double y2);
// The vertical line X = x against the line of slope m2 through (x2, y2).
Point IntersectionVerticalX_m2_x2y2(double x, double m2, double x2, double y2);

// --- Quadrangle with one right angle: O (0, 0), A (a, 0), B (0, -b), corner P sought ----------
// c is the interior angle at A, d the one at B (radians).

// Corner and area, falling back to (a, -b) with the area a·b when the rays do not meet usefully.
Point ComputeQuadrangleLowerRightCorner(double a, double b, double c, double d, double& area);
// Public entry of the shared corner computation.
Point CalculateQuadrangleCorner(double a, double b, double c, double d, double& area);
// The shared corner computation, without checks; parallel rays give (0, -1) and area 0.
Point pCalculateGeometryCore(double a, double b, double c, double d, double& area);
// The angles moved toward right angles by one fraction so that the area meets the target;
// searched on the area.
Point FindQuadrangleCornerForArea(double a, double b, double c, double d, double targetArea,
                                  double& fraction);
// The same search, stopped on the width of the fraction interval.
Point FindCornerForArea(double a, double b, double c, double d, double targetArea,
                        double& fraction);

}  // namespace MathRtrnPt
