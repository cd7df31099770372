#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// Stateless plane-geometry routines that hand their results back through reference arguments.
namespace MathByRef {

// --- Numbers and points -----------------------------------------------------------------------

// Coordinates whose magnitude lies strictly below the tolerance become 0.
void NearZeroMakeZeroPoint(Point& point, double tolerance);

// --- Points and lines -------------------------------------------------------------------------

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

// --- Circular segments and arcs ---------------------------------------------------------------

// Bisection for the arc (up to a half circle) whose segment on the chord has the area. Writes the
// chord angle and radius every round, the circle's rest and the centre-to-chord distance at the
// end; an area above the half disc shows a message and writes nothing.
void GetFromChordAndChordArea(double chord, double chordArea, double& chordAngle, double& radius,
                              double& centerToChord, double& restOfCircle);
// The lower of the two intersections of the circles of radius r around C1 and C2, written into
// `point`; status 0 (none, point untouched), 1 (touching) or 2.
void IntersectTwoSameCircleLowY(const Point& center1, const Point& center2, double radius,
                                Point& point, int64_t& status);
// Points from angle a0 to angle a1 (count clamped to 2..100); one point at a0 when the angles
// differ by less than the tolerance.
std::vector<Point> PointOnArc(int64_t count, double startAngle, double endAngle,
                              const Point& center, double radius, double tolerance);

// --- Triangles --------------------------------------------------------------------------------

// Ends of the crossbar of half-length L centred on apex A, perpendicular to the bisector of the
// angle B A C.
void EndCrossbarAtTriangleApex(Point& end1, Point& end2, const Point& apex, const Point& cornerB,
                               const Point& cornerC, double halfLength);

// --- Cubic Bezier -----------------------------------------------------------------------------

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
