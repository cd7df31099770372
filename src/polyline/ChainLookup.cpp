/*
 * Looks up one coordinate of a chain from the other by bisecting over node indices and
 * interpolating linearly between the two nodes it ends on. The public lookups first check the
 * value against the span of the extreme nodes. They report a value outside the span, or NaN,
 * through message boxes and logs. When the value lies at or beyond the span, they answer the
 * extreme node's coordinate without searching. The search relies on the searched coordinate rising
 * from its low end to its high end.
 */
#include "polyline/ChainLookup.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/core/Checked.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace ChainLookup {

namespace {

// A node within this distance of the target is answered directly.
constexpr double kHit = 0.00001;
constexpr double kNoAnswer = std::numeric_limits<double>::quiet_NaN();

enum class Search { X, Y };

double searchCoordinate(const Point& p, Search s) {
    return s == Search::X ? p.X : p.Y;
}
double answerCoordinate(const Point& p, Search s) {
    return s == Search::X ? p.Y : p.X;
}

// The shared search. `low` is the end on the side of the smaller search coordinate.
double bisect(const std::vector<Point>& v, int64_t low, int64_t high, double target, Search s,
              const char* notConvergingMessage) {
    // -1 matches no real midpoint, so the first pass cannot stop early.
    int64_t mid = -1;
    while (true) {
        const int64_t previousMid = mid;
        mid = (low + high) / 2;
        const Point& m = checked::at(v, mid);
        const double c = searchCoordinate(m, s);
        if (std::abs(c - target) < kHit) {
            return answerCoordinate(m, s);
        }
        // Moves the end on the target's side of the midpoint, keeping the target between low and
        // high.
        const bool moveLow = (s == Search::X) ? (target > c) : !(c > target);
        (moveLow ? low : high) = mid;
        // Once low and high are adjacent, the midpoint repeats; for example, low 3 and high 4 give
        // mid 3 each pass, and the loop stops.
        if (mid == previousMid) {
            break;
        }
    }
    // A final pair that is not adjacent means the bisection stopped early; the interpolation still
    // runs.
    if (std::abs(high - low) != 1) {
        services().messageBox(notConvergingMessage);
    }
    const Point& lo = checked::at(v, low);
    const Point& hi = checked::at(v, high);
    const double cLow = searchCoordinate(lo, s);
    const double cHigh = searchCoordinate(hi, s);
    // A search that ends on one node (or on two nodes at the same search coordinate) has
    // nothing to interpolate on: answer that node instead of dividing by zero.
    if (cHigh == cLow) {
        return answerCoordinate(lo, s);
    }
    const double aLow = answerCoordinate(lo, s);
    const double aHigh = answerCoordinate(hi, s);
    // Example: nodes at search coordinates 2 and 4, with answers 10 and 20, give 15 for a target
    // of 3.
    return aLow + (aHigh - aLow) * ((target - cLow) / (cHigh - cLow));
}

void showAndLog(const std::string& text) {
    services().systemLog(text);
    services().messageBox(text);
}

enum class AlsoLog { No, Yes };

// Shows the message when the value lies outside low .. high or is not a number.
void noteOutside(double value, double low, double high, const std::string& text, AlsoLog log) {
    // NaN fails both comparisons, so it is tested on its own.
    if (value > high || value < low || std::isnan(value)) {
        if (log == AlsoLog::Yes) {
            services().systemLog(text);
        }
        services().messageBox(text);
    }
}

// The span check of the two x-for-y lookups: the message for a y outside the chain's Y span (or
// not a number), and the answer when the search is not needed: the X of the extreme node at or
// beyond the span, or NaN.
std::optional<double> xAtYSpanEnd(const std::vector<Point>& v, const ExtremeIndices& extremes,
                                  double y, const std::string& outOfRange, AlsoLog log) {
    const Point& smallest = checked::at(v, extremes.minY);
    const Point& largest = checked::at(v, extremes.maxY);
    noteOutside(y, smallest.Y, largest.Y, outOfRange, log);
    if (std::isnan(y)) {
        return kNoAnswer;
    }
    // A y beyond the span, or exactly at an end, is answered with that extreme node's X.
    if (y >= largest.Y) {
        return largest.X;
    }
    if (y <= smallest.Y) {
        return smallest.X;
    }
    return std::nullopt;
}

}  // namespace

