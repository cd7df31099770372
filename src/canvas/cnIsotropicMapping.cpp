#include <cmath>

#include "canvas/PixelArithmetic.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"

namespace {

// The scale of the fit: the smaller of the two ratios, the vertical one on a tie, and the
// horizontal one when they cannot be compared (a ratio that is not a number).
double fitScale(double rx, double ry) {
    return rx >= ry ? ry : rx;
}

}  // namespace

void cnIsotropic::InitialDimension(const std::string& name) {
    static constexpr Location kWhere = where::classMethod("cnIsotropic", "InitialDimension");
    try {
        nameInstance = name;
        const int64_t dx = pixel::wrappingDifference(xMax, xMin);
        const int64_t dy = pixel::wrappingDifference(yMax, yMin);
        const int64_t h = height();
        const int64_t w = width();
        const double ry = static_cast<double>(h - 12) / static_cast<double>(dy);
        const double rx = static_cast<double>(w - 12) / static_cast<double>(dx);
        double s = fitScale(rx, ry);
        if (!std::isfinite(s)) {
            // No usable mapping (a window of no width and no height): every world point then
            // falls on the control's centre, as with a zero scale.
            s = 0;
        }
        const int64_t cX = (w + 1) / 2;
        const double midX = static_cast<double>(pixel::wrappingSum(xMax, xMin)) / 2.0;
        xZeroPix = pixel::saturatingInt64(static_cast<double>(cX) - roundHalfAway(midX * s));
        const int64_t cY = (h + 1) / 2;
        const double midY = static_cast<double>(pixel::wrappingSum(yMax, yMin)) / 2.0;
        yZeroPix = pixel::saturatingInt64(static_cast<double>(cY) + roundHalfAway(midY * s));
        yToPixel = -s;
        xToPixel = s;
    } catch (const std::exception& e) {
        // This method's failure report goes without the system-log line.
        reportFailure(kWhere, e, false);
    }
}

int64_t cnIsotropic::pixelColumn(double x) const {
    return pixel::saturatingInt64(static_cast<double>(xZeroPix) + roundHalfAway(xToPixel * x));
}

int64_t cnIsotropic::pixelRow(double y) const {
    return pixel::saturatingInt64(static_cast<double>(yZeroPix) + roundHalfAway(yToPixel * y));
}

int64_t cnIsotropic::xPixelFromX(double x) {
    return guarded(
        where::controlClassMethod(where::kCustomControl, "cnIsotropic", "xPixelFromX"),
        [&] { return pixelColumn(x); }, 0);
}

int64_t cnIsotropic::yPixelFromY(double y) {
    return guarded(
        where::controlClassMethod(where::kCustomControl, "cnIsotropic", "yPixelFromY"),
        [&] { return pixelRow(y); }, 0);
}

double cnIsotropic::xWorldFromX(int64_t p) {
    return guarded(
        where::controlClassMethod(where::kCustomControl, "cnIsotropic", "xWorldFromX"),
        [&] { return static_cast<double>(pixel::wrappingDifference(p, xZeroPix)) / xToPixel; },
        0.0);
}

double cnIsotropic::yWorldFromY(int64_t p) {
    return guarded(
        where::controlClassMethod(where::kCustomControl, "cnIsotropic", "yWorldFromY"),
        [&] { return static_cast<double>(pixel::wrappingDifference(p, yZeroPix)) / yToPixel; },
        0.0);
}
