/*
 * Checks two outputs of a pixel polyline. G2D_Fill builds a fresh group with one CurveShape for
 * each pair of consecutive nodes. DiskPolylineProperties writes a single text report into the
 * desktop folder. Whether the report first recalculates the derived data depends on the stored
 * extreme indices: one past the last node triggers the refresh and its notice, indices inside the
 * nodes let stale lengths through, and a negative index with nodes present is a reported failure
 * that writes no file.
 */
#include "platform/core/shapes/CurveShape.h"
#include "platform/core/shapes/Group2D.h"
#include "platform/core/shapes/ShapeCast.h"
#include "polyline/PolylinePixTestSupport.h"

// The shape group and the property report of a pixel polyline.

namespace {

// Notice the report prints after the title when it had to recalculate the derived data before
// writing.
const std::string kRefreshed =
    "To prevent crashing problems, I had to recalculate Ancillary Data. MaxMinXY data out of "
    "whack.\n"
    "In general, I do not want to update because when debugging like to show how things are at "
    "the time.\n";
// The one file name every report in these tests is expected to get.
const std::string kFileName = "250307_090504PolylinePix.txt";

}  // namespace

class PixOutputTest : public PixTest {
  protected:
    // Fails the test unless the desktop folder holds exactly that one file, and returns an empty
    // string otherwise so the caller's comparison fails instead of reading some other file.
    std::string onlyReport() {
        const auto files = listFolder(desktop());
        EXPECT_EQ(files, std::vector<std::string>{kFileName});
        return files.size() == 1 ? readFile(desktop() + "/" + files[0]) : "";
    }
};

TEST_F(PixOutputTest, G2D_FillDrawsOneLinePerSegment) {
    const Color c = Color::fromHex(0x00123456);
    // The repeated last node is not skipped: four nodes give three segments, the last of zero
    // length.
    PolylinePix p = pix({{0, 0}, {10, 0}, {10, 5}, {10, 5}});
    p.G2D_Fill(c, 2);
    ASSERT_NE(p.g2D_Nuck, nullptr);
    ASSERT_EQ(p.g2D_Nuck->Count(), 3);
    struct Line {
        double x, y, x2, y2;
    };
    const std::vector<Line> want = {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 10, 5}};
    for (int64_t i = 0; i < 3; ++i) {
        const auto shape = p.g2D_Nuck->Item(i);
        ASSERT_EQ(shape->typeName(), CurveShape::kTypeName);
        const auto& line = static_cast<const CurveShape&>(*shape);
        const Line& w = want[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.X, w.x);
        EXPECT_EQ(line.Y, w.y);
        EXPECT_EQ(line.X2, w.x2);
        EXPECT_EQ(line.Y2, w.y2);
        EXPECT_EQ(line.Order, 0);
        EXPECT_EQ(line.BorderColor, c);
        EXPECT_EQ(line.BorderWidth, 2.0);
    }

    const auto taken = p.g2D_Nuck;
    (*p.apNuck)[0] = {-1, -1};
    EXPECT_EQ(static_cast<const CurveShape&>(*taken->Item(0)).X, 0) << "coordinates copied";
    // Each fill swaps in a new group rather than clearing the old one, so a holder of the earlier
    // pointer keeps its three shapes.
    p.G2D_Fill(c, 1);
    EXPECT_NE(p.g2D_Nuck, taken);
    EXPECT_EQ(taken->Count(), 3) << "the earlier group keeps its shapes";
    p.G2D_Empty();
    EXPECT_EQ(p.g2D_Nuck->Count(), 0);

    // With no pair of nodes there are no lines, yet a group is still created, empty.
    for (const std::vector<Point>& few : {std::vector<Point>{}, std::vector<Point>{{1, 1}}}) {
        PolylinePix q = pix(few);
        q.G2D_Fill(c, 1);
        ASSERT_NE(q.g2D_Nuck, nullptr);
        EXPECT_EQ(q.g2D_Nuck->Count(), 0);
    }
}

// The fresh object's stored indices trigger the refresh: lenSeg, seeded with two dummy lengths,
// comes back empty, and the notice comes before the no-nodes line.
TEST_F(PixOutputTest, ReportOfANewPolylineRefreshesFirst) {
    PolylinePix p;
    p.lenSeg = {1, 2};
    p.DiskPolylineProperties("A title", "PolylinePix");
    EXPECT_EQ(onlyReport(), "250307_090504_123\nProperties of PolylinePix\nA title\n" + kRefreshed +
                                "There are no nodes currently in this PolylinePix\n");
    EXPECT_TRUE(p.lenSeg.empty()) << "the refresh ran";
}

