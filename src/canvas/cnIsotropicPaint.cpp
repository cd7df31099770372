/*
 * Sets up the control when it opens and paints its contents on each paint event. Event_Opening
 * logs, runs OpeningEventCode, then calls the optional Open_Instance callback; OpeningEventCode
 * runs Constructor and creates a picture sized to the control. Event_Paint fills the background
 * when it differs from the system fill colour, then paints the shape layers, then the extras, and
 * last the optional Paint_Instance and PaintDot callbacks, so later items draw over earlier ones.
 */
#include <QPainter>

#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"

void cnIsotropic::Event_Opening() {
    static constexpr Location kWhere =
        where::make({"cnIsotropic", "Opening"}, {{"CLASS: ", "cnIsotropic"},
                                                 {"EVENT HANDLER: ", "cnIsotropic"},
                                                 {"EVENT NAME: ", "Opening"}});
    guarded(kWhere, [&] {
        services().systemLog("cnIsotropic:Opening:Start");
        OpeningEventCode();
        if (Open_Instance) {
            Open_Instance(*this);
        }
        services().systemLog("cnIsotropic:Opening:End");
    });
}

void cnIsotropic::OpeningEventCode() {
    guarded(where::controlClassMethod(where::kCustomControlName, "cnIsotropic", "OpeningEventCode"),
            [&] {
                Constructor();
                // Transparent, so that drawing it over the layers hides none of them.
                myPict = std::make_shared<Picture>(width(), height());
                // backdrop_ and myPict hold the same picture object, so drawing through one shows
                // through the other.
                backdrop_ = myPict;
                backgroundColor = Colors::White;
            });
}

void cnIsotropic::PaintFire(bool) {
    guarded(where::controlClassMethod(where::kCustomControl, "cnIsotropic", "PaintFire"),
            [&] { update(); });
}

void cnIsotropic::Event_Paint(QPainter& g, const std::vector<QRect>& areas) {
    guarded(where::controlClassEvent(where::kCustomControl, "cnIsotropic", "Paint"), [&] {
        if (backgroundColor != SystemFillColor()) {
            // The fill colour stays the drawing colour for what is stroked after it.
            g.setPen(backgroundColor.toQColor());
            g.fillRect(QRect(0, 0, width(), height()), backgroundColor.toQColor());
        }
        paintLayers(g);
        paintExtras(g);
        if (Paint_Instance) {
            Paint_Instance(*this);
        }
        if (PaintDot) {
            PaintDot(*this, g, areas);
        }
    });
}

void cnIsotropic::paintLayers(QPainter& g) {
    // Rectangles and ovals come both below and above the line layers.
    for (const Group2DPtr* layer :
         {&g2D_FadeShapes, &g2D_FadeG2D_Lines, &g2D_Draw, &g2D_Rectangles, &g2D_Ovals,
          &g2D_StraightLines, &g2D_HorizontalLines, &g2D_VerticalLines, &g2D_Ovals, &g2D_Rectangles,
          &g2D_CurveLines1, &g2D_CurveLines2, &g2D_CurveLines3, &g2D_CurveLinesGeneral,
          &g2D_Polylines, &g2D_BezSeg}) {
        // Layers paint in list order, so later ones draw over earlier ones; g2D_Ovals and
        // g2D_Rectangles appear twice in the list and so are painted twice per event.
        checked::deref(*layer).paint(g);
    }
}

void cnIsotropic::paintExtras(QPainter& g) {
    if (gpBezier) {
        // The path is stroked with whatever pen the painter holds at this point, which may be the
        // background colour set in Event_Paint.
        g.strokePath(*gpBezier, g.pen());
    }
    if (myPict) {
        g.drawImage(QPoint(0, 0), *myPict);
    }
    for (const Object2DPtr& shape : ao2D_Stack) {
        checked::deref(shape).paint(g);
    }
    for (const auto& [key, shape] : checked::deref(dGO2D_CurveShape).Entries()) {
        checked::deref(shape).paint(g);
    }
    for (const auto& [key, shape] : checked::deref(dObject2D).Entries()) {
        // An empty entry is logged with its key and skipped, so one missing shape does not stop
        // the rest from painting.
        if (!shape) {
            services().systemLog("2025 § 07/13/25 0540 ¢ • " +
                                 RtrnDateString::rsAlphaTime(12, false) + " • " + key.toString() +
                                 " is Nil");
            continue;
        }
        shape->paint(g);
    }
    checked::deref(g2D_DotM).paint(g);
}
