#pragma once

#include <QColor>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "canvas/cnIsotropic.h"
#include "platform/shapes/Shapes.h"
#include "polyline/PolylineG.h"
#include "support/TestEnvironment.h"

// A canvas of a chosen size under fresh test services.
class CanvasTest : public ServicesTest {
  protected:
    cnIsotropic& canvas(int width = 620, int height = 509) {
        canvas_ = std::make_unique<cnIsotropic>();
        canvas_->resize(width, height);
        return *canvas_;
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

    static CurveShape& segment(const Group2D& group, int64_t i) {
        return *shapeAs<CurveShape>(group.Item(i));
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
