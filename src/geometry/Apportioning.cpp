#include "geometry/Apportioning.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/ModuleSupport.h"
#include "geometry/Numbers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace MathArrayNum {

using namespace detail;

namespace {

// Lines without a usable length (all zero, or not finite) share the total evenly, the first
// lines taking the remainder; each keeps at least one segment.
std::vector<int64_t> evenShares(std::size_t lines, int64_t total) {
    const auto count = static_cast<int64_t>(lines);
    std::vector<int64_t> counts(lines, std::max<int64_t>(1, total / count));
    if (total > count) {
        const int64_t remainder = total % count;
        for (int64_t i = 0; i < remainder; ++i) {
            ++counts[static_cast<std::size_t>(i)];
        }
    }
    return counts;
}

// Squared difference between a line's segment length with `segments` segments and the ideal.
double deviation(double length, int64_t segments, double ideal) {
    const double difference = length / static_cast<double>(segments) - ideal;
    return difference * difference;
}

// The line whose one-segment change (+1 when segments are missing, -1 when there are too many)
// does the most good, even when every change does harm; the first wins ties. A line down to one
// segment never gives it up. Returns the number of lines when no line can change.
std::size_t bestLineToChange(const std::vector<double>& lengths, const std::vector<int64_t>& counts,
                             double ideal, int step) {
    std::size_t best = lengths.size();
    double bestGain = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (step < 0 && counts[i] <= 1) {
            continue;
        }
        const double gain = deviation(lengths[i], counts[i], ideal) -
                            deviation(lengths[i], counts[i] + step, ideal);
        if (!std::isnan(gain) && (best == lengths.size() || gain > bestGain)) {
            bestGain = gain;
            best = i;
        }
    }
    return best;
}

}  // namespace

std::vector<int64_t> SegmentMultipleLines(const std::vector<double>& lengths, int64_t total) {
    return guarded(at("SegmentMultipleLines"), [&] {
        if (lengths.empty() || total < 1) {
            return std::vector<int64_t>{0};
        }
        double sumLengths = 0;
        for (double length : lengths) {
            sumLengths += length;
        }
        if (!(sumLengths > 0) || !std::isfinite(sumLengths)) {
            return evenShares(lengths.size(), total);
        }
        const double ideal = sumLengths / static_cast<double>(total);
        std::vector<int64_t> counts;
        counts.reserve(lengths.size());
        int64_t sum = 0;
        for (double length : lengths) {
            counts.push_back(std::max<int64_t>(1, DoubleExtend1::RoundInt(length / ideal)));
            sum += counts.back();
        }
        while (sum != total) {
            const int step = sum < total ? 1 : -1;
            const std::size_t line = bestLineToChange(lengths, counts, ideal, step);
            if (line == lengths.size()) {
                // Fewer segments than lines: every line keeps its one segment.
                services().systemLog(
                    "MathArrayNum.SegmentMultipleLines: total below the number of lines; every "
                    "line keeps one segment");
                break;
            }
            counts[line] += step;
            sum += step;
        }
        return counts;
    });
}

}  // namespace MathArrayNum
