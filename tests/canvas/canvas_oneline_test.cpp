/*
 * Tests OneLine, which keeps a line's opacity, colour and width alongside a Group2D of member
 * shapes. A colour change is pushed down to every member's border, while opacity and width are set
 * on the group itself. DebugProperties dumps the fields in name order, with one tabular block per
 * curve member. A non-curve member or a missing group is reported through the test service instead
 * of escaping the test.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "diagnostics/ColorTools.h"

namespace {

// Shape colours in the dump are written with this AppleSimple description, so the expected text is
// built with the same call.
std::string described(const Color& c) {
    return ColorTools::GetNameRGB_DescString(c, ColorTools::ColorCollection::AppleSimple);
}

// Only position and colours are set; every other column in the dump comes from a new CurveShape's
// defaults.
std::shared_ptr<CurveShape> curve(double x, double y, double x2, double y2, Color border,
                                  Color fill) {
    auto s = std::make_shared<CurveShape>();
    s->X = x;
    s->Y = y;
    s->X2 = x2;
    s->Y2 = y2;
    s->BorderColor = border;
    s->FillColor = fill;
    return s;
}

class OneLineTest : public CanvasTest {};

TEST_F(OneLineTest, ANewLineHoldsItsStyleAndAnEmptyGroup) {
    OneLine line(80, Colors::Red, 2);
    EXPECT_EQ(line.opac, 80);
    EXPECT_EQ(line.colo, Colors::Red);
    EXPECT_EQ(line.wth, 2);
    ASSERT_NE(line.g2D_CrvShp, nullptr);
    EXPECT_EQ(line.g2D_CrvShp->Count(), 0);
    EXPECT_EQ(line.DebugProperties(),
              "colo:Color\t&h00FF0000\ng2D_CrvShp:Group2D\n\nopac:Integer\t80\nwth:Integer\t2");
}

TEST_F(OneLineTest, ColourChangesReachEveryMemberOnlyWhenTheColourDiffers) {
    OneLine line(80, Colors::Red, 2);
    line.g2D_CrvShp->Add(curve(0, 0, 1, 1, Colors::Blue, Colors::Green));
    line.g2D_CrvShp->Add(block(5, 5, 2, Colors::Green));  // any kind of shape
    // Red is already the line's colour, so no member is touched and the curve keeps its blue
    // border.
    line.ChangeColor(Colors::Red);
    EXPECT_EQ(line.g2D_CrvShp->Item(0)->BorderColor, Colors::Blue);

    // A difference in alpha alone still counts as a change and reaches every member.
    const Color redSeeThrough(255, 0, 0, 128);  // differs in alpha alone
    line.ChangeColor(redSeeThrough);
    EXPECT_EQ(line.colo, redSeeThrough);
    for (int64_t i = 0; i < 2; ++i) {
        EXPECT_EQ(line.g2D_CrvShp->Item(i)->BorderColor, redSeeThrough);
        // ChangeColor rewrites borders only; fills stay as they were added.
        EXPECT_EQ(line.g2D_CrvShp->Item(i)->FillColor, Colors::Green);
    }
}

TEST_F(OneLineTest, OpacityAndWidthGoToTheGroupItself) {
    OneLine line(80, Colors::Red, 2);
    line.g2D_CrvShp->Add(curve(0, 0, 1, 1, Colors::Blue, Colors::Green));
    // These repeat the constructor's values, and the group still holds a fresh Group2D's defaults,
    // so neither the constructor nor an unchanged value reaches the group.
    line.ChangeOpacity(80);
    line.ChangeWidth(2);
    EXPECT_EQ(line.g2D_CrvShp->BorderOpacity, Group2D().BorderOpacity);
    EXPECT_EQ(line.g2D_CrvShp->BorderWidth, Group2D().BorderWidth);
    line.ChangeOpacity(30);
    line.ChangeWidth(5);
    EXPECT_EQ(line.opac, 30);
    EXPECT_EQ(line.wth, 5);
    EXPECT_EQ(line.g2D_CrvShp->BorderOpacity, 30);
    EXPECT_EQ(line.g2D_CrvShp->BorderWidth, 5);
    // The members keep their own defaults; the group's opacity and width are not copied down.
    EXPECT_EQ(line.g2D_CrvShp->Item(0)->BorderOpacity, CurveShape().BorderOpacity);
    EXPECT_EQ(line.g2D_CrvShp->Item(0)->BorderWidth, CurveShape().BorderWidth);
}

TEST_F(OneLineTest, TheDumpHasOneBlockPerCurveInOrder) {
    OneLine line(100, Colors::Blue, 1);
    line.g2D_CrvShp->Add(curve(1, 2, 3, 4, Colors::Red, Colors::Black));
    line.g2D_CrvShp->Add(curve(5.5, 6, -7, 8, Colors::Green, Colors::White));
    const std::string header =
        "BorderColor\tBorderOpacity\tBorderWidth\tFillColor\tFillOpacity\tRotation\tScale\t"
        "Segments (0 = Sensible)\tX\tX2\tY\tY2";
    // Columns run in name order, so curve(1, 2, 3, 4) prints X, X2, Y, Y2 as 1, 3, 2, 4; the
    // columns between come from CurveShape defaults.
    const std::string expected =
        "colo:Color\t&h000000FF\ng2D_CrvShp:Group2D\n"
        "INDEX\t000\tCurveShape\n" +
        header + "\n" + described(Colors::Red) + "\t100\t1\t" + described(Colors::Black) +
        "\t0\t0\t1\t0\t1\t3\t2\t4\n"
        "INDEX\t001\tCurveShape\n" +
        header + "\n" + described(Colors::Green) + "\t100\t1\t" + described(Colors::White) +
        "\t0\t0\t1\t0\t5.5\t-7\t6\t8\n"
        "opac:Integer\t100\nwth:Integer\t1";
    EXPECT_EQ(line.DebugProperties(), expected);
}

TEST_F(OneLineTest, ADumpOfANonCurveOrAMissingGroupIsEmpty) {
    OneLine line(100, Colors::Blue, 1);
    line.g2D_CrvShp->Add(block(1, 1, 1, Colors::Red));
    // A single non-curve member makes the whole dump empty rather than partial.
    EXPECT_EQ(line.DebugProperties(), "");
    EXPECT_TRUE(
        reportedOnce("OneLine.DebugProperties\n\nCLASS: OneLine\nMETHOD: "
                     "DebugProperties"));
    EXPECT_NE(svc().errorReports[0].find("TypeMismatchException"), std::string::npos);

    svc().errorReports.clear();
    line.g2D_CrvShp = nullptr;
    // The width is stored before the missing group fails, so wth still reads 9 despite the report.
    line.ChangeWidth(9);
    EXPECT_EQ(line.wth, 9);
    EXPECT_TRUE(reportedOnce("OneLine.ChangeWidth\n\nCLASS: OneLine\nMETHOD: ChangeWidth"));
}

}  // namespace
