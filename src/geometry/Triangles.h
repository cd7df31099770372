#pragma once

#include "platform/core/Point.h"

// Triangles: sides, areas and the circle in an apex. Angles are radians unless a name says degrees;
// the stored constants (3.14159265358979, 6.283185307 …) are used as written, and results depend on
// them. Results as a double.
namespace MathRtrnDou {

double Hypo(double a, double b);

double TriangleAreaFromVertices2D(const Point& p1, const Point& p2, const Point& p3);

// Radius of the circle tangent to both legs of an apex that cuts off the apex area.
double Radius_1TriangleApexAngle2ApexArea(double apexAngle, double apexArea);

// Distance from the apex to that circle's centre.
double ApexToCirc_1TriangleApexAngle2ApexArea(double apexAngle, double apexArea);

double TriangleArea2SidesIncludeAngle(double sideA, double sideB, double includedAngle);

double TriangleIsocelesSide_Base1AngleBase2(double base, double baseAngle);

}  // namespace MathRtrnDou

// Results handed back through reference arguments.
namespace MathByRef {

// Ends of the crossbar of half-length L centred on apex A, perpendicular to the bisector of the
// angle B A C.
void EndCrossbarAtTriangleApex(Point& end1, Point& end2, const Point& apex, const Point& cornerB,
                               const Point& cornerC, double halfLength);

}  // namespace MathByRef
