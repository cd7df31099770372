/*
 * Checks the PolylineG outputs: the desktop report of DiskPolylineProperties, the returned text of
 * PolylinePropertiesString, the group of G2D_Fill and the figure lines of FigureShapeAddLines. The
 * report keeps the stored derived data and prints kNotRecalculated while every extreme index lies
 * inside the nodes. An index past the last node makes it recalculate, print kRecalculated and
 * leave the refreshed data on the object. A negative index is a reported failure that writes no
 * file.
 */
#include <memory>

#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/FigureShape.h"
#include "platform/core/shapes/Group2D.h"
#include "polyline/PolylineTestSupport.h"

namespace {

const std::string kNotRecalculated =
    "I did not recalculate Ancillary Data. If this has not been done recently, things could be "
    "out of whack.\n";
const std::string kRecalculated =
    "To prevent crashing problems, I had to recalculate Ancillary Data. MaxMinXY data out of "
    "whack.\n"
    "In general, I do not want to update because when debugging like to show how things are at "
    "the time.\n";

}  // namespace

class ReportTest : public PolylineTest {
  protected:
    // Fails unless the desktop folder holds exactly the named file, and returns its text, or an
    // empty string otherwise.
    std::string onlyDesktopFile(const std::string& expectedName) {
        const auto files = listFolder(desktop());
        EXPECT_EQ(files, std::vector<std::string>{expectedName});
        return files.size() == 1 ? readFile(desktop() + "/" + files[0]) : "";
    }
};

// Without CalcAncillaryData every stored index is 0, inside the three nodes, so nothing is
// refreshed: each extreme shows node 0, the length is 0, and no segment rows follow.
TEST_F(ReportTest, UnrefreshedPolylineReportsNodeZeroAsEveryExtreme) {
    PolylineG p = make({{0, 0}, {3, 4}, {-12.5, 3}});
    p.DiskPolylineProperties("A title", "PolylineG");
    const std::string want =
        "250307_090504_123\n"
        "Properties of PolylineG\n"
        "A title\n" +
        kNotRecalculated +
        "MaxX_Index\t00\n"
        "MaxX_Point X_Y\t0.0000\t0.0000\n"
        "MaxY_Index\t00\n"
        "MaxY_Point X_Y\t0.0000\t0.0000\n"
        "MinX_Index\t00\n"
        "MinX_Point X_Y\t0.0000\t0.0000\n"
        "MinY_Index\t00\n"
        "MinY_Point X_Y\t0.0000\t0.0000\n"
        "\n"
        "Index\tX\tY\n"
        "0\t0.0000\t0.0000\n"
        "1\t3.0000\t4.0000\n"
        "2\t-12.5000\t3.0000\n"
        "\n"
        "PolylineG Len\t0.0000\n"
        "Index\tSegment Len\n";
    EXPECT_EQ(onlyDesktopFile("250307_090504_123PolylineG.txt"), want);
    EXPECT_TRUE(p.lenSeg.empty());
}

TEST_F(ReportTest, ExtremesPastTheLastNodeAreRefreshedFirst) {
    PolylineG p = make({{0, 0}, {3, 4}, {3, 10}});
    p.maxY_Index = 5;
    // The second argument names only the file; the heading still says PolylineG. maxY_Index 5 lies
    // past index 2, so lengths 5 and 6 (from (3,4) up to (3,10)) are recalculated, for a total of
    // 11.
    p.DiskPolylineProperties("", "PolyG_Eagle");
    const std::string want =
        "250307_090504_123\n"
        "Properties of PolylineG\n"
        "\n" +
        kRecalculated +
        "MaxX_Index\t01\n"
        "MaxX_Point X_Y\t3.0000\t4.0000\n"
        "MaxY_Index\t02\n"
        "MaxY_Point X_Y\t3.0000\t10.0000\n"
        "MinX_Index\t00\n"
        "MinX_Point X_Y\t0.0000\t0.0000\n"
        "MinY_Index\t00\n"
        "MinY_Point X_Y\t0.0000\t0.0000\n"
        "\n"
        "Index\tX\tY\n"
        "0\t0.0000\t0.0000\n"
        "1\t3.0000\t4.0000\n"
        "2\t3.0000\t10.0000\n"
        "\n"
        "PolylineG Len\t11.0000\n"
        "Index\tSegment Len\n"
        "0\t5.0000\n"
        "1\t6.0000\n";
    EXPECT_EQ(onlyDesktopFile("250307_090504_123PolyG_Eagle.txt"), want);
    EXPECT_EQ(p.maxY_Index, 2);  // the caller sees the refreshed data
    EXPECT_EQ(p.lenPolyline, 11);
}

