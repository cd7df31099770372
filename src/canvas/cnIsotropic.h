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

#include "canvas/BezSeg.h"
#include "canvas/DotMobile.h"
#include "canvas/OneLine.h"
#include "platform/core/Color.h"
#include "platform/core/OrderedDict.h"
#include "platform/core/Picture.h"
#include "platform/core/Point.h"
#include "platform/core/Value.h"
#include "platform/core/shapes/Group2D.h"
#include "platform/core/shapes/Object2D.h"

class CurveShape;
class Dou2Array;
class FigureShape;
class PolylineG;
class PolylinePix;
class QPainter;
struct ShapeStyle;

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

    // --- Point conversions (world to pixel: the mapping above; nothing is drawn) ---
    Point PixelPtFromWorldPt(const Point& pWorld);
    Point PointPixelFromPointWorld(const Point& pWorld);
    // One new pixel point per world point, at the same index; the flag changes nothing.
    std::vector<Point> PointsPixFromPointsWorld(const std::vector<Point>& apWorld, bool bFromLast);
    // The world point of a pixel, by the exact inverse of the mapping, into pixelToX and
    // pixelToY. Without a mapping (scale 0) both become non-finite.
    void PixelToXY(int64_t xPix, int64_t yPix);
    // Deprecated whole-number forms of xWorldFromX and yWorldFromY: the world value rounded to
    // the nearest whole number; 0 without a mapping.
    int64_t xrw_F_xpix(int64_t xPix);
    int64_t yrw_F_ypix(int64_t yPix);

    // --- Straight segments (world ends; style: border opacity, colour, width) ---
    // One segment into g2D_StraightLines.
    void DrawStraightLine(double xStart, double yStart, double xEnd, double yEnd, double opacity,
                          Color color, double width);
    void DrawStraightLine(const Point& pStart, const Point& pEnd, double opacity, Color color,
                          double width);
    // One vertical segment in pixels, lengthPix down (or up) from (xPix, yPix), stored in
    // dObject2D under the name in place of any shape there.
    void VerticalMarker(const std::string& name, int64_t xPix, int64_t yPix, int64_t lengthPix,
                        bool isDownward, double opacity, Color color, double width);
    // Deprecated forms: one segment into g2D_Draw; one into the line under construction; a
    // group of the segment and its reflection about world y = 0 (XM) or its mirror image about
    // world x = 0 (YM) into g2D_Draw; a group of one segment per pair of consecutive nodes
    // (world coordinates) into g2D_Draw.
    void DrawRealLine__(double xStart, double yStart, double xEnd, double yEnd, double opacity,
                        Color color, double width);
    void DrawRealLineXM__(double xStart, double yStart, double xEnd, double yEnd, double opacity,
                          Color color, double width);
    void DrawRealLine(double xStart, double yStart, double xEnd, double yEnd, double opacity,
                      Color color, double width);
    void DrawPolyline(const std::shared_ptr<PolylinePix>& pyPix, double opacity, Color color,
                      double width);
    void DrawRealLineYM__(double xStart, double yStart, double xEnd, double yEnd, double opacity,
                          Color color, double width);

    // --- Ovals and rectangles (centre and size in world units unless named pixels; with
    // isCorner the given point is the lower-right corner of the bounding box). Style: border
    // opacity, colour, width, fill opacity, colour. All into g2D_Draw but DrawRectangleCorners.
    void DrawCircleCenterRadius(double xCenter, double yCenter, double radius, bool isCorner,
                                double borderOpacity, Color borderColor, double borderWidth,
                                double fillOpacity, Color fillColor);
    void DrawSquareCenterSide(double xCenter, double yCenter, double side, bool isCorner,
                              double borderOpacity, Color borderColor, double borderWidth,
                              double fillOpacity, Color fillColor);
    // The circle and its mirror image about world x = 0.
    void DrawCircleCenterRadiusYM(double xCenter, double yCenter, double radius, bool isCorner,
                                  double borderOpacity, Color borderColor, double borderWidth,
                                  double fillOpacity, Color fillColor);
    // The band from world y = 0 down to the control's bottom edge, across its whole width.
    void DrawWaterRect(Color fillColor, double fillOpacity);
    void DrawRectangleCenterWthHt(double xCenter, double yCenter, double width, double height,
                                  bool isCorner, double borderOpacity, Color borderColor,
                                  double borderWidth, double fillOpacity, Color fillColor);
    // The half of the circle below its centre on screen.
    void DrawDownHemiCircleCenterRadius(double xCenter, double yCenter, double radius,
                                        double borderOpacity, Color borderColor, double borderWidth,
                                        double fillOpacity, Color fillColor);
    // A circle at a world point, sized in pixels: 2 × radius rounded, plus one.
    void DrawCirclePixelAtLocation(double xCenter, double yCenter, double radiusPix,
                                   double borderOpacity, Color borderColor, int64_t borderWidth,
                                   double fillOpacity, Color fillColor);
    // A dot at a world point, 2 × radius pixels wide.
    void DrawDot(double xCenter, double yCenter, int64_t radiusPix, int64_t borderOpacity,
                 Color borderColor, int64_t borderWidth, int64_t fillOpacity, Color fillColor);
    // A rectangle between two pixel corners, into g2D_Rectangles.
    void DrawRectangleCorners(double xPix1, double yPix1, double xPix2, double yPix2,
                              double borderOpacity, Color borderColor, double borderWidth,
                              double fillOpacity, Color fillColor);

    // --- Polygon figures (world corners, into g2D_Draw) and fills (into the picture) ---
    // The figure closes itself from the last corner back to the first. The position moves the
    // whole figure by that many pixels; (0, 0) leaves it on the mapped corners.
    void DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                      double borderOpacity, Color borderColor, double borderWidth,
                      double fillOpacity, Color fillColor, double xPosition, double yPosition);
    // nodes: x0, y0, x1, y1 ... (three corners or more); anything else is refused with a message.
    void DrawPolygon(const std::vector<double>& nodes, double borderOpacity, Color borderColor,
                     double borderWidth, double fillOpacity, Color fillColor, double xPosition,
                     double yPosition);
    void Draw4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double borderOpacity, Color borderColor,
                         double borderWidth, double fillOpacity, Color fillColor, double xPosition,
                         double yPosition);
    // Fills the closed outline through the world corners into myPict in one colour. The
    // picture's drawing colour is the same afterwards; fewer than three corners paint nothing.
    void DrawFillPoly(const Dou2Array& points, Color fillColor);
    void DrawFillPoly(const std::vector<Point>& points, Color fillColor);

    // --- Outlines of the paired array D2A (column 1 world x, column 2 world y, row order) ---
    // Open outlines: into g2D_CurveLines1 (DrawD2A) or g2D_Draw; the mirror image is about
    // world x = 0, the reflection about world y = 0. OnlyMirror keeps the default border;
    // AndReflection draws black, opaque and 1 wide.
    void DrawD2A(double opacity, Color color, double width);
    void DrawD2A_OnlyMirror();
    void DrawD2A_AndMirror(double opacity, Color color, double width);
    void DrawD2A_AndReflection();
    // Closed figures filled opaque white with a black border, into g2D_Draw; AndMirror runs out
    // along the outline and back along its mirror image. An empty array draws nothing.
    void DrawD2A_Opaque();
    void DrawD2A_OnlyMirrorOpaque();
    void DrawD2A_AndMirrorOpaque();

    // --- Text (into g2D_Draw) ---
    // Horizontal alignment 0, 2 or 4 (else 2), vertical 1, 3 or 5 (else 3).
    void DrawText(const std::string& sText, double xWorld, double yWorld,
                  const std::string& sFontName, double fontSize, int64_t iAlignH, int64_t iAlignV,
                  double fillOpacity, Color fillColor, bool bBold, bool bItalic, bool bUnderline);
    // At pixel (5, 5), aligned to its start and top.
    void DrawTextLeftUpperCorner(const std::string& sText, const std::string& sFontName,
                                 double fontSize, double fillOpacity, Color fillColor, bool bBold,
                                 bool bItalic, bool bUnderline);

    // --- Backing picture and raster marks ---
    // Small pictures of their own, centred on a world point, appended to g2D_Draw; their size
    // in pixels does not follow the scale.
    void DrawDot3Pixel(double x, double y, Color markColor);
    void DrawSquareNine(double x, double y, Color markColor);
    void DrawStar(double x, double y, Color markColor);
    // Diameter 1, 3, 5, 7 or 9; anything else is refused with a message.
    void DrawDotSmallSize(double x, double y, int64_t diameter, Color markColor);
    // A new transparent myPict of the control's size; the backdrop keeps its picture.
    void ErasePictureReadyToDraw();
    // The same, and the new picture becomes the backdrop.
    void SizeAdjustPict();
    // New empty layers, dictionaries, line under construction and Bezier path, as the
    // constructor makes them; the arrays, picture, mapping and background stay.
    void ClearAllVectorDrawings();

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
    // One more rectangle of the control's size in g2D_Draw, over what that layer holds, white
    // (255) or light grey (250).
    void WhiteBackground(double fillOpacity);
    void LightGrayBackground(double fillOpacity);
    // One child group in g2D_Polylines holding one straight segment per pair of consecutive
    // nodes. With the world flag, node coordinates are cut toward zero to whole world units and
    // mapped; without it they are pixels. Note: opacity before colour.
    void PolylineAdd(const std::shared_ptr<PolylineG>& polyline, bool world, double opacity,
                     Color color, double lineWidth);
    // Moves the line under construction into g2D_Polylines and starts a new, empty one.
    void LineUnderContructionTo_Poly();

    // --- The line under construction (never painted; handed over whole) ---
    // One straight segment: world ends, pixel ends as they are, or points (world when isWorld).
    void AddLineSeg_LUC(double xStart, double yStart, double xEnd, double yEnd, double opacity,
                        Color color, double width);
    void AddLineSeg_LUC(int64_t xStart, int64_t yStart, int64_t xEnd, int64_t yEnd, double opacity,
                        Color color, double width);
    void AddLineSeg_LUC(const Point& pStart, const Point& pEnd, bool isWorld, double opacity,
                        Color color, double width);
    // One cubic curve through the segment's world points (its pixel copies are not used).
    void AddBezSeg_LUC(const std::shared_ptr<BezSeg>& segment, double opacity, Color color,
                       double width);
    // Hands the line to g2D_CurveLines1, 2 or 3 (another number drops it with a message) and
    // starts a new, empty one.
    void LineUnderConstructAdd(int64_t layerNumber);
    // Stores the line under the name in dGO2D_CurveShape and starts a new, empty one.
    void LineUnderContructionTo_dGO2D(const std::string& name);

    // --- Bezier segments ---
    // Refreshes the pixel copies of every record in aBS from its world points.
    void UpdateBezSegPix();
    // Writes the geometry of one cubic segment into the caller's curve (control points as
    // offsets from the start); the first also gives it the construction style (green, 80 %,
    // 1 wide, no fill). Nothing is added anywhere.
    void CurveShapeCubicBezier(const std::shared_ptr<CurveShape>& curve, const Point& node1,
                               const Point& node2, const Point& cp1, const Point& cp2);
    void BezierCurveShapeCubic(const std::shared_ptr<CurveShape>& curve, const Point& node1,
                               const Point& node2, const Point& cp1, const Point& cp2);

    // --- Draggable dots (records in aDM, one oval each at the same index of g2D_DotM) ---
    // The no-change value of a move: that coordinate stays.
    static constexpr int64_t kNoChange = -99987;
    void SyncDM_g2D_DM();
    // The dot's shape at the end of g2D_DotM; aDM is the caller's to extend.
    void AddDM_g2D_DM(const std::shared_ptr<DotMobile>& dot);
    void PositionRealModifyDM(int64_t index, double x, double y);
    void PositionPixModifyDM(int64_t index, int64_t px, int64_t py);
    // The dot under the pixel, the one with the nearest centre where dots overlap (the lower
    // index on a tie); -1 for none, and after a reported failure.
    int64_t DotHit(int64_t px, int64_t py);
    // One line per dot (rsXY_PixReal), each ending in a line feed.
    std::string rsDotData();

    // --- Named shapes (dObject2D) ---
    // Writes or reads one property of the named shape, chosen by its name as text.
    void SetDictObject2D_Property(const Value& key, const std::string& property, double value,
                                  Color color);
    Value GetDictObject2D_Property(const Value& key, const std::string& property);
    // A copy of a named arc, oval or curve, in one colour at one opacity (clamped to 0 .. 100),
    // into g2D_FadeShapes.
    void Clone_dObj2D_ToFadeShape(const std::string& key, double opacity, Color color);
    void ClearDictionaryObject2D();

    // --- Point arrays and named curve groups (dGO2D_CurveShape) ---
    // apPoints becomes n + 1 new points at (0, 0).
    void Resize_apPoints(int64_t n);
    // The polyline through apPoints, as one group into g2D_CurveLines1 or under a name.
    void Draw_apPoints(double opacity, Color color, double width);
    void AddToDictionary_apPoints(const std::string& name, double opacity, Color color,
                                  double width);
    void AddPointArrayToDictionary(const std::shared_ptr<const std::vector<Point>>& pointArray,
                                   const std::string& name, double opacity, Color color,
                                   double width);
    // A recoloured copy of the named group into g2D_FadeG2D_Lines; the named group keeps its
    // colours.
    void Clone_dGO2D_ToFade(const std::string& name, Color color, double opacity);
    // Not to be used (it says so on every call): restyles the named group's shapes and shows
    // them again, shared, in a new group of g2D_CurveLines1.
    void DictAllCurveCopyTo_g2DAllCurve(const std::string& name, double opacity, Color color,
                                        double width);

    // --- Clearing and restarting ---
    // Lets go of every layer, dictionary, picture and path, empties the arrays and zeroes the
    // numbers; only nameInstance stays. Nothing may draw on the canvas until StartOver.
    void NilAll();
    // Runs the opening code again, between two system-log lines.
    void StartOver();

    // --- Layers ---
    // Empties the selected layer (or the twelve of AllShapeLayers) by putting a new group in
    // its place. A missing layer stays missing; other values do nothing.
    void ClearGroup2D(enGroup2D_Property which);

    // --- Diagnostics ---
    // The whole state of the canvas as text, one section per property in a fixed order (the
    // control's name, position and size first, the mapping last), lines ending in a line feed,
    // fields separated by tabs; changes nothing. After a reported failure (a shape of the wrong
    // kind where a kind is required) an empty text, never a partial one.
    std::string DebugAll() const;

    // The system's default fill colour (the window background of the application's palette).
    static Color SystemFillColor();

    // The backdrop picture the control draws under everything (set at opening: myPict).
    const std::shared_ptr<Picture>& backdrop() const { return backdrop_; }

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
    std::shared_ptr<Picture> myPict;
    std::vector<std::shared_ptr<OneLine>> aOneLines;
    Group2DPtr lineUnderConstruction;
    Group2DPtr g2D_CurveLines1;
    Color backgroundColor = Colors::Black;
    std::shared_ptr<QPainterPath> gpBezier;
    Group2DPtr g2D_BezSeg;
    std::vector<std::shared_ptr<BezSeg>> aBS;
    Group2DPtr g2D_DotM;
    std::vector<std::shared_ptr<DotMobile>> aDM;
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
    // The mapped pixel point of a world point, whole numbers as doubles.
    Point pixelPoint(const Point& world) const;
    void addSegment(Group2D& layer, double x1, double y1, double x2, double y2, Color color,
                    double opacity, double lineWidth);
    // A segment between two world points, mapped, appended to the layer.
    void addWorldSegment(Group2D& layer, const Point& start, const Point& end, double opacity,
                         Color color, double width);
    // The same as the whole of a method, its failures reported in the method's name.
    void drawWorldSegment(std::string_view method, const Group2DPtr& destination,
                          const Point& start, const Point& end, double opacity, Color color,
                          double width);
    // The segment and its image under `image` as one group into g2D_Draw.
    void drawWorldSegmentPair(std::string_view method, const Point& start, const Point& end,
                              Point (*image)(const Point&), double opacity, Color color,
                              double width);
    // A new group of the segments between consecutive world points (none for fewer than two).
    Group2DPtr worldPolylineGroup(const std::vector<Point>& points, double opacity, Color color,
                                  double width);
    // The fifteen layers in the order the constructor makes them.
    std::array<Group2DPtr*, 15> layersInMakingOrder();
    // Puts new empty layers, dictionaries, line under construction and path in place.
    void replaceVectorState();
    std::shared_ptr<Object2D> newBackgroundRect(Color color, double opacity) const;
    // Hands the line under construction to the layer and starts a new one.
    void handOverLine(Group2D& layer);
    // A figure through the pixel corners, with the style and the position, into g2D_Draw.
    void addFigure(const std::vector<Point>& pixelCorners, const ShapeStyle& style,
                   double xPosition, double yPosition);
    void fillWorldOutline(const std::vector<Point>& worldCorners, Color fillColor);
    // The rows of D2A as world points; mismatched columns raise InvalidArgumentException.
    std::vector<Point> d2aWorldPoints() const;
    void addRasterMark(double x, double y, const QImage& mark);
    void writeCubic(CurveShape& curve, const Point& node1, const Point& node2, const Point& cp1,
                    const Point& cp2);
    // The record and the shape of dot `index` for a move, or false (after the message naming
    // the method) for an index outside aDM. A missing shape raises before anything moves.
    bool dotToMove(int64_t index, std::string_view method, DotMobile*& dot, Object2D*& shape);
    // The layer that a value names, or nullptr for values outside 0 .. 14.
    Group2DPtr* layerNamed(int64_t which);
    void paintLayers(QPainter& g);
    void paintExtras(QPainter& g);

    std::shared_ptr<Picture> backdrop_;
    // The rectangle of the last ColorBackground, replaced by the next one.
    std::weak_ptr<Object2D> backgroundRect_;
    bool pressClaimed_ = false;
};
