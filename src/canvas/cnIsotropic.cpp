/*
 * Builds the canvas's retained drawing state and connects it to Qt. Construction makes fresh
 * layers, dictionaries and path. paintEvent draws the backdrop and hands the painter to
 * Event_Paint, and the mouse handlers pass left-button presses and their releases to the hosting
 * window's handlers. A press that the MouseDown handler claims is remembered, so that only its
 * release reaches MouseUp.
 */
#include "canvas/cnIsotropic.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "platform/core/ErrorHandling.h"

cnIsotropic::cnIsotropic(QWidget* parent) : QWidget(parent) {
    Constructor();
}

void cnIsotropic::Constructor() {
    guarded(where::controlClassMethod(where::kCustomControl, "cnIsotropic", "Constructor"), [&] {
        replaceVectorState();
        backgroundColor = SystemFillColor();
    });
}

std::array<Group2DPtr*, 15> cnIsotropic::layersInMakingOrder() {
    // Pointers to the members, so that callers can put a new group in place; this order is not the
    // enum's, in which g2D_Ovals is 14.
    return {&g2D_BezSeg,        &g2D_CurveLines1,       &g2D_CurveLines2,
            &g2D_CurveLines3,   &g2D_CurveLinesGeneral, &g2D_DotM,
            &g2D_Draw,          &g2D_FadeG2D_Lines,     &g2D_FadeShapes,
            &g2D_Ovals,         &g2D_Polylines,         &g2D_Rectangles,
            &g2D_StraightLines, &g2D_HorizontalLines,   &g2D_VerticalLines};
}

void cnIsotropic::replaceVectorState() {
    for (Group2DPtr* layer : layersInMakingOrder()) {
        *layer = std::make_shared<Group2D>();
    }
    dObject2D = std::make_shared<ShapeDictionary>();
    dGO2D_CurveShape = std::make_shared<ShapeDictionary>();
    lineUnderConstruction = std::make_shared<Group2D>();
    gpBezier = std::make_shared<QPainterPath>();
}

Color cnIsotropic::SystemFillColor() {
    return Color::fromQColor(QApplication::palette().color(QPalette::Active, QPalette::Window));
}

void cnIsotropic::paintEvent(QPaintEvent* event) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, true);
    if (backdrop_) {
        // The backdrop goes first, at the top-left corner and unscaled, so every layer paints over
        // it.
        g.drawImage(QPoint(0, 0), *backdrop_);
    }
    std::vector<QRect> areas(event->region().begin(), event->region().end());
    Event_Paint(g, areas);
}

void cnIsotropic::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Cleared on every press, so a claim from an earlier press never carries over.
    pressClaimed_ = false;
    if (event->button() == Qt::LeftButton && MouseDown) {
        // The window's handler guards itself; this only keeps a stray exception out of Qt.
        pressClaimed_ = guarded(
            where::controlClassEvent(where::kCustomControl, "cnIsotropic", "MouseDown"),
            [&] { return MouseDown(*this, at.x(), at.y()); }, false);
    }
    if (pressClaimed_) {
        event->accept();
    } else {
        // An ignored press is offered to the parent widget, as Qt does with ignored mouse events.
        event->ignore();
    }
}

void cnIsotropic::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressClaimed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Cleared before the handler runs, so a failing handler cannot leave the claim set for a later
    // release.
    pressClaimed_ = false;
    const QPoint at = event->position().toPoint();
    if (MouseUp) {
        guarded(where::controlClassEvent(where::kCustomControl, "cnIsotropic", "MouseUp"),
                [&] { MouseUp(*this, at.x(), at.y()); });
    }
}
