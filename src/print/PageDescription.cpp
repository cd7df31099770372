/*
 * Builds the page description as a group of four text shapes and draws it through DrawOnPage, so a
 * failure while building leaves the page without any description. The font size follows the
 * printer resolution in rezX. The same size also sets the diagonal step between the copies.
 */
#include "print/PageDescription.h"

#include <memory>

#include "platform/core/shapes/TextShape.h"
#include "print/PP.h"
#include "print/PageDrawing.h"
#include "print/ShapeBuilders.h"

namespace PP {

// Each band picks one size. For example, 300 dpi is below 310 and gives 48, 600 gives 96, and
// anything from 610 up gives 128.
int64_t DescriptionFontSize(int64_t resolution) {
    if (resolution < 75) {
        return 12;
    }
    if (resolution < 160) {
        return 24;
    }
    if (resolution < 310) {
        return 48;
    }
    if (resolution < 610) {
        return 96;
    }
    return 128;
}

Group2DPtr DescriptionGroup(const std::string& description) {
    auto group = std::make_shared<Group2D>();
    const int64_t fontSize = DescriptionFontSize(rezX);
    // At 300 dpi the step is 480 pixels, so the copies start at 47, 527, 1007 and 1487 on both
    // axes.
    const int64_t step = 10 * fontSize;
    int64_t p = 47;
    double opacity = 50;
    for (int copy = 0; copy < 4; ++copy) {
        auto text = std::make_shared<TextShape>();
        Obj2D_TextShape(*text, description, static_cast<double>(p), static_cast<double>(p),
                        TextShape::kAlignStart, TextShape::kAlignBaseline, opacity, Colors::Black);
        text->FontName = "System";
        text->FontSize = static_cast<double>(fontSize);
        group->Add(text);
        // Each copy is ten points of opacity fainter than the one before.
        opacity -= 10;
        p += step;
    }
    return group;
}

void DrawDescription(QPainter& surface, const std::string& description) {
    static constexpr Location kWhere = where::moduleMethod("PP", "DrawDescription");
    DrawOnPage(surface, kWhere, [&] { return DescriptionGroup(description); });
}

}  // namespace PP
