#include <cmath>

#include "canvas/PixelArithmetic.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"

Point cnIsotropic::pixelPoint(const Point& world) const {
    return Point{static_cast<double>(pixelColumn(world.X)), static_cast<double>(pixelRow(world.Y))};
}

Point cnIsotropic::PixelPtFromWorldPt(const Point& pWorld) {
    return Point{static_cast<double>(xPixelFromX(pWorld.X)),
                 static_cast<double>(yPixelFromY(pWorld.Y))};
}

Point cnIsotropic::PointPixelFromPointWorld(const Point& pWorld) {
    // In doubles throughout, so no pixel value is cut to 64 bits.
    return Point{static_cast<double>(xZeroPix) + roundHalfAway(xToPixel * pWorld.X),
                 static_cast<double>(yZeroPix) + roundHalfAway(yToPixel * pWorld.Y)};
}

std::vector<Point> cnIsotropic::PointsPixFromPointsWorld(const std::vector<Point>& apWorld, bool) {
    std::vector<Point> pixels;
    pixels.reserve(apWorld.size());
    for (const Point& p : apWorld) {
        pixels.push_back(PointPixelFromPointWorld(p));
    }
    return pixels;
}

void cnIsotropic::PixelToXY(int64_t xPix, int64_t yPix) {
    // The inverse of the mapping the shapes are placed with, so that a pixel's world point
    // maps back onto that pixel and a world point comes back within half a pixel.
    pixelToX = static_cast<double>(pixel::wrappingDifference(xPix, xZeroPix)) / xToPixel;
    pixelToY = static_cast<double>(pixel::wrappingDifference(yPix, yZeroPix)) / yToPixel;
}

namespace {

int64_t wholeWorld(int64_t pix, int64_t zeroPix, double toPixel) {
    const double world = static_cast<double>(pixel::wrappingDifference(pix, zeroPix)) / toPixel;
    return std::isfinite(world) ? pixel::saturatingInt64(roundHalfAway(world)) : 0;
}

}  // namespace

int64_t cnIsotropic::xrw_F_xpix(int64_t xPix) {
    return wholeWorld(xPix, xZeroPix, xToPixel);
}

int64_t cnIsotropic::yrw_F_ypix(int64_t yPix) {
    return wholeWorld(yPix, yZeroPix, yToPixel);
}
