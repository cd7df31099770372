#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// Sorting 3-D points ascending by a primary axis, then a secondary one, then the third.
namespace ArrayTools {

// The axis names of the last sort, upper case and trimmed ("X", "Y" or "Z"; any other name
// compares every pair as equal). Empty until the first sort.
inline std::string mPrimary;
inline std::string mSecondary;

// Sets mPrimary and mSecondary from the names (upper case, trimmed; an empty primary is "X", an
// empty secondary or one equal to the primary is the axis after the primary, "Y" after "X", "Z"
// after "Y" and "X" after "Z") and sorts the points in place by them and the remaining axis.
// Doubles compare exactly; a value that is not a number sorts after every number on its axis.
// Points that compare equal keep no particular order.
void SortPoints3D(std::vector<Point3D>& points, const std::string& primary,
                  const std::string& secondary);

// -1, 0 or 1 as a goes before, with or after b on the named axis; 0 for any other name and
// when either value is not a number.
int64_t CompareAxis(const Point3D& a, const Point3D& b, const std::string& axis);

// The order of the last sort's axes: primary, secondary, then "X" when neither is "X", else
// "Y" when neither is "Y", else "Z".
int64_t ComparePoints3D_Simple(const Point3D& a, const Point3D& b);

// Empties both axis names (the state before the first sort); ModuleState::ResetAll runs it.
void Reset();

}  // namespace ArrayTools
