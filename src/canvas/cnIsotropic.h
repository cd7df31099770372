#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/OrderedDict.h"
#include "platform/Point.h"
#include "platform/Value.h"
#include "platform/shapes/Group2D.h"
#include "platform/shapes/Object2D.h"

class Dou2Array;
class PolylineG;
class QPainter;

// The drawing canvas: shows world geometry (millimetres in every use) at one scale for both
// axes. Drawing operations paint nothing; they add retained shapes to the layers below, and
// every repaint draws all layers again in one fixed order. A view changes by emptying chosen
// layers (ClearGroup2D) and drawing into them again; the other layers keep their shapes.
//
// Shapes hold pixel coordinates: origin at the top-left corner, X right, Y down. World Y points
// up, which the negative yToPixel turns over.
class cnIsotropic : public QWidget {
    Q_OBJECT
  public:
    // Names a layer for ClearGroup2D; AllShapeLayers is the twelve layers of values 0 to 11.
    enum class enGroup2D_Property : int64_t {
        g2D_BezSeg = 0,
        g2D_CurveLines1 = 1,
        g2D_CurveLines2 = 2,
        g2D_CurveLines3 = 3,
        g2D_CurveLinesGeneral = 4,
        g2D_DotM = 5,
        g2D_Draw = 6,
        g2D_FadeG2D_Lines = 7,
        g2D_FadeShapes = 8,
        g2D_Polylines = 9,
        g2D_Rectangles = 10,
        g2D_StraightLines = 11,
        g2D_HorizontalLines = 12,
        g2D_VerticalLines = 13,
        g2D_Ovals = 14,
        AllShapeLayers = 15,
    };

    // Named shapes; a key may hold no shape (nullptr).
    using ShapeDictionary = OrderedDict<Value, Object2DPtr, ValueHash>;

    explicit cnIsotropic(QWidget* parent = nullptr);

    // Puts new empty layers, dictionaries, line under construction and Bezier path in place
    // and the background back to the system's fill colour. Runs when the canvas is made and
    // again when it opens; everything else (mapping, picture, arrays) keeps its value.
    void Constructor();

    // --- Mapping (world window in whole world units, then InitialDimension) ---
    // Fits the world window xMin .. xMax, yMin .. yMax into the control's current size at one
    // scale, with 6 pixels free on each side of the limiting axis. Moves no stored shape.
    void InitialDimension(const std::string& name);
    int64_t xPixelFromX(double x);
    int64_t yPixelFromY(double y);
    double xWorldFromX(int64_t pixel);
    double yWorldFromY(int64_t pixel);

    // --- Opening and painting ---
    // The control's opening: the window calls it once, after all its controls exist. Resets
    // the canvas (OpeningEventCode) and then raises Open_Instance.
    void Event_Opening();
    // Empties everything, makes a transparent picture of the control's size the backdrop and
    // myPict, and sets the background to white. Raises nothing.
    void OpeningEventCode();
    // Draws the background and every stored shape in the fixed order, then raises
    // Paint_Instance and PaintDot. The areas limit nothing; they are only passed on.
    void Event_Paint(QPainter& g, const std::vector<QRect>& areas);
    // Asks for a deferred repaint of the whole control, whatever the flag.
    void PaintFire(bool flag);

    // --- Lines, background and polylines ---
    // World forms take a world position, pixel forms a pixel column or row. The lines run
    // over the whole height (vertical) or width (horizontal) of the control.
    void DrawVerticalLine(double x, Color color, double opacity, double lineWidth);
    void DrawVerticalLine(int64_t x, Color color, double opacity, double lineWidth);
    void DrawHorizontalLine(double y, Color color, double opacity, double lineWidth);
    void DrawHorizontalLine(int64_t y, Color color, double opacity, double lineWidth);
    // A rectangle of the control's size in g2D_Draw. A later call replaces the earlier
    // rectangle where it stands instead of stacking another one.
    void ColorBackground(Color color, double opacity);
    // One child group in g2D_Polylines holding one straight segment per pair of consecutive
    // nodes. With the world flag, node coordinates are cut toward zero to whole world units and
    // mapped; without it they are pixels. Note: opacity before colour.
    void PolylineAdd(const std::shared_ptr<PolylineG>& polyline, bool world, double opacity,
                     Color color, double lineWidth);
    // Moves the line under construction into g2D_Polylines and starts a new, empty one.
    void LineUnderContructionTo_Poly();

