/*
 * Brings a station argument into 0 to the boat length, checking the lower bound first and then the
 * upper one.
 */
#include "hull/curves/HyStationArgument.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace Hy {

double ClampStationArgument(const std::string& operation, double xLen,
                            const DesignValue<double>& length) {
    double x = xLen;
    if (x < 0) {
        services().messageBox(
            operation +
            " passed an unacceptable value for xLen which is less than zero: " + plainText(xLen));
        // The message quotes xLen as received. Only the clamped value goes on to the caller.
        x = 0;
    }
    if (x > length.get()) {
        services().messageBox(
            operation +
            " passed an unacceptable value for xLen which is greater than boat length: " +
            plainText(xLen));
        x = length.get();
    }
    return x;
}

}  // namespace Hy
