/*
 * Gathers straight segments into the line under construction and hands that line over whole,
 * either to one of three numbered curve layers or under a name in dGO2D_CurveShape. Every
 * hand-over, and a rejected layer number too, replaces lineUnderConstruction with a new empty
 * Group2D, so later pieces start a new line. The AddLineSeg_LUC overloads differ in how points are
 * read: the double overload passes them to drawWorldSegment, the int64 overload passes them to
 * addSegment unchanged, and the Point overload maps them only when isWorld is true.
 */
#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

// The line under construction gathers pieces (segments here, Bezier curves in
// cnIsotropicBezier.cpp) and is handed over whole; each hand-over starts a new, empty line.

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

}  // namespace

// The layer holds the same Group2D object; re-pointing the member afterwards keeps later additions
// out of the handed-over line.
void cnIsotropic::handOverLine(Group2D& layer) {
    layer.Add(lineUnderConstruction);
    lineUnderConstruction = std::make_shared<Group2D>();
}

void cnIsotropic::AddLineSeg_LUC(double xStart, double yStart, double xEnd, double yEnd,
                                 double opacity, Color color, double width) {
    drawWorldSegment("AddLineSeg_LUC", lineUnderConstruction, {xStart, yStart}, {xEnd, yEnd},
                     opacity, color, width);
}

// Whole numbers reach addSegment unmapped, as pixel points do in the Point overload; for example
// (10, 20) to (30, 20) is passed as those same values.
void cnIsotropic::AddLineSeg_LUC(int64_t xStart, int64_t yStart, int64_t xEnd, int64_t yEnd,
                                 double opacity, Color color, double width) {
    guarded(at("AddLineSeg_LUC"), [&] {
        addSegment(checked::deref(lineUnderConstruction), static_cast<double>(xStart),
                   static_cast<double>(yStart), static_cast<double>(xEnd),
                   static_cast<double>(yEnd), color, opacity, width);
    });
}

void cnIsotropic::AddLineSeg_LUC(const Point& pStart, const Point& pEnd, bool isWorld,
                                 double opacity, Color color, double width) {
    guarded(at("AddLineSeg_LUC"), [&] {
        // Pixel points are used as they are, fractions included.
        const Point a = isWorld ? PointPixelFromPointWorld(pStart) : pStart;
        const Point b = isWorld ? PointPixelFromPointWorld(pEnd) : pEnd;
        addSegment(checked::deref(lineUnderConstruction), a.X, a.Y, b.X, b.Y, color, opacity,
                   width);
    });
}

void cnIsotropic::LineUnderConstructAdd(int64_t layerNumber) {
    guarded(at("LineUnderConstructAdd"), [&] {
        // Only layer numbers 1 to 3 are accepted; for example 0 or 4 shows a message box instead.
        switch (layerNumber) {
            case 1:
                handOverLine(checked::deref(g2D_CurveLines1));
                return;
            case 2:
                handOverLine(checked::deref(g2D_CurveLines2));
                return;
            case 3:
                handOverLine(checked::deref(g2D_CurveLines3));
                return;
            default:
                // The pieces gathered are dropped with the line.
                services().messageBox("Unexpected result: cnIsotropic.LineUnderConstructAdd");
                lineUnderConstruction = std::make_shared<Group2D>();
                return;
        }
    });
}

void cnIsotropic::LineUnderContructionTo_dGO2D(const std::string& name) {
    guarded(where::controlClassMethod(where::kCustomControlName, "cnIsotropic",
                                      "LineUnderContructionTo_dGO2D"),
            [&] {
                ShapeDictionary& groups = checked::deref(dGO2D_CurveShape);
                // The result is unused; the call only checks the line before the dictionary is
                // changed.
                checked::deref(lineUnderConstruction);
                const Value key(name);
                // Removed first, so that the name moves to the end of the painting order.
                if (groups.HasKey(key)) {
                    groups.Remove(key);
                }
                // The dictionary now holds the same Group2D the member held, so the next line
                // replaces only the member and leaves the stored group alone.
                groups.Set(key, lineUnderConstruction);
                lineUnderConstruction = std::make_shared<Group2D>();
            });
}
