#pragma once

#include "platform/core/Point.h"

// Quadrangles with one right angle: the area from two sides and their angles, and the fourth
// corner, also for a given area. Angles are radians unless a name says degrees; the stored
// constants (3.14159265358979, 6.283185307 …) are used as written, and results depend on them.
// Results as a double.
namespace MathRtrnDou {

// Quadrangle with a right angle between side 1 and side 2; the angles are in degrees.
double AreaQuadRtAng_AdjAngSide1_AdjAngSide2(double angle1Degrees, double side1,
                                             double angle2Degrees, double side2);

}  // namespace MathRtrnDou

// Results as one new point.
namespace MathRtrnPt {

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
