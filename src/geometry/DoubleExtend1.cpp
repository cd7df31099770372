#include "geometry/DoubleExtend1.h"

#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

namespace DoubleExtend1 {

int64_t RoundInt(double value) {
    const double rounded = roundHalfAway(value);
    // 2^63 is exact as a double; every whole double below it in magnitude fits an Int64.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(rounded) || rounded >= kLimit || rounded < -kLimit) {
        throw InvalidArgumentException("Cannot round " + plainText(value) +
                                       " to a whole number within the range of Int64");
    }
    return static_cast<int64_t>(rounded);
}

}  // namespace DoubleExtend1
