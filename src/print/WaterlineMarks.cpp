/*
 * Builds a page's waterline rings as one shape group around the section origin (offsetX, offsetY)
 * and around a point kGreenCentreAboveMm higher. Radii come from kRingRadiiMm in paper
 * millimetres, are converted to pixels at rezX and rounded, and are cut off by RingLimit.
 * RingLimit reads the station's current values, so SetStationValues must run first.
 */
#include "print/WaterlineMarks.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Rounding.h"
#include "platform/core/shapes/OvalShape.h"
#include "print/PP.h"
#include "print/PageDrawing.h"
#include "print/ShapeBuilders.h"

namespace PP {

namespace {

constexpr Color kCyan = Color::fromHex(0x00FFFF);
constexpr Color kGreen = Color::fromHex(0x008040);
constexpr double kGreenCentreAboveMm = 200;

// A wide ring at 10 percent under a thin opaque one, neither filled, top-left corner given.
void addRing(Group2D& group, double r, double left, double top, Color colour) {
    // The faint wide ring is added before the thin opaque one, so the thin line lies over it; fill
    // opacity 0 leaves both open.
    for (const auto& [opacity, width] : {std::pair{10.0, 10.0}, std::pair{100.0, 1.0}}) {
        auto oval = std::make_shared<OvalShape>();
        Obj2D_Oval(*oval, 2 * r, 2 * r, left, top, true, opacity, colour, width, 0, Colors::White);
        group.Add(oval);
    }
}

}  // namespace

int64_t RingLimit() {
    const double largest = std::max({currentDeckHt, currentHullHt, currentSeamHalfWidth});
    // The fraction is dropped toward zero: a largest value of 400.7 gives 400 − 125 = 275, so
    // radii up to 220 are drawn.
    return static_cast<int64_t>(std::trunc(largest)) - 125;
}

Group2DPtr WaterCircleGroup(int64_t offsetX, int64_t offsetY) {
    const double f = PixelsPerMm(rezX);
    const int64_t limit = RingLimit();
    auto group = std::make_shared<Group2D>();
    // Each radius is rounded to whole pixels once, so both rings of a radius and their corner
    // share one value.
    const auto radiusPix = [f](int64_t radiusMm) {
        return static_cast<double>(roundToInt64(static_cast<double>(radiusMm) * f));
    };
    for (int64_t radiusMm : kRingRadiiMm) {
        // The radii ascend, so the first one over the limit ends the loop.
        if (radiusMm > limit) {
            break;
        }
        const double r = radiusPix(radiusMm);
        addRing(*group, r, static_cast<double>(offsetX) - r, static_cast<double>(offsetY) - r,
                kCyan);
    }
    // The green rings stop at the first radius over the limit or after seven, whichever comes
    // first.
    for (int k = 0; k < kGreenRingCount && kRingRadiiMm[k] <= limit; ++k) {
        const double r = radiusPix(kRingRadiiMm[k]);
        // Higher on the page means a smaller Y. The top is truncated to a whole pixel; the left
        // edge is not.
        const double top = std::trunc(static_cast<double>(offsetY) - r - kGreenCentreAboveMm * f);
        addRing(*group, r, static_cast<double>(offsetX) - r, top, kGreen);
    }
    return group;
}

void DrawWaterCircleCrossSec(QPainter& surface, int64_t offsetX, int64_t offsetY) {
    static constexpr Location kWhere = where::moduleMethod("PP", "DrawWaterCircleCrossSec");
    DrawOnPage(surface, kWhere, [&] { return WaterCircleGroup(offsetX, offsetY); });
}

}  // namespace PP
