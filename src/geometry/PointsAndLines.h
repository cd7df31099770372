#pragma once

#include <vector>

#include "platform/core/Point.h"

// Points and straight lines: distances, midpoints, mirror images, parallels, bisectors and
// intersections. Results as a double.
namespace MathRtrnDou {

double Distance2Points(double x1, double y1, double x2, double y2);

}  // namespace MathRtrnDou

// Results as one new point.
namespace MathRtrnPt {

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

}  // namespace MathRtrnPt

// Results handed back through reference arguments.
namespace MathByRef {

// The closest pair of ends of segments A and B, written to a and b; returns their distance. Of
// equal distances the first in the order A1B1, A1B2, A2B1, A2B2 wins.
double ClosestEndpoints(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                        Point& a, Point& b);

// The segment P1P2 shifted by the offset to one side (o1, o2) and to the other (o3, o4).
void ParallelSegmentEndpoints(const Point& p1, const Point& p2, double offset, Point& o1, Point& o2,
                              Point& o3, Point& o4);

// Two points at the offset from the junction on the bisector of the corner P1 J P3: a inside
// the angle, b opposite. A leg of length 0 puts both at J.
void BisectorPointsLineSegmentJunctionVector(const Point& p1, const Point& junction,
                                             const Point& p3, double offset, Point& a, Point& b);

void ReverseInPlacePtArray(std::vector<Point>& points);

}  // namespace MathByRef
