/*
 * Reads one coordinate of the polyline off a range of nodes by linear interpolation, given the
 * other coordinate. Both public methods pass the node array and a static description to one shared
 * routine. That routine clamps the index range and the given value, and writes each correction as
 * a time-stamped line to the system log. It then walks the segments from start to end and
 * interpolates within the first segment whose ends bracket the value.
 */
#include <algorithm>

#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "polyline/PolylineG.h"
#include "text/RtrnDateString.h"

// One coordinate read off a range of nodes by linear interpolation, for the grid text files.

namespace {

// Returned when there are no nodes, when the clamped range holds no segment, or when the value is
// NaN.
constexpr double kNothingToInterpolate = PolylineG::kNothingToInterpolate;

// The fixed tags of the two kinds of diagnostic line.
constexpr const char* kEmptyTag = "2025 § 04/10/25 0036 ¢ • ";
constexpr const char* kRangeTag = "2025 § 04/09/25 2311 ¢ • ";

enum class Axis { X, Y };  // the coordinate the value is given in

// One constant per public method: its log name, the text used for a bad range, and which
// coordinate is given.
struct Interpolation {
    const char* name;  // "PolylineG.InterpolateY" …
    const char* invalidIndices;
    Axis given;
};

double given(const Point& p, Axis a) {
    return a == Axis::X ? p.X : p.Y;
}
double answer(const Point& p, Axis a) {
    return a == Axis::X ? p.Y : p.X;
}

void logLine(const char* tag, const Interpolation& what, const std::string& rest) {
    services().systemLog(std::string(tag) + RtrnDateString::rsAlphaTime(12, false) + " • " +
                         what.name + rest);
}

double interpolate(const std::vector<Point>& v, int64_t iStartIdx, int64_t iEndIdx, double value,
                   const Interpolation& what) {
    if (v.empty()) {
        logLine(kEmptyTag, what, " is evaluating a Polyline with no values in apNuck");
        return kNothingToInterpolate;
    }
    // Clamping traced for 5 nodes: (3, -1) becomes 3..4, and (4, 2) becomes 0..2 because an end
    // below the start resets the start to 0.
    const auto last = static_cast<int64_t>(v.size()) - 1;
    if (iEndIdx < 0 || iEndIdx > last) {
        iEndIdx = last;
    }
    if (iStartIdx < 0) {
        iStartIdx = 0;
    }
    if (iEndIdx < iStartIdx) {
        iStartIdx = 0;
    }
    // A one-node polyline, or a range that collapses to one node, has no segment to interpolate
    // over.
    if (iStartIdx == iEndIdx) {
        logLine(kRangeTag, what,
                what.invalidIndices + plainText(iStartIdx) + "|" + plainText(iEndIdx));
        return kNothingToInterpolate;
    }

    const Axis a = what.given;
    const auto s = static_cast<std::size_t>(iStartIdx);
    const auto e = static_cast<std::size_t>(iEndIdx);
    const double startValue = given(v[s], a);
    const double endValue = given(v[e], a);
    const double lower = std::min(startValue, endValue);
    const double upper = std::max(startValue, endValue);
    // The value is clamped only to the two end nodes' span, so interior nodes beyond that span are
    // never reached.
    if (lower > value) {
        value = lower;
        logLine(kRangeTag, what,
                " passed an xVal out of range " + plainText(lower) + " it is too small");
    }
    if (value > upper) {
        value = upper;
        logLine(kRangeTag, what,
                " passed an xVal out of range " + plainText(upper) + " it is too big");
    }
    // After clamping, the value equals both ends, so the start node's other coordinate answers.
    if (startValue == endValue) {
        return answer(v[s], a);
    }

    const bool ascending = endValue > startValue;
    // The first bracketing segment wins, so a chain that doubles back returns its earliest
    // crossing; given 0..10 with answers 2..6, value 2.5 gives 2 + 4 × 2.5 / 10 = 3.
    for (std::size_t i = s; i < e; ++i) {
        const double g1 = given(v[i], a);
        const double g2 = given(v[i + 1], a);
        const bool brackets =
            ascending ? (g1 <= value && value <= g2) : (g1 >= value && value >= g2);
        if (!brackets) {
            continue;
        }
        const double a1 = answer(v[i], a);
        const double a2 = answer(v[i + 1], a);
        // A segment with no extent in the given coordinate returns the mean of its two answers
        // instead of dividing by zero.
        if (g2 == g1) {
            return (a1 + a2) / 2.0;
        }
        return a1 + ((a2 - a1) * (value - g1)) / (g2 - g1);
    }
    // Unreachable for a value held within the span (NaN is the one input that gets here).
    return kNothingToInterpolate;
}

}  // namespace

double PolylineG::InterpolateY(int64_t iStartIdx, int64_t iEndIdx, double xVal) const {
    static constexpr Interpolation kY{"PolylineG.InterpolateY",
                                      " provided invalid iStartIdx|iEndIdx ", Axis::X};
    return guarded(where::classMethod("PolylineG", "InterpolateY"),
                   [&] { return interpolate(nodes(), iStartIdx, iEndIdx, xVal, kY); });
}

double PolylineG::InterpolateX(int64_t iStartIdx, int64_t iEndIdx, double yVal) const {
    static constexpr Interpolation kX{"PolylineG.InterpolateX",
                                      " provided invalid iStartIdx|iEndIdx", Axis::Y};
    return guarded(where::classMethod("PolylineG", "InterpolateX"),
                   [&] { return interpolate(nodes(), iStartIdx, iEndIdx, yVal, kX); });
}
