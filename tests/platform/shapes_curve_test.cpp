/*
 * Paints CurveShape lines and curves and FigureShape outlines into a ShapeImage and checks pixels.
 * A CurveShape runs from (X, Y) to (X2, Y2), and Order 0 is straight, 1 quadratic and 2 cubic. Its
 * control points are offsets from the start, reached through ControlX and ControlY with indices 0
 * and 1, and the tested other orders draw the straight line. Rotation turns the curve about its
 * start point. A FigureShape stores line, quadratic and cubic pieces in single precision, relative
 * to its position, and joins them into one closed outline that it can fill and stroke.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/ShapeImage.h"
#include "platform/core/Exceptions.h"
#include "platform/core/shapes/Shapes.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// Builds a straight red line, 3 pixels wide, between two page points; the tests then change its
// order, controls or opacity.
std::shared_ptr<CurveShape> redLine(double x, double y, double x2, double y2) {
    auto line = std::make_shared<CurveShape>();
    line->X = x;
    line->Y = y;
    line->X2 = x2;
    line->Y2 = y2;
    line->BorderColor = Colors::Red;
    line->BorderWidth = 3;
    return line;
}

TEST(CurveShape, ANewCurveIsAStraightLineWithoutFill) {
    CurveShape curve;
    // A default curve is straight, unfilled, fully bordered and unscaled, with both control
    // offsets at zero.
    EXPECT_EQ(curve.Order, 0);
    EXPECT_EQ(curve.FillOpacity, 0);
    EXPECT_EQ(curve.BorderOpacity, 100);
    EXPECT_EQ(curve.Scale, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(curve.ControlX(i), 0);
        EXPECT_EQ(curve.ControlY(i), 0);
    }
}

TEST(CurveShape, ALineRunsFromItsPositionToItsEndPoint) {
    ShapeImage img;
    // The 3-pixel stroke covers about y 49..51, so 5 pixels above or below is white; the line
    // stops before x = 100.
    img.paint(*redLine(10, 50, 90, 50));
    EXPECT_EQ(img.at(10, 50), kRed);
    EXPECT_EQ(img.at(50, 50), kRed);
    EXPECT_EQ(img.at(89, 50), kRed);
    EXPECT_TRUE(img.isWhite(50, 45));
    EXPECT_TRUE(img.isWhite(50, 55));
    EXPECT_TRUE(img.isWhite(100, 50));
}

TEST(CurveShape, ADiagonalLineCoversItsMiddle) {
    ShapeImage img;
    // The middle of the segment from (20, 180) to (180, 20) is (100, 100), while the two other
    // corners of that square lie off the line.
    img.paint(*redLine(20, 180, 180, 20));
    EXPECT_EQ(img.at(100, 100), kRed);
    EXPECT_TRUE(img.isWhite(20, 20));
    EXPECT_TRUE(img.isWhite(180, 180));
}

TEST(CurveShape, BorderOpacityZeroLeavesTheBackground) {
    auto line = redLine(10, 50, 90, 50);
    line->BorderOpacity = 0;
    ShapeImage img;
    img.paint(*line);
    EXPECT_TRUE(img.inked().isEmpty());
}

TEST(CurveShape, RotationTurnsAboutTheStartPoint) {
    // A line drawn from (100, 100) with its end at (160, 100), rotated a quarter turn clockwise,
    // points straight down.
    auto line = redLine(100, 100, 160, 100);
    // A clockwise quarter turn maps the end offset (60, 0) to (0, 60), so the line ends at (100,
    // 160) and passes (100, 140).
    line->Rotation = std::numbers::pi / 2;
    ShapeImage img;
    img.paint(*line);
    EXPECT_EQ(img.at(100, 140), kRed);
    EXPECT_TRUE(img.isWhite(140, 100));
}

TEST(CurveShape, QuadraticCurveBendsTowardItsControlOffset) {
    // Start (20, 100), end (180, 100), control point 0 at (+80, -80) from the start: the curve's
    // middle lies at (100, 60).
    auto curve = redLine(20, 100, 180, 100);
    curve->Order = 1;
    // The control point lies at (20 + 80, 100 - 80) = (100, 20). A quadratic's midpoint is a
    // quarter of each end plus half the control: x = 5 + 50 + 45 = 100 and y = 25 + 10 + 25 = 60.
    curve->ControlX(0) = 80;
    curve->ControlY(0) = -80;
    ShapeImage img;
    img.paint(*curve);
    EXPECT_EQ(img.at(100, 60), kRed);
    EXPECT_TRUE(img.isWhite(100, 100));  // not the chord
    EXPECT_TRUE(img.isWhite(100, 20));   // not through the control point
}

TEST(CurveShape, CubicCurveUsesBothControlOffsets) {
    // Control offsets (40, -80) and (120, -80): the middle of the curve is at (100, 40).
    auto curve = redLine(20, 100, 180, 100);
    curve->Order = 2;
    // The controls lie at (60, 20) and (140, 20). A cubic's midpoint weights the ends by 1/8 and
    // the controls by 3/8: x = 2.5 + 22.5 + 52.5 + 22.5 = 100 and y = 12.5 + 7.5 + 7.5 + 12.5 =
    // 40.
    curve->ControlX(0) = 40;
    curve->ControlY(0) = -80;
    curve->ControlX(1) = 120;
    curve->ControlY(1) = -80;
    ShapeImage img;
    img.paint(*curve);
    EXPECT_EQ(img.at(100, 40), kRed);
    EXPECT_TRUE(img.isWhite(100, 70));
    EXPECT_TRUE(img.isWhite(100, 100));

    // With a fill, the area between the curve and its chord is filled.
    curve->FillColor = Colors::Green;
    curve->FillOpacity = 100;
    ShapeImage filled;
    filled.paint(*curve);
    // (100, 70) lies between the chord at y = 100 and the curve's middle at y = 40, so it is
    // green; (100, 110) lies below the chord.
    EXPECT_EQ(filled.at(100, 70), kGreen);
    EXPECT_TRUE(filled.isWhite(100, 110));
}

TEST(CurveShape, AStraightLineIgnoresItsFill) {
    auto line = redLine(10, 50, 90, 50);
    // An Order 0 line has no area, so its fill is ignored and the ink is only the 3-pixel-high red
    // stroke.
    line->FillOpacity = 100;
    line->FillColor = Colors::Green;
    ShapeImage img;
    img.paint(*line);
    EXPECT_EQ(img.at(50, 50), kRed);
    EXPECT_EQ(img.inked().height(), 3);
}

TEST(CurveShape, OtherOrdersDrawTheStraightLine) {
    for (int64_t order : {-1, 3, 7}) {
        auto curve = redLine(20, 100, 180, 100);
        curve->Order = order;
        // Only control 0's Y is set, which a quadratic would bend toward; for orders -1, 3 and 7
        // the stroke stays on the chord, 3 pixels high.
        curve->ControlY(0) = -80;
        ShapeImage img;
        img.paint(*curve);
        EXPECT_EQ(img.at(100, 100), kRed) << order;
        EXPECT_EQ(img.inked().height(), 3) << order;
    }
}

TEST(CurveShape, ControlPointsOutsideZeroAndOneRaise) {
    CurveShape curve;
    // Indices outside 0..1 raise from both the writable and the const accessor. The writable one
    // returns a reference, so a value assigned through it is read back through the const view.
    const CurveShape& view = curve;
    for (int64_t i : {-1, 2, 100}) {
        EXPECT_THROW(curve.ControlX(i), OutOfBoundsException) << i;
        EXPECT_THROW(curve.ControlY(i), OutOfBoundsException) << i;
        EXPECT_THROW(view.ControlX(i), OutOfBoundsException) << i;
    }
    curve.ControlX(1) = 7.5;
    EXPECT_EQ(view.ControlX(1), 7.5);
}

// A right triangle with its right angle at the figure's origin, legs of 40 pixels.
std::shared_ptr<FigureShape> greenTriangle(double x, double y) {
    auto figure = std::make_shared<FigureShape>();
    figure->X = x;
    figure->Y = y;
    // Only the top leg and the hypotenuse are added; the third side, from (0, 40) back to (0, 0),
    // comes from closing the outline.
    figure->AddLine(0, 0, 40, 0);
    figure->AddLine(40, 0, 0, 40);
    figure->FillColor = Colors::Green;
    figure->BorderOpacity = 0;
    return figure;
}

TEST(FigureShape, PiecesAreRelativeToThePositionAndTheOutlineCloses) {
    ShapeImage img;
    img.paint(*greenTriangle(50, 50));
    EXPECT_EQ(img.at(60, 60), kGreen);  // inside; reached only through the closing side
    EXPECT_TRUE(img.isWhite(85, 85));   // beyond the hypotenuse
    EXPECT_TRUE(img.isWhite(20, 20));   // the pieces' own coordinates are not the page's
    // Shifted by the position (50, 50), the 40-pixel legs give the box (50, 50, 40, 40).
    EXPECT_EQ(img.inked(), QRect(50, 50, 40, 40));
}

TEST(FigureShape, BorderRunsAlongTheClosingSide) {
    auto figure = greenTriangle(50, 50);
    figure->FillOpacity = 0;
    figure->BorderOpacity = 100;
    figure->BorderColor = Colors::Red;
    figure->BorderWidth = 3;
    ShapeImage img;
    img.paint(*figure);
    EXPECT_EQ(img.at(50, 70), kRed);   // the closing side from (0, 40) back to (0, 0)
    EXPECT_TRUE(img.isWhite(60, 60));  // not filled
}

TEST(FigureShape, KeepsPiecesInSinglePrecision) {
    FigureShape figure;
    // Neither 0.1 nor 1e10 / 3 is exact in float, so a stored coordinate equals the float cast of
    // its argument and differs from the double.
    figure.AddLine(0.1, 0.2, 1e10 / 3, -0.3);
    figure.AddQuad(1, 2, 3, 4, 5, 6);
    figure.AddCurve(1, 2, 3, 4, 5, 6, 7, 8);
    ASSERT_EQ(figure.Count(), 3);
    const FigureSegment& line = figure.Segment(0);
    EXPECT_EQ(line.order, 0);
    EXPECT_EQ(line.x1, 0.1f);
    EXPECT_NE(static_cast<double>(line.x1), 0.1);
    EXPECT_EQ(line.x2, static_cast<float>(1e10 / 3));
    EXPECT_EQ(figure.Segment(1).order, 1);
    // Pieces take their ends first and their controls after, so AddQuad(1..6) stores 5 as control
    // X 0, and AddCurve(1..8) ends with the second control's Y, 8.
    EXPECT_EQ(figure.Segment(1).controlX[0], 5.0f);
    EXPECT_EQ(figure.Segment(2).order, 2);
    EXPECT_EQ(figure.Segment(2).controlY[1], 8.0f);
    // Segment indices run from 0 to Count() - 1, so 3 and -1 raise.
    EXPECT_THROW(figure.Segment(3), OutOfBoundsException);
    EXPECT_THROW(figure.Segment(-1), OutOfBoundsException);
}

TEST(FigureShape, DisjointPiecesAreJoinedAndEmptyFiguresDrawNothing) {
    // Two separate vertical pieces make a rectangle once joined and closed.
    auto figure = std::make_shared<FigureShape>();
    // The gaps from (20, 60) to (60, 60) and from (60, 20) back to (20, 20) are closed by joining,
    // which gives the square from 20 to 60 with its centre (40, 40) filled.
    figure->AddLine(20, 20, 20, 60);
    figure->AddLine(60, 60, 60, 20);
    figure->FillColor = Colors::Green;
    figure->BorderOpacity = 0;
    ShapeImage img;
    img.paint(*figure);
    EXPECT_EQ(img.at(40, 40), kGreen);

    ShapeImage empty;
    // A figure with no pieces inks nothing.
    empty.paint(FigureShape());
    EXPECT_TRUE(empty.inked().isEmpty());
}

TEST(FigureShape, CurvedPiecesBendTheOutline) {
    auto figure = std::make_shared<FigureShape>();
    // The arguments are start, end and the absolute control (100, 20); the midpoint's y is 25 + 10
    // + 25 = 60, so y = 70 lies inside the closed region and y = 50 above it.
    figure->AddQuad(20, 100, 180, 100, 100, 20);  // apex of the curve at (100, 60)
    figure->FillColor = Colors::Green;
    figure->BorderOpacity = 0;
    ShapeImage img;
    img.paint(*figure);
    EXPECT_EQ(img.at(100, 70), kGreen);
    EXPECT_TRUE(img.isWhite(100, 50));
}

}  // namespace
