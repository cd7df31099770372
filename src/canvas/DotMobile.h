#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Color.h"

class OvalShape;

// One draggable dot of the canvas: its centre in world units and in pixels, its radius and
// style. The record validates and converts nothing; keeping xPix, yPix in step with xReal,
// yReal is its user's business (cnIsotropic's dot operations do it). A new record is all zero
// and black.
struct DotMobile {
    // A new oval on every call, centred on (xPix, yPix), 2 × radius wide and high, in the
    // record's style. The record keeps no hold on it.
    std::shared_ptr<OvalShape> GetShape() const;
    // "PixXY\tRealXY\t", then xPix, yPix, xReal and yReal separated by tabs; no line end.
    std::string rsXY_PixReal() const;
    // A header line of the ten field labels, a line feed, and the line of their values,
    // tab-separated, in the alphabetical order of the field names; no final line end.
    std::string DebugProperties() const;

    // In declared order.
    double xReal = 0;
    double yReal = 0;
    int64_t radius = 0;
    int64_t borderOpa = 0;
    Color borderCol;
    int64_t borderWid = 0;
    Color fillCol;
    int64_t fillOpa = 0;
    int64_t xPix = 0;
    int64_t yPix = 0;
};
