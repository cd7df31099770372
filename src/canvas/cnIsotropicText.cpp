/*
 * Adds text shapes to g2D_Draw, either at a world point converted with pixelPoint or at a fixed
 * pixel point near the top-left corner. textShape copies the text, alignment, position and a
 * TextStyle onto a new TextShape. horizontal and vertical replace any alignment code outside their
 * three known values with centre or baseline.
 */
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/shapes/TextShape.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

struct TextStyle {
    // fontName is a reference, so a TextStyle must not outlive the string it was built from; here
    // each one lives only for one call.
    const std::string& fontName;
    double fontSize;
    double fillOpacity;
    Color fillColor;
    bool bold, italic, underline;
};

std::shared_ptr<TextShape> textShape(const std::string& text, const Point& position, int64_t alignH,
                                     int64_t alignV, const TextStyle& style) {
    auto shape = std::make_shared<TextShape>();
    shape->Text = text;
    shape->HorizontalAlignment = alignH;
    shape->VerticalAlignment = alignV;
    shape->X = position.X;
    shape->Y = position.Y;
    shape->FontName = style.fontName;
    shape->FontSize = style.fontSize;
    shape->FillOpacity = style.fillOpacity;
    shape->FillColor = style.fillColor;
    shape->Bold = style.bold;
    shape->Italic = style.italic;
    shape->Underline = style.underline;
    return shape;
}

int64_t horizontal(int64_t align) {
    const bool known = align == TextShape::kAlignStart || align == TextShape::kAlignCentre ||
                       align == TextShape::kAlignEnd;
    // Any code other than the three known ones becomes kAlignCentre; the known codes pass through
    // unchanged.
    return known ? align : TextShape::kAlignCentre;
}

int64_t vertical(int64_t align) {
    const bool known = align == TextShape::kAlignTop || align == TextShape::kAlignBaseline ||
                       align == TextShape::kAlignBottom;
    // Unknown vertical codes fall back to baseline rather than centre.
    return known ? align : TextShape::kAlignBaseline;
}

}  // namespace

void cnIsotropic::DrawText(const std::string& sText, double xWorld, double yWorld,
                           const std::string& sFontName, double fontSize, int64_t iAlignH,
                           int64_t iAlignV, double fillOpacity, Color fillColor, bool bBold,
                           bool bItalic, bool bUnderline) {
    guarded(at("DrawText"), [&] {
        checked::deref(g2D_Draw).Add(
            textShape(sText, pixelPoint({xWorld, yWorld}), horizontal(iAlignH), vertical(iAlignV),
                      {sFontName, fontSize, fillOpacity, fillColor, bBold, bItalic, bUnderline}));
    });
}

void cnIsotropic::DrawTextLeftUpperCorner(const std::string& sText, const std::string& sFontName,
                                          double fontSize, double fillOpacity, Color fillColor,
                                          bool bBold, bool bItalic, bool bUnderline) {
    guarded(at("DrawTextLeftUpperCorner"), [&] {
        checked::deref(g2D_Draw).Add(
            textShape(sText, {5, 5}, TextShape::kAlignStart, TextShape::kAlignTop,
                      {sFontName, fontSize, fillOpacity, fillColor, bBold, bItalic, bUnderline}));
    });
}
