/*
 * Tolerance and parity tests, each run through guarded under this module's name. ArePointsEqual
 * applies the AreDoublesEqual rule to each coordinate through a local helper.
 */
#include "geometry/MathRtrnBool.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ErrorHandling.h"

namespace MathRtrnBool {

namespace {

Location at(std::string_view method) {
    return where::moduleMethod("MathRtrnBool", method);
}

// One coordinate pair under the rule of AreDoublesEqual: the relative bound, else the floor.
bool coordinatesEqual(double p, double q, double tolerance) {
    // The two tests come in the other order from AreDoublesEqual, with the same outcome. E.g. 1000
    // and 1000.5 at tolerance 0.001 are equal: 0.5 ≤ 1.0005.
    return std::abs(p - q) <= std::max(std::abs(p), std::abs(q)) * tolerance ||
           (std::abs(p) < tolerance && std::abs(q) < tolerance);
}

}  // namespace

bool AreDoublesEqual(double first, double second, double tolerance) {
    return guarded(at("AreDoublesEqual"), [&] {
        if (std::abs(first) < tolerance && std::abs(second) < tolerance) {
            return true;
        }
        return std::abs(first - second) <= std::max(std::abs(first), std::abs(second)) * tolerance;
    });
}

bool ArePointsEqual(const Point& p, const Point& q, double tolerance) {
    return guarded(at("ArePointsEqual"), [&] {
        return coordinatesEqual(p.X, q.X, tolerance) && coordinatesEqual(p.Y, q.Y, tolerance);
    });
}

bool IsEvenNumber(int64_t n) {
    return guarded(at("IsEvenNumber"), [&] { return n % 2 == 0; });
}

bool IsOddNumber(int64_t n) {
    // n % 2 is −1 for negative odd n, hence != 0 rather than == 1.
    return guarded(at("IsOddNumber"), [&] { return n % 2 != 0; });
}

}  // namespace MathRtrnBool
