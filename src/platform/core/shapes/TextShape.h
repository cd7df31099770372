#pragma once

#include <cstdint>
#include <string>

#include "platform/core/shapes/Object2D.h"

class QFont;
class QPaintDevice;

// A text anchored at its position (X, Y), drawn in FillColor at FillOpacity (no border).
// FontSize counts device pixels, so a size chosen for a printer's resolution keeps its size in
// printer pixels; a size of 0 or less takes the system font's size. FontName "System" (or an
// empty name) selects the system font. Line ends in Text start new lines below the first.
//
// HorizontalAlignment: 0 the text starts at X, 2 it is centred on X, 4 it ends at X; any other
// value centres it. VerticalAlignment: 1 the top of the text is at Y, 3 the baseline of its
// first line is at Y, 5 the bottom of the text is at Y; any other value uses the baseline.
class TextShape : public Object2D {
  public:
    static constexpr std::string_view kTypeName = "TextShape";
    static constexpr int64_t kAlignStart = 0;
    static constexpr int64_t kAlignCentre = 2;
    static constexpr int64_t kAlignEnd = 4;
    static constexpr int64_t kAlignTop = 1;
    static constexpr int64_t kAlignBaseline = 3;
    static constexpr int64_t kAlignBottom = 5;

    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;

    // The font this shape draws with on a device.
    QFont font(const QPaintDevice* device) const;

    std::string Text;
    std::string FontName = "System";
    double FontSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int64_t HorizontalAlignment = kAlignCentre;
    int64_t VerticalAlignment = kAlignBaseline;
};