double yKnowingX(const std::vector<Point>& v, const ExtremeIndices& extremes, double x) {
    const Point& smallest = checked::at(v, extremes.minX);
    const Point& largest = checked::at(v, extremes.maxX);
    noteOutside(x, smallest.X, largest.X, "ryKnowingX passed an X value out of range", AlsoLog::No);
    if (std::isnan(x)) {
        return kNoAnswer;
    }
    // Unlike in the Y lookups, an x exactly at an extreme still goes to the search.
    if (x > largest.X) {
        return largest.Y;
    }
    if (x < smallest.X) {
        return smallest.Y;
    }
    // Node 0 is passed as the low end, so the X search takes X as rising along the chain.
    return bisect(v, 0, static_cast<int64_t>(v.size()) - 1, x, Search::X,
                  "Problem with ryKnowingX: Not converging correctly");
}

double xKnowingYNotArch(const std::vector<Point>& v, const ExtremeIndices& extremes, double y) {
    if (const std::optional<double> x = xAtYSpanEnd(
            v, extremes, y, "rxKnowingYNotArch passed a Y value out of range", AlsoLog::No)) {
        return *x;
    }
    const int64_t last = static_cast<int64_t>(v.size()) - 1;
    // When Y falls from the first node to the last, the search uses the last node as its low end.
    const bool falling = checked::at(v, 0).Y > checked::at(v, last).Y;
    return bisect(v, falling ? last : 0, falling ? 0 : last, y, Search::Y,
                  "Problem with rxKnowingYNotArch: Not converging correctly");
}

double xKnowingYLimitedRange(const std::vector<Point>& v, const ExtremeIndices& extremes, double y,
                             int64_t startIndex, int64_t endIndex,
                             const std::function<void(const std::string&)>& reportRangeMiss) {
    if (const std::optional<double> x = xAtYSpanEnd(
            v, extremes, y, "rxKnowingYLimitedRange passed a Y value out of range", AlsoLog::Yes)) {
        return *x;
    }

    // The indices must name a forward range inside the chain; otherwise 0 is returned after the
    // message.
    if (endIndex <= startIndex || startIndex < 0 || endIndex > static_cast<int64_t>(v.size()) - 1) {
        showAndLog("rxKnowingYLimitedRange passed inappropriate indices");
        return 0.0;
    }

    const Point& start = checked::at(v, startIndex);
    const Point& end = checked::at(v, endIndex);
    const bool startHigher = start.Y > end.Y;
    const double maxY_InRange = startHigher ? start.Y : end.Y;
    const double minY_InRange = startHigher ? end.Y : start.Y;
    // highEnd is the end with the larger Y, the high end of the search.
    const int64_t highEnd = startHigher ? startIndex : endIndex;
    const int64_t lowEnd = startHigher ? endIndex : startIndex;

    // A y outside the range is reported but still answered by the clamps below.
    if (y > maxY_InRange || y < minY_InRange) {
        const std::string text =
            "rxKnowingYLimitedRange passed a Y value out of range over the segment specified";
        services().systemLog(text);
        reportRangeMiss("Bug: Y > maxY_InRange Or Y < minY_InRange: Y=" + plainText(y) +
                        " maxY_InRange: " + plainText(maxY_InRange) +
                        " minY_InRange: " + plainText(minY_InRange));
        services().messageBox(text);
    }
    if (y >= maxY_InRange) {
        return checked::at(v, highEnd).X;
    }
    if (y <= minY_InRange) {
        return checked::at(v, lowEnd).X;
    }
    return bisect(v, lowEnd, highEnd, y, Search::Y,
                  "Problem with rxKnowingYLimitedRange: Not converging correctly");
}

}  // namespace ChainLookup
