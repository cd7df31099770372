#include <QPainterPath>

#include "canvas/PairedPoints.h"
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

constexpr Location kWhere =
    where::controlClassMethod(where::kCustomControl, "cnIsotropic", "DrawFillPoly");

// Sets a picture's drawing colour for the life of the object and puts the earlier one back
// when it ends, also when the fill fails.
class DrawingColorScope {
  public:
    DrawingColorScope(Picture& picture, Color colour)
        : picture_(picture), previous_(picture.DrawingColor) {
        picture_.DrawingColor = colour;
    }
    ~DrawingColorScope() { picture_.DrawingColor = previous_; }
    DrawingColorScope(const DrawingColorScope&) = delete;
    DrawingColorScope& operator=(const DrawingColorScope&) = delete;

  private:
    Picture& picture_;
    Color previous_;
};

}  // namespace

void cnIsotropic::fillWorldOutline(const std::vector<Point>& worldCorners, Color fillColor) {
    Picture& picture = checked::deref(myPict);
    DrawingColorScope colour(picture, fillColor);
    // Fewer than three corners enclose nothing.
    if (worldCorners.size() < 3) {
        return;
    }
    QPainterPath path;
    const Point first = pixelPoint(worldCorners.front());
    path.moveTo(first.X, first.Y);
    for (std::size_t i = 1; i < worldCorners.size(); ++i) {
        const Point p = pixelPoint(worldCorners[i]);
        path.lineTo(p.X, p.Y);
    }
    picture.FillPath(path);
}

void cnIsotropic::DrawFillPoly(const Dou2Array& points, Color fillColor) {
    guarded(kWhere, [&] { fillWorldOutline(pairedRowsAsPoints(points), fillColor); });
}

void cnIsotropic::DrawFillPoly(const std::vector<Point>& points, Color fillColor) {
    guarded(kWhere, [&] { fillWorldOutline(points, fillColor); });
}