// With every index at -1 and no nodes the report skips the refresh and keeps the seeded lengths,
// and an empty title still gives its own blank line.
TEST_F(PixOutputTest, ReportWithoutNodesAndIndicesBelowZero) {
    PolylinePix p;
    p.maxX_Index = p.maxY_Index = p.minX_Index = p.minY_Index = -1;
    p.lenSeg = {1, 2};
    p.DiskPolylineProperties("", "PolylinePix");
    EXPECT_EQ(onlyReport(),
              "250307_090504_123\nProperties of PolylinePix\n\n"
              "There are no nodes currently in this PolylinePix\n");
    EXPECT_EQ(p.lenSeg.size(), 2u) << "no refresh";
}

TEST_F(PixOutputTest, FullReport) {
    // Worked numbers: segment 0 runs from (0,0) to (3,4), length 5; segment 1 runs on to
    // (-12.5,3), sqrt(15.5² + 1²) = 15.5322; total 20.5322. Extreme indices print with two digits,
    // values with four decimals, and a line break inside the title gives two title lines.
    PolylinePix p = pix({{0, 0}, {3, 4}, {-12.5, 3}});
    p.CalcAncillaryData();
    p.DiskPolylineProperties("Title line\nsecond line", "PolylinePix");
    const std::string want =
        "250307_090504_123\n"
        "Properties of PolylinePix\n"
        "Title line\n"
        "second line\n"
        "MaxX_Index\t01\n"
        "MaxX_Point X_Y\t3.0000\t4.0000\n"
        "MaxY_Index\t01\n"
        "MaxY_Point X_Y\t3.0000\t4.0000\n"
        "MinX_Index\t02\n"
        "MinX_Point X_Y\t-12.5000\t3.0000\n"
        "MinY_Index\t00\n"
        "MinY_Point X_Y\t0.0000\t0.0000\n"
        "\n"
        "Index\tX\tY\n"
        "0\t0.0000\t0.0000\n"
        "1\t3.0000\t4.0000\n"
        "2\t-12.5000\t3.0000\n"
        "\n"
        "PolylinePix Len\t20.5322\n"
        "Index\tSegment Len\n"
        "0\t5.0000\n"
        "1\t15.5322\n";
    EXPECT_EQ(onlyReport(), want);
}

TEST_F(PixOutputTest, ReportShowsStaleDataUnlessAnIndexIsPastTheNodes) {
    PolylinePix p = pix({{0, 0}, {1, 0}, {2, 0}});
    p.CalcAncillaryData();
    p.apNuck->push_back({3, 0});  // appended without a refresh: indices still inside
    // After the refresh the extremes sit at indices 0 and 2, still inside the four nodes once
    // (3,0) is appended, so the report lists the new node but writes the stale length 2.
    p.DiskPolylineProperties("t", "PolylinePix");
    const std::string stale = onlyReport();
    EXPECT_EQ(stale.find("recalculate"), std::string::npos);
    EXPECT_NE(stale.find("3\t3.0000\t0.0000\n"), std::string::npos) << "the new node is listed";
    EXPECT_NE(stale.find("PolylinePix Len\t2.0000\n"), std::string::npos) << "the old length";
    // Delete the first report so the next onlyReport finds a single file.
    std::remove((desktop() + "/" + kFileName).c_str());

    PolylinePix thinned = pix([] {
        std::vector<Point> v;
        for (int i = 0; i < 20; ++i) {
            v.push_back({double(i), 0});
        }
        return v;
    }());
    thinned.CalcAncillaryData();
    // Thinning 20 nodes to 10 leaves maxX_Index at 19, past the new last index 9, so the report
    // refreshes: the kept ends are X 0 and 19, giving length 19 over nine segments and MaxX_Index
    // 09.
    thinned.ReduceNodeNum(10);
    thinned.DiskPolylineProperties("t", "PolylinePix");
    const std::string refreshed = onlyReport();
    EXPECT_NE(refreshed.find(kRefreshed), std::string::npos);
    EXPECT_NE(refreshed.find("MaxX_Index\t09\n"), std::string::npos);
    EXPECT_NE(refreshed.find("PolylinePix Len\t19.0000\n"), std::string::npos);
    EXPECT_EQ(thinned.lenSeg.size(), 9u);
}

TEST_F(PixOutputTest, AFailingReportWritesNoFile) {
    PolylinePix p = pix({{0, 0}, {1, 1}});
    // A negative extreme index with nodes present makes the report fail through the pixel failure
    // path, and no file may appear.
    p.maxX_Index = -1;
    p.DiskPolylineProperties("t", "PolylinePix");
    EXPECT_TRUE(reportedPixFailure("DiskPolylineProperties"));
    EXPECT_TRUE(listFolder(desktop()).empty());
}
