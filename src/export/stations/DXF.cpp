/*
 * Maps the accuracy slider to station spacing and section resolution.
 */
#include "export/stations/DXF.h"

#include <cmath>

#include "platform/core/ErrorHandling.h"

DXF::DXF() = default;

void DXF::AccuracyImplemented(int64_t accuracy) {
    guarded(where::classMethod("DXF", "AccuracyImplemented"), [&] {
        const double coarseness = static_cast<double>(100 - accuracy) / 100.0;
        // Example: accuracy 100 gives gap 10 and 24 segments; accuracy 0 gives gap 100 and 3
        // segments.
        bulkGap = std::llround(90.0 * coarseness + 10.0);
        bulkSectionSegment = std::llround(21.0 * (1.0 - coarseness) + 3.0);
    });
}
