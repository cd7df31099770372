#pragma once

#include <cstdint>

#include "platform/core/Point.h"

// The bottom-type solvers of module UWXS. Each builds one shape into the record of station
// positionMM of UWXS::acUWA from the HUWV values, which must be those of the same station
// (HUWV::CalcValues ran last, for positionMM); each writes bottomType and exitAng. The ladder
// members (types 2, 4, 8, 10) return their limit area and take the station, setting `taken`,
// only when the required area matches it.
namespace UWXS {

// Limit shapes without an arc: the minimum-keel rectangle, the straight diagonal, the largest
// straight-sided outline and the trapezoid for an area above it.
void Bottom00(int64_t positionMM);
void Bottom06(int64_t positionMM);
void Bottom12(int64_t positionMM);
void Bottom13(int64_t positionMM);

// Hollow quarter circles and flatter arcs with a keel or water leg.
void Bottom01(int64_t positionMM);
double Bottom02(int64_t positionMM, bool& taken);
void Bottom03(int64_t positionMM);

// Hollow single arcs from the keel edge point to the waterline edge point.
double Bottom04(int64_t positionMM, bool& taken);
void Bottom05(int64_t positionMM);

// The same hollow shapes where the width past the minimum keel equals the depth.
void Bottom02_04Square(int64_t positionMM);
void Bottom01Square(int64_t positionMM);
void Bottom05Square(int64_t positionMM);

// Full single arcs on the diagonal.
void Bottom07(int64_t positionMM);
double Bottom08(int64_t positionMM, bool& taken);

// The same arcs where both available angles are equal; the choice hands over the arc of the
// circle tangent to both angle lines.
void Bottom08_10SameAvailableAngle(int64_t positionMM, double radius, const Point& centre);
void Bottom07SameAvailableAngle(int64_t positionMM);

// Arcs tangent to the angle lines with straight legs along them.
void Bottom09(int64_t positionMM);
double Bottom10(int64_t positionMM, bool& taken);
void Bottom11(int64_t positionMM);
// Area of the bottom-type-9 outline whose junction lies on the bottom-angle (keel) or side-angle
// (water) line.
double AreaBottom9KeelSlide(const Point& junction);
double AreaBottom9WaterSlide(const Point& junction);

// The station angles as HUWV computes them, returned instead of stored.
double AngBottomRadActual();
double AngSideRadActual();

}  // namespace UWXS
