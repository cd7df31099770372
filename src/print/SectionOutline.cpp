/*
 * Turns a section's right half into page pixels and draws it as closed figures. Each half is
 * scaled by pixels per millimetre and scalePrint, flipped so Y grows down the page, and shifted to
 * the origin at (offsetX, offsetY). Its mirror image about the vertical through offsetX is then
 * appended. ShellGroup wraps the outline, and any skin outline of at least two nodes, each as a
 * thin line figure and a wide faint band figure. DrawShellWhich hands that group to DrawOnPage.
 */
#include "print/SectionOutline.h"

#include <memory>

#include "platform/core/shapes/FigureShape.h"
#include "print/PP.h"
#include "print/PageDrawing.h"
#include "print/ShapeBuilders.h"

namespace PP {

namespace {

// Opacity is in percent and width in printer pixels, as the shape builders take them; each outline
// pairs a line style with a band style.
struct OutlineStyle {
    Color colour;
    double opacity;
    double width;
};

constexpr OutlineStyle kOutlineLine{Colors::Black, 100, 1};
constexpr OutlineStyle kOutlineBand{Color::fromHex(0x666666), 20, 20};
constexpr OutlineStyle kSkinLine{Color::fromHex(0xFF0000), 100, 1};
constexpr OutlineStyle kSkinBand{Color::fromHex(0xFF66FF), 20, 20};

// The right half's nodes as page points, with room for the mirrored half.
std::vector<Point> rightHalfOnPage(const PolylineG& half, int64_t offsetX, int64_t offsetY) {
    // Pixels per millimetre come from rezX alone and serve both axes.
    const double ppmm = PixelsPerMm(rezX);
    const double x0 = static_cast<double>(offsetX);
    const double y0 = static_cast<double>(offsetY);
    const auto& nodes = half.nodes();
    std::vector<Point> points;
    points.reserve(2 * nodes.size());
    for (const Point& node : nodes) {
        // Y is negated because section Y points up while page pixels grow downward: node (10, 5)
        // mm at 12 px/mm and scale 1 lands at (offsetX + 120, offsetY − 60).
        points.push_back({node.X * ppmm * scalePrint + x0, (-node.Y) * ppmm * scalePrint + y0});
    }
    return points;
}

// Appends the mirror images of points[from] down to points[1].
void appendMirror(std::vector<Point>& points, std::ptrdiff_t from, int64_t offsetX) {
    // Reflection about x = offsetX: a point at offsetX + 120 maps to offsetX − 120. Stopping at
    // index 1 leaves the first point unmirrored; the figure closes back to it by itself.
    const double twiceCentre = 2.0 * static_cast<double>(offsetX);
    for (std::ptrdiff_t j = from; j >= 1; --j) {
        const Point p = points[static_cast<std::size_t>(j)];
        points.push_back({twiceCentre - p.X, p.Y});
    }
}

void addFigures(Group2D& group, const std::vector<Point>& points, int64_t offsetX, int64_t offsetY,
                const OutlineStyle& line, const OutlineStyle& band) {
    // Line first, then band, both from the same points and both unfilled (fill opacity 0); they
    // are added to the group in that order.
    for (const OutlineStyle* style : {&line, &band}) {
        auto figure = std::make_shared<FigureShape>();
        Obj2D_Polygon(*figure, points, static_cast<double>(offsetX), static_cast<double>(offsetY),
                      style->opacity, style->colour, style->width, 0, Colors::White);
        group.Add(figure);
    }
}

}  // namespace

std::vector<Point> OutlinePoints(const PolylineG& section, int64_t offsetX, int64_t offsetY) {
    std::vector<Point> points = rightHalfOnPage(section, offsetX, offsetY);
    // Starting at size − 2 skips the last node as well as the first: with 5 points, indices 3, 2
    // and 1 are mirrored, giving 8 = 2n − 2. With 0 or 1 point the start is below 1 and nothing is
    // appended.
    appendMirror(points, static_cast<std::ptrdiff_t>(points.size()) - 2, offsetX);
    return points;
}

std::vector<Point> SkinPoints(const PolylineG& skin, int64_t offsetX, int64_t offsetY) {
    std::vector<Point> points = rightHalfOnPage(skin, offsetX, offsetY);
    // Returning here keeps skin.nodes().back() from being read on an empty outline.
    if (points.empty()) {
        return points;
    }
    const auto last = static_cast<std::ptrdiff_t>(points.size()) - 1;
    // Only a last node at exactly X = 0 counts as on the centreline and is not mirrored, so it is
    // not doubled: 4 nodes give 6 points, otherwise 7.
    const bool endsOnCentreline = skin.nodes().back().X == 0.0;
    appendMirror(points, endsOnCentreline ? last - 1 : last, offsetX);
    return points;
}

Group2DPtr ShellGroup(int64_t offsetX, int64_t offsetY, const PolylineG& section,
                      const PolylineG* skin) {
    auto group = std::make_shared<Group2D>();
    addFigures(*group, OutlinePoints(section, offsetX, offsetY), offsetX, offsetY, kOutlineLine,
               kOutlineBand);
    // This repeats the node-count test of PrintStationPages, so a direct call with a short skin
    // still draws only the outline.
    if (skin && skin->nodeCount() >= kFewestSkinNodes) {
        addFigures(*group, SkinPoints(*skin, offsetX, offsetY), offsetX, offsetY, kSkinLine,
                   kSkinBand);
    }
    return group;
}

void DrawShellWhich(QPainter& surface, int64_t offsetX, int64_t offsetY, const PolylineG& section,
                    const PolylineG* skin) {
    static constexpr Location kWhere = where::moduleMethod("PP", "DrawShellWhich");
    // The group is built only when DrawOnPage calls the lambda; kWhere labels the call with this
    // module and method.
    DrawOnPage(surface, kWhere, [&] { return ShellGroup(offsetX, offsetY, section, skin); });
}

}  // namespace PP
