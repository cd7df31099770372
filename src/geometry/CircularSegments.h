#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// Circles, chords, circular segments and arcs. Angles are radians unless a name says degrees; the
// stored constants (3.14159265358979, 6.283185307 …) are used as written, and results depend on
// them. Results as a double.
namespace MathRtrnDou {

// Segment area on chord c of a circle of radius r (the minor segment).
double ChordArea_1Radius2Chord(double radius, double chord);

// Segment area on chord c whose arc meets the chord at the chord angle t (0 to pi/2).
double ChordArea_1Chord2ChordAngle(double chord, double chordAngle);

// The chord angle (up to a quarter circle) whose segment on the chord has the area; bisection.
double ChordAngle_1Chord2ChordArea(double chord, double chordArea);

double Radius_1Chord2ChordAngle(double chord, double chordAngle);

// 0 after a message box for a negative radius or angle, or an angle above 3.14159265358979.
double ChordLength_1Radius2CentralAng(double radius, double centralAngle);

double CentralAngle_1Chord2Radius(double chord, double radius);

// Area between an arc and the corner of the right triangle chosen from width, draft and slides.
double AreaRemainingSlideChord(double width, double draft, double slideHorizontal,
                               double slideVertical);

}  // namespace MathRtrnDou

// Results as a new array of points.
namespace MathRtrnPts {

// n points on the circle, from the start angle turning by `sweep` in all; the angles are
// normalised into one full turn after every step. n is not clamped (0 or less: no points).
std::vector<Point> ArcCreatePointArray(const Point& center, double radius, double startAngle,
                                       double sweep, int64_t count);

}  // namespace MathRtrnPts

// Results handed back through reference arguments.
namespace MathByRef {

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

}  // namespace MathByRef
