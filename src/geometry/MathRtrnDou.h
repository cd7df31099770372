#pragma once

#include <cstdint>

#include "platform/core/Point.h"

// Stateless plane-geometry and number functions with a double result. Angles are radians unless
// a name says degrees; the stored constants (3.14159265358979, 6.283185307 …) are used as
// written, and results depend on them.
namespace MathRtrnDou {

// --- Number helpers ---------------------------------------------------------------------------

// The value rounded to `decimals` places (capped at 9); negative decimals return it unchanged.
double RoundDouble(double value, int64_t decimals);
// Floor modulo: the result takes the denominator's sign. A zero denominator beeps, logs and
// gives 0.
double ModDouble(double numerator, double denominator);
// The angle brought into the closed range 0 to 6.283185307; both ends occur.
double AngleNormalize(double angle);
// 6.283185307 - angle, with no reduction into a range.
double AngleMirrorX(double angle);

// --- Points and lines -------------------------------------------------------------------------

double Distance2Points(double x1, double y1, double x2, double y2);

// --- Circular segments, chords and arcs -------------------------------------------------------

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

// --- Triangles and right-angled quadrangles ---------------------------------------------------

double Hypo(double a, double b);
double TriangleAreaFromVertices2D(const Point& p1, const Point& p2, const Point& p3);
// Quadrangle with a right angle between side 1 and side 2; the angles are in degrees.
double AreaQuadRtAng_AdjAngSide1_AdjAngSide2(double angle1Degrees, double side1,
                                             double angle2Degrees, double side2);
// Radius of the circle tangent to both legs of an apex that cuts off the apex area.
double Radius_1TriangleApexAngle2ApexArea(double apexAngle, double apexArea);
// Distance from the apex to that circle's centre.
double ApexToCirc_1TriangleApexAngle2ApexArea(double apexAngle, double apexArea);
double TriangleArea2SidesIncludeAngle(double sideA, double sideB, double includedAngle);
double TriangleIsocelesSide_Base1AngleBase2(double base, double baseAngle);

// --- Cubic Bezier -----------------------------------------------------------------------------

// a·t³ + b·t² + c·t + d; the two names only say which coordinate the caller evaluates.
double BezierX_1Ax2Bx3Cx4Dx5t(double a, double b, double c, double d, double t);
double BezierY_1Ay2By3Cy4Dy5t(double a, double b, double c, double d, double t);
// Y of the segment (ends E1, E2, controls C1, C2) at the known X, which must lie between the end
// X values; a rejected input logs its reason and gives 0.
double BezierY_FromKnownX(const Point& ptE1, const Point& ptE2, const Point& ptC1,
                          const Point& ptC2, double x);

}  // namespace MathRtrnDou