    // --- Layers ---
    // Empties the selected layer (or the twelve of AllShapeLayers) by putting a new group in
    // its place. A missing layer stays missing; other values do nothing.
    void ClearGroup2D(enGroup2D_Property which);

    // The system's default fill colour (the window background of the application's palette).
    static Color SystemFillColor();

    // The backdrop picture the control draws under everything (set at opening: myPict).
    const std::shared_ptr<QImage>& backdrop() const { return backdrop_; }

    // --- Events for the hosting window (at most one handler each; none raises nothing) ---
    std::function<void(cnIsotropic&)> Open_Instance;
    std::function<void(cnIsotropic&)> Paint_Instance;
    std::function<void(cnIsotropic&, QPainter&, const std::vector<QRect>&)> PaintDot;
    // The canvas control's own mouse events, left to the hosting window. A press whose handler
    // returns true is claimed: its release goes to MouseUp wherever it happens. Positions are
    // in the control's pixels.
    std::function<bool(cnIsotropic&, int64_t x, int64_t y)> MouseDown;
    std::function<void(cnIsotropic&, int64_t x, int64_t y)> MouseUp;

    // --- Properties, in the class's order ---
    int64_t xMax = 0;
    int64_t yMax = 0;
    int64_t xZeroPix = 0;
    int64_t yZeroPix = 0;
    int64_t xMin = 0;
    int64_t yMin = 0;
    double xToPixel = 0;
    double yToPixel = 0;
    std::array<double, 2> arX{};
    std::array<double, 2> arY{};
    std::shared_ptr<Dou2Array> D2A;
    double pixelToX = 0;
    double pixelToY = 0;
    std::vector<Object2DPtr> ao2D_Stack;
    Group2DPtr g2D_Draw;
    std::shared_ptr<QImage> myPict;
    Group2DPtr lineUnderConstruction;
    Group2DPtr g2D_CurveLines1;
    Color backgroundColor = Colors::Black;
    std::shared_ptr<QPainterPath> gpBezier;
    Group2DPtr g2D_BezSeg;
    Group2DPtr g2D_DotM;
    int64_t xMouseUp = 0;
    int64_t yMouseUp = 0;
    int64_t indexDotM_Hit = 0;
    Group2DPtr g2D_StraightLines;
    Group2DPtr g2D_Rectangles;
    std::shared_ptr<ShapeDictionary> dObject2D;
    std::vector<Point> apPoints;
    std::shared_ptr<ShapeDictionary> dGO2D_CurveShape;
    Group2DPtr g2D_CurveLines2;
    Group2DPtr g2D_CurveLines3;
    Group2DPtr g2D_FadeShapes;
    Group2DPtr g2D_FadeG2D_Lines;
    Group2DPtr g2D_Polylines;
    Group2DPtr g2D_CurveLinesGeneral;
    std::string nameInstance;
    Group2DPtr g2D_VerticalLines;
    Group2DPtr g2D_HorizontalLines;
    Group2DPtr g2D_Ovals;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int64_t pixelColumn(double x) const;
    int64_t pixelRow(double y) const;
    void addSegment(Group2D& layer, double x1, double y1, double x2, double y2, Color color,
                    double opacity, double lineWidth);
    // The layer that a value names, or nullptr for values outside 0 .. 14.
    Group2DPtr* layerNamed(int64_t which);
    void paintLayers(QPainter& g);
    void paintExtras(QPainter& g);

    std::shared_ptr<QImage> backdrop_;
    // The rectangle of the last ColorBackground, replaced by the next one.
    std::weak_ptr<Object2D> backgroundRect_;
    bool pressClaimed_ = false;
};
