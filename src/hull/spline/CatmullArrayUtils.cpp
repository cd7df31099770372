/*
 * Resizes a point array by last index rather than by count; the old content is always replaced by
 * zero points, never kept.
 */
#include "hull/spline/CatmullArrayUtils.h"

#include <string>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"

namespace ArrayUtilsPythonInspired {

void PointArrayResize(std::vector<Point>& points, int64_t lastIndex) {
    guarded(where::moduleMethod("ArrayUtilsPythonInspired", "PointArrayResize"), [&] {
        // The check runs before assign, so a bad index leaves the array unchanged.
        if (lastIndex < -1) {
            throw OutOfBoundsException("PointArrayResize cannot size an array to the last index " +
                                       std::to_string(lastIndex) + ".");
        }
        points.assign(static_cast<std::size_t>(lastIndex + 1), Point{});
    });
}

}  // namespace ArrayUtilsPythonInspired
