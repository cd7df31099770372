#pragma once

#include <cmath>
#include <string_view>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Point.h"

// What the geometry files share, for their own use only: the location under which each module's
// functions report a failure, whichever subject file holds them, and the pieces more than one
// file needs. The stored constants are used as written: results depend on these exact values.

namespace MathRtrnBool::detail {
inline Location at(std::string_view method) {
    return where::moduleMethod("MathRtrnBool", method);
}
}  // namespace MathRtrnBool::detail

namespace MathRtrnDou::detail {
inline Location at(std::string_view method) {
    return where::moduleMethod("MathRtrnDou", method);
}
inline constexpr double kPi = 3.14159265358979;
}  // namespace MathRtrnDou::detail

namespace MathRtrnPt::detail {
inline Location at(std::string_view method) {
    return where::moduleMethod("MathRtrnPt", method);
}
}  // namespace MathRtrnPt::detail

namespace MathRtrnPts::detail {
inline Location at(std::string_view method) {
    return where::moduleMethod("MathRtrnPts", method);
}
}  // namespace MathRtrnPts::detail

namespace MathByRef::detail {
inline Location at(std::string_view method) {
    return where::moduleMethod("MathByRef", method);
}
inline constexpr double kPi = 3.14159265358979;
inline double distance(const Point& p, const Point& q) {
    return std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y));
}
}  // namespace MathByRef::detail

namespace MathArrayNum::detail {
inline Location at(std::string_view method) {
    return where::moduleMethod("MathArrayNum", method);
}
}  // namespace MathArrayNum::detail