TEST_F(ReportTest, AnEmptyPolylineGivesTheShortReport) {
    PolylineG p;
    // No nodes gives the short report with neither notice.
    p.DiskPolylineProperties("Empty", "PolylineG");
    EXPECT_EQ(onlyDesktopFile("250307_090504PolylineG.txt"),
              "250307_090504_123\nProperties of PolylineG\nEmpty\n"
              "There are no nodes currently in this PolylineG\n");
}

TEST_F(ReportTest, AnExtremeIndexBelowZeroIsAReportedFailureWithoutAFile) {
    PolylineG p = make({{0, 0}, {3, 4}});
    p.minX_Index = -1;
    p.DiskPolylineProperties("t", "PolylineG");
    EXPECT_TRUE(listFolder(desktop()).empty());
    EXPECT_TRUE(reportedFailure("DiskPolylineProperties"));
}

TEST_F(ReportTest, PropertiesStringListsTheNodes) {
    PolylineG p = make({{0, 0}, {-1.5, 2}, {1234567, 0.123456}});
    // Rows use four decimals with rounding (0.123456 becomes 0.1235), and the text goes only to
    // the return value, so no file is written.
    EXPECT_EQ(p.PolylinePropertiesString("T"),
              "250307_090504_123\tapNuckPolyG\tT\n"
              "Index\tX\tY\n"
              "0\t0.0000\t0.0000\n"
              "1\t-1.5000\t2.0000\n"
              "2\t1234567.0000\t0.1235\n");
    PolylineG empty;
    EXPECT_EQ(empty.PolylinePropertiesString(""),
              "250307_090504_123\tapNuckPolyG\t\nIndex\tX\tY\n");
    EXPECT_TRUE(listFolder(desktop()).empty());
}

TEST_F(ReportTest, G2DFillMakesOneLinePerSegmentInANewGroup) {
    PolylineG p = make({{0, 0}, {0.1, 2}, {3, 4}});
    p.G2D_Fill(Colors::Red, 3);
    ASSERT_NE(p.g2D_Nuck, nullptr);
    const auto first = p.g2D_Nuck;
    ASSERT_EQ(first->Count(), 2);
    auto line = std::dynamic_pointer_cast<CurveShape>(first->Item(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->X, 0);
    EXPECT_EQ(line->Y, 0);
    // The shape's coordinates stay doubles here, unlike the single-precision segments of
    // FigureShapeAddLines.
    EXPECT_EQ(line->X2, 0.1);  // the double, not a single-precision value
    EXPECT_EQ(line->Y2, 2);
    EXPECT_EQ(line->Order, 0);
    EXPECT_EQ(line->BorderColor, Colors::Red);
    EXPECT_EQ(line->BorderWidth, 3);

    // A second fill builds a new group in the new colour, and the first group keeps its two lines.
    p.G2D_Fill(Colors::Blue, 1);
    EXPECT_NE(p.g2D_Nuck, first);
    EXPECT_EQ(first->Count(), 2);
    ASSERT_EQ(p.g2D_Nuck->Count(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<CurveShape>(p.g2D_Nuck->Item(1))->BorderColor,
              Colors::Blue);

    PolylineG one = make({{1, 1}});
    // One node gives an empty group, not a null pointer.
    one.G2D_Fill(Colors::Red, 1);
    ASSERT_NE(one.g2D_Nuck, nullptr);
    EXPECT_EQ(one.g2D_Nuck->Count(), 0);
}

TEST_F(ReportTest, FigureShapeAddLinesAppendsOpenSinglePrecisionLines) {
    PolylineG p = make({{0, 0}, {0.1, 2}, {3, 4}});
    FigureShape figure;
    figure.AddLine(9, 9, 8, 8);
    // The segment already in the figure stays first, and the polyline's two lines follow it as
    // single-precision values.
    p.FigureShapeAddLines(&figure);
    ASSERT_EQ(figure.Count(), 3);
    const FigureSegment& s = figure.Segment(1);
    EXPECT_EQ(s.x1, 0.0f);
    EXPECT_EQ(s.x2, 0.1f);
    EXPECT_EQ(figure.Segment(2).x2, 3.0f);
    EXPECT_EQ(figure.Segment(2).y2, 4.0f);

    PolylineG one = make({{1, 1}});
    one.FigureShapeAddLines(nullptr);  // no line to append, so the missing figure goes unnoticed
    EXPECT_TRUE(svc().errorReports.empty());

    PolylineG empty;
    // A polyline without nodes is a reported failure and leaves the figure's three segments as
    // they were.
    empty.FigureShapeAddLines(&figure);
    EXPECT_EQ(figure.Count(), 3);
    EXPECT_TRUE(reportedFailure("FigureShapeAddLines"));
}
