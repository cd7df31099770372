#pragma once

#include <QColor>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "canvas/cnIsotropic.h"
#include "platform/core/shapes/Shapes.h"
#include "polyline/PolylineG.h"
#include "support/TestEnvironment.h"

// Every layer with the value that names it.
inline std::vector<std::pair<int64_t, Group2DPtr cnIsotropic::*>> allLayers() {
    return {{0, &cnIsotropic::g2D_BezSeg},
            {1, &cnIsotropic::g2D_CurveLines1},
            {2, &cnIsotropic::g2D_CurveLines2},
            {3, &cnIsotropic::g2D_CurveLines3},
            {4, &cnIsotropic::g2D_CurveLinesGeneral},
            {5, &cnIsotropic::g2D_DotM},
            {6, &cnIsotropic::g2D_Draw},
            {7, &cnIsotropic::g2D_FadeG2D_Lines},
            {8, &cnIsotropic::g2D_FadeShapes},
            {9, &cnIsotropic::g2D_Polylines},
            {10, &cnIsotropic::g2D_Rectangles},
            {11, &cnIsotropic::g2D_StraightLines},
            {12, &cnIsotropic::g2D_HorizontalLines},
            {13, &cnIsotropic::g2D_VerticalLines},
            {14, &cnIsotropic::g2D_Ovals}};
}

// A canvas of a chosen size under fresh test services.
class CanvasTest : public ServicesTest {
  protected:
    cnIsotropic& canvas(int width = 620, int height = 509) {
        canvas_ = std::make_unique<cnIsotropic>();
        canvas_->resize(width, height);
        return *canvas_;
    }

    // An opened canvas (white background, transparent picture) of a chosen size.
    cnIsotropic& opened(int width = 200, int height = 100) {
        cnIsotropic& c = canvas(width, height);
        c.OpeningEventCode();
        return c;
    }

    // An opened canvas with the mapping set directly.
    cnIsotropic& mappedCanvas(int width, int height, int64_t xZero, int64_t yZero, double scale) {
        cnIsotropic& c = opened(width, height);
        setMapping(c, xZero, yZero, scale);
        return c;
    }

    // Sets the mapping directly: pixel = zero + Round(scale × world), y turned over.
    static void setMapping(cnIsotropic& c, int64_t xZero, int64_t yZero, double scale) {
        c.xZeroPix = xZero;
        c.yZeroPix = yZero;
        c.xToPixel = scale;
        c.yToPixel = -scale;
    }

    // The canvas painted over a magenta picture of its size, so that unpainted pixels show.
    static QImage rendered(cnIsotropic& c) {
        QImage image(c.size(), QImage::Format_ARGB32);
        image.fill(kUnpainted);
        // Without the window background, which a top-level widget would otherwise get.
        c.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static std::shared_ptr<PolylineG> polyline(std::vector<Point> nodes) {
        auto p = std::make_shared<PolylineG>();
        p->nodes() = std::move(nodes);
        return p;
    }

    static std::shared_ptr<RectShape> block(double x, double y, double side, Color fill) {
        auto r = std::make_shared<RectShape>();
        r->X = x;
        r->Y = y;
        r->Width = side;
        r->Height = side;
        r->FillColor = fill;
        r->BorderWidth = 0;
        return r;
    }

    static std::shared_ptr<OvalShape> disc(double x, double y, double diameter, Color fill) {
        auto o = std::make_shared<OvalShape>();
        o->X = x;
        o->Y = y;
        o->Width = diameter;
        o->Height = diameter;
        o->FillColor = fill;
        o->BorderWidth = 0;
        return o;
    }

    // The five style values the filled-shape operations pass on.
    static void expectStyle(const Object2D& s, double borderOpacity, Color borderColor,
                            double borderWidth, double fillOpacity, Color fillColor) {
        EXPECT_EQ(s.BorderOpacity, borderOpacity);
        EXPECT_EQ(s.BorderColor, borderColor);
        EXPECT_EQ(s.BorderWidth, borderWidth);
        EXPECT_EQ(s.FillOpacity, fillOpacity);
        EXPECT_EQ(s.FillColor, fillColor);
    }

    // A straight curve shape from (x, y) to (x2, y2).
    static void expectStraight(const Object2DPtr& shape, double x, double y, double x2, double y2) {
        auto s = shapeAs<CurveShape>(shape);
        EXPECT_EQ(s->X, x);
        EXPECT_EQ(s->Y, y);
        EXPECT_EQ(s->X2, x2);
        EXPECT_EQ(s->Y2, y2);
        EXPECT_EQ(s->Order, 0);
    }

    static CurveShape& segment(const Group2D& group, int64_t i) {
        return *shapeAs<CurveShape>(group.Item(i));
    }

    static QColor qcolor(const Color& c) { return c.toQColor(); }

    // Whether one error report was shown and its location names the owner and member lines.
    bool reportedOnce(const std::string& locationText) {
        return svc().errorReports.size() == 1 &&
               svc().errorReports[0].find(locationText) != std::string::npos;
    }

    bool logged(const std::string& line) {
        for (const std::string& l : svc().logLines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

    static inline const QColor kUnpainted{255, 0, 255};
    std::unique_ptr<cnIsotropic> canvas_;
};
