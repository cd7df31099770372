#include "canvas/PixelArithmetic.h"
#include "canvas/cnIsotropic.h"
#include "platform/Checked.h"
#include "platform/ErrorHandling.h"
#include "platform/shapes/CurveShape.h"
#include "platform/shapes/RectShape.h"
#include "polyline/PolylineG.h"

void cnIsotropic::addSegment(Group2D& layer, double x1, double y1, double x2, double y2,
                             Color color, double opacity, double lineWidth) {
    auto segment = std::make_shared<CurveShape>();
    segment->X = x1;
    segment->Y = y1;
    segment->X2 = x2;
    segment->Y2 = y2;
    segment->Order = 0;
    segment->BorderOpacity = opacity;
    segment->BorderColor = color;
    segment->BorderWidth = lineWidth;
    layer.Add(std::move(segment));
}

void cnIsotropic::DrawVerticalLine(double x, Color color, double opacity, double lineWidth) {
    guarded(where::controlClassMethod(where::kCustomControl, "cnIsotropic", "DrawVerticalLine"),
            [&] {
                const double p = static_cast<double>(pixelColumn(x));
                addSegment(checked::deref(g2D_VerticalLines), p, 0, p, height(), color, opacity,
                           lineWidth);
            });
}

void cnIsotropic::DrawVerticalLine(int64_t x, Color color, double opacity, double lineWidth) {
    guarded(where::controlClassMethod(where::kCustomControl, "cnIsotropic", "DrawVerticalLine"),
            [&] {
                const double p = static_cast<double>(x);
                addSegment(checked::deref(g2D_VerticalLines), p, 0, p, height(), color, opacity,
                           lineWidth);
            });
}

void cnIsotropic::DrawHorizontalLine(double y, Color color, double opacity, double lineWidth) {
    guarded(where::classMethod("cnIsotropic", "DrawHorizontalLine"), [&] {
        const double q = static_cast<double>(pixelRow(y));
        addSegment(checked::deref(g2D_HorizontalLines), 0, q, width(), q, color, opacity,
                   lineWidth);
    });
}

void cnIsotropic::DrawHorizontalLine(int64_t y, Color color, double opacity, double lineWidth) {
    guarded(where::controlClassMethod(where::kCustomControl, "cnIsotropic", "DrawHorizontalLine"),
            [&] {
                const double q = static_cast<double>(y);
                addSegment(checked::deref(g2D_HorizontalLines), 0, q, width(), q, color, opacity,
                           lineWidth);
            });
}

void cnIsotropic::ColorBackground(Color color, double opacity) {
    guarded(where::classMethod("cnIsotropic", "ColorBackground"), [&] {
        Group2D& layer = checked::deref(g2D_Draw);
        const int64_t w = width();
        const int64_t h = height();
        // One background at a time: a new call (every resize brings one) takes over the
        // earlier rectangle where it stands, so the layer does not grow and the shapes drawn
        // over the background stay over it.
        std::shared_ptr<RectShape> rect;
        if (auto previous = backgroundRect_.lock()) {
            for (int64_t i = 0; i < layer.Count(); ++i) {
                if (layer.Item(i) == previous) {
                    rect = std::static_pointer_cast<RectShape>(previous);
                    break;
                }
            }
        }
        const bool isNew = !rect;
        if (isNew) {
            rect = std::make_shared<RectShape>();
        }
        rect->FillOpacity = opacity;
        rect->FillColor = color;
        rect->Width = static_cast<double>(w);
        rect->Height = static_cast<double>(h);
        rect->X = static_cast<double>(w / 2);
        rect->Y = static_cast<double>(h / 2);
        rect->BorderWidth = 0;
        if (isNew) {
            layer.Add(rect);
            backgroundRect_ = rect;
        }
    });
}

void cnIsotropic::PolylineAdd(const std::shared_ptr<PolylineG>& polyline, bool world,
                              double opacity, Color color, double lineWidth) {
    guarded(
        where::controlClassMethod(where::kCustomControlName, "cnIsotropic", "PolylineAdd"), [&] {
            const PolylineG::NodeArray& nodes = checked::deref(checked::deref(polyline).apNuck);
            auto place = [&](const Point& p) {
                if (!world) {
                    return p;
                }
                // Whole world units, cut toward zero, then mapped.
                return Point{
                    static_cast<double>(pixelColumn(static_cast<double>(pixel::truncated(p.X)))),
                    static_cast<double>(pixelRow(static_cast<double>(pixel::truncated(p.Y))))};
            };
            if (nodes.size() >= 2) {
                Point start = place(nodes[0]);
                for (std::size_t i = 1; i < nodes.size(); ++i) {
                    const Point end = place(nodes[i]);
                    addSegment(checked::deref(lineUnderConstruction), start.X, start.Y, end.X,
                               end.Y, color, opacity, lineWidth);
                    start = end;
                }
            }
            LineUnderContructionTo_Poly();
        });
}

void cnIsotropic::LineUnderContructionTo_Poly() {
    guarded(where::controlClassMethod(where::kCustomControlName, "cnIsotropic",
                                      "LineUnderContructionTo_Poly"),
            [&] {
                checked::deref(g2D_Polylines).Add(lineUnderConstruction);
                lineUnderConstruction = std::make_shared<Group2D>();
            });
}
