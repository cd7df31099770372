/*
 * Samples a polyline at every whole X. The end X values are rounded in place and kept apart from
 * their neighbours, and the end Y values are stored. Then one forward pass walks X from the first
 * plus 1 up to the last minus 1, moving the segment index ahead only, and interpolates linearly.
 * Each result is scaled by the multiplier, rounded and written through store, which drops indices
 * outside values, so negative X make no elements.
 */
#include "geometry/IntegerXCurve.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Numbers.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"
#include "platform/core/Services.h"

namespace MathMethods {

namespace {

// The first X is rounded and kept below the second; the last X is rounded and kept above the
// one before it.
void roundEndXs(std::vector<Point>& points) {
    const std::size_t last = points.size() - 1;
    double firstX = roundHalfAway(points[0].X);
    // For example, X values 2.6 then 3.0: 2.6 rounds to 3, which is not below 3.0, so the first X
    // becomes 2.
    if (firstX >= points[1].X) {
        firstX -= 1;
    }
    points[0].X = firstX;
    double lastX = roundHalfAway(points[last].X);
    if (lastX <= points[last - 1].X) {
        lastX += 1;
    }
    points[last].X = lastX;
}

bool strictlyAscending(const std::vector<Point>& points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].X >= points[i + 1].X) {
            return false;
        }
    }
    return true;
}

// Writes an element when its index lies in the array; X below 0 has no element.
void store(std::vector<int64_t>& values, int64_t index, double value) {
    // RoundInt raises InvalidArgumentException for a value outside the Int64 range.
    if (index >= 0 && static_cast<std::size_t>(index) < values.size()) {
        values[static_cast<std::size_t>(index)] = DoubleExtend1::RoundInt(value);
    }
}

}  // namespace

void CalcPointArrayEveryIntegerX(std::vector<Point>& apExist, std::vector<int64_t>& values,
                                 int64_t multiplier, bool checkAscending) {
    guarded(where::moduleMethod("MathMethods", "CalcPointArrayEveryIntegerX"), [&] {
        if (apExist.size() < 2) {
            services().messageBox("CalcPointArrayEveryIntegerX needs at least two values.");
            return;
        }
        roundEndXs(apExist);
        if (checkAscending && !strictlyAscending(apExist)) {
            services().messageBox(
                "CalcPointArrayEveryIntegerX needs continuously ascending values in the X values "
                "of apExist.");
            return;
        }
        const std::size_t n = apExist.size();
        const int64_t first = DoubleExtend1::RoundInt(apExist.front().X);
        const int64_t last = DoubleExtend1::RoundInt(apExist.back().X);
        // Elements already present keep their values where no X writes them; elements added by
        // resize start at 0.
        values.resize(last >= 0 ? static_cast<std::size_t>(last) + 1 : 0);
        const double scale = static_cast<double>(multiplier);
        // End Y values are rounded before scaling, while interior values are scaled first. For
        // example, Y 1.4 with multiplier 10 gives 10 at an end but 14 inside.
        store(values, first, roundHalfAway(apExist.front().Y) * scale);
        store(values, last, roundHalfAway(apExist.back().Y) * scale);

        // One forward pass: the segment index never moves back.
        std::size_t j = 1;
        std::size_t slopeSegment = 0;  // none yet
        double slope = 0;
        for (int64_t x = std::max<int64_t>(first + 1, 0); x < last; ++x) {
            const auto xd = static_cast<double>(x);
            // This leaves x at or past apExist[j−1].X and, unless j has reached the last point,
            // below apExist[j].X.
            while (j < n - 1 && apExist[j].X <= xd) {
                ++j;
            }
            const Point& left = apExist[j - 1];
            const Point& right = apExist[j];
            // The slope is recomputed only when the segment changes; slopeSegment 0 never matches,
            // because j starts at 1.
            if (j != slopeSegment) {
                slope = (right.Y - left.Y) / (right.X - left.X);
                slopeSegment = j;
            }
            store(values, x, roundHalfAway((left.Y + slope * (xd - left.X)) * scale));
        }
    });
}

}  // namespace MathMethods
