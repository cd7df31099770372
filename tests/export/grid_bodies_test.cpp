// The bodies of the three grid files on made-up hulls whose tables and sections state exactly
// what each line must show.

#include <gtest/gtest.h>

#include <algorithm>

#include "GridTestSupport.h"
#include "export/grid/GridSectionReading.h"
#include "export/grid/GridText.h"
#include "export/grid/XOnYGridFile.h"
#include "export/grid/XYPairsFile.h"
#include "export/grid/YOnXGridFile.h"
#include "support/TestEnvironment.h"

namespace {

using Lines = std::vector<std::string>;

// The fixture adds one helper to the service fixture: it counts the captured log lines that
// contain a text, so a test can require a note exactly once or not at all.
class GridBodies : public ServicesTest {
  protected:
    int64_t LogLinesContaining(const std::string& text) {
        return std::count_if(
            svc().logLines.begin(), svc().logLines.end(),
            [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

// --- XY pairs ------------------------------------------------------------------------------------

// A 600 mm hull with two stations: 200 (seam half-breadth 25.4 mm) and 300 (18.6 mm).
struct TwoStationHull : SyntheticHull {
    // A 600 mm hull; judging by the rows expected below, the table values are deck (midline)
    // height, bottom, seam height, seam half-breadth and half waterline width, all in mm.
    TwoStationHull() : SyntheticHull(600) {
        Set(200, {50.0, -30.0, 40.0, 25.4, 22.0});
        // Nodes are (half-breadth, height) pairs that run from the deck midline out to the seam
        // node (25.4, 40) and back down to the bottom at the midline, so the seam node splits deck
        // from hull.
        SetSection(
            200, {{0, 50}, {10, 48.2}, {20, 44.1}, {25.4, 40}, {20, -6.2}, {10, -27.5}, {0, -30}});
        Set(300, {48.0, -28.0, 38.0, 18.6, 15.0});
        SetSection(300, {{0, 48}, {10, 45.5}, {18.6, 38}, {10, -24.1}, {0, -28}});
    }
    GridDesign design{"Two", 600, 40, 35};
};

TEST_F(GridBodies, XYPairsBodyOfTwoStationsOfDifferentBeam) {
    TwoStationHull hull;
    Lines pieces;
    // Span 200 to 300 mm by 100 with a 10 mm grid step. Station 200 (seam 25.4 mm) gets levels 0,
    // 10 and 20 mm; station 300 (seam 18.6 mm) only 0 and 10.
    XYPairsFile::AppendBody(hull.design, GridSpan{200, 300, 100}, hull.Source(10), pieces);
    // A single heading serves both stations and lists the widest station's levels, 0.0 to 2.0 cm,
    // so the rows of station 300 are shorter than it.
    const std::string heading =
        "DECK/HULL\tPosition(Z)\tDepth\tMidline Height\t1/2 Waterline Width\t1/2 Seam Width\t"
        "Seam Height\t\tX(Width)\t0.0\t1.0\t2.0";
    // Worked numbers for station 200: deck heights at X = 0, 10 and 20 mm are 50, 48.2 and 44.1,
    // which become 5.00, 4.82 and 4.41 cm. Hull heights, read from the seam downward, are -30,
    // -27.5 and -6.2, which become -3.00, -2.75 and -0.62.
    const Lines expected = {
        "BOAT ENDS\tPosition(Z)\tDepth\tMidline Height\t1/2 Waterline Width",
        "BOW\t0\t4.00\t4.00\t0",
        "STERN\t60.00\t3.50\t3.50\t0",
        "",
        "DECK VALUES -- hull values are further down",
        "",
        heading,
        "DECK\t20.0\t-3.00\t5.00\t2.20\t2.54\t4.00\t\tY(Height)\t5.00\t4.82\t4.41",
        "DECK\t30.0\t-2.80\t4.80\t1.50\t1.86\t3.80\t\tY(Height)\t4.80\t4.55",
        "",
        "",
        "HULL VALUES -- deck values are above",
        "",
        heading,
        "HULL\t20.0\t-3.00\t5.00\t2.20\t2.54\t4.00\t\tY(Height)\t-3.00\t-2.75\t-0.62",
        "HULL\t30.0\t-2.80\t4.80\t1.50\t1.86\t3.80\t\tY(Height)\t-2.80\t-2.41",
    };
    EXPECT_EQ(SplitLines(Joined(pieces)), expected);
}

TEST_F(GridBodies, XYPairsOneStationRowsAreAsLongAsTheirHeadings) {
    TwoStationHull hull;
    Lines pieces;
    // A span whose start equals its end covers station 300 alone, so the heading and the rows are
    // sized by its 18.6 mm seam.
    XYPairsFile::AppendBody(hull.design, GridSpan{300, 300, 100}, hull.Source(10), pieces);
    const Lines lines = SplitLines(Joined(pieces));
    for (const std::string& line : lines) {
        if (line.starts_with("DECK/HULL")) {
            EXPECT_TRUE(line.ends_with("X(Width)\t0.0\t1.0")) << line;
        }
        if (line.starts_with("DECK\t") || line.starts_with("HULL\t")) {
            // Nine fields come before the heights: part, position, the five table values, an empty
            // field and the Y(Height) label. The heights at levels 0 and 10 mm bring the count to
            // 11.
            EXPECT_EQ(SplitFields(line).size(), 11u) << line;
        }
    }
}

TEST_F(GridBodies, XYPairsStationAndPartAreHeld) {
    SyntheticHull hull(600);
    // Only stations 1 and 599 have values, so the station clamping seen below lands on a station
    // that can answer.
    for (int64_t s : {1, 599}) {
        hull.Set(s, {10, -10, 8, 5, 0});
        hull.SetSection(s, {{0, 10}, {5, 8}, {0, -10}});
    }
    const GridDesign design{"Held", 600, 8, 8};
    struct Row {
        int64_t station, part;
        std::string begins;
    };
    // Stations 0 and -5 are held to station 1 (0.1 cm), and 600 and 9999 to station 599 (59.9 cm).
    // Part 0 or -1 gives DECK, and 7 or 2 gives HULL. Each row text begins with its own line end.
    for (const Row& r : std::vector<Row>{{0, 0, "\nDECK\t0.1\t"},
                                         {-5, 7, "\nHULL\t0.1\t"},
                                         {600, -1, "\nDECK\t59.9\t"},
                                         {9999, 2, "\nHULL\t59.9\t"}}) {
        const auto row =
            XYPairsFile::WriteDataOnePositionXYPair(r.station, r.part, design, hull.Source(10));
        ASSERT_TRUE(row.has_value());
        EXPECT_TRUE(row->starts_with(r.begins)) << *row;
    }
}

TEST_F(GridBodies, XYPairsLastLevelBeyondTheSeamReadsTheSeamHeight) {
    // 249.6 mm rounds to a last level of 250 mm, outside the deck range: the height there is
    // the seam height, held by the interpolation.
    SyntheticHull hull(600);
    hull.Set(300, {300, -100, 200, 249.6, 0});
    hull.SetSection(300, {{0, 300}, {249.6, 200}, {0, -100}});
    const auto row = XYPairsFile::WriteDataOnePositionXYPair(300, XYPairsFile::kDeck,
                                                             {"N", 600, 1, 1}, hull.Source(10));
    ASSERT_TRUE(row.has_value());
    const auto fields = SplitFields(*row);
    // llround(249.6) = 250 gives levels 0, 10, ..., 250 mm: 26 heights after the nine leading
    // fields.
    ASSERT_EQ(fields.size(), 9u + 26u);
    EXPECT_EQ(fields.back(), "20.00");
}

TEST_F(GridBodies, BoatEndsDependOnTheDesignOnly) {
    // The ends use only the design. 5203 mm gives a stern at 520.30 cm. Each seam height, 330.4
    // and 289.96 mm, fills both Depth and Midline Height, rounded to two decimals: 33.04 and
    // 29.00.
    EXPECT_EQ(XYPairsFile::WriteDataEnds({"N", 5203, 330.4, 289.96}),
              "BOAT ENDS\tPosition(Z)\tDepth\tMidline Height\t1/2 Waterline Width\n"
              "BOW\t0\t33.04\t33.04\t0\n"
              "STERN\t520.30\t29.00\t29.00\t0");
}

// --- X on Y grid ---------------------------------------------------------------------------------

// Station 1200: deck 61.37 mm, hull bottom -45.2 mm, seam 41.3 mm high and 284.0 mm out; the
// outline has a node at every level the 20 mm grid asks for.
struct Station1200 : SyntheticHull {
    Station1200() : SyntheticHull(2000) {
        // A waterline half-width of 250 mm plays no part in the X on Y block expected below.
        Set(1200, {61.37, -45.2, 41.3, 284.0, 250});
        SetSection(1200, {{0, 61.37},
                          {103.2, 60},
                          {284.0, 41.3},
                          {284.6, 40},
                          {280.3, 20},
                          {262.0, 0},
                          {215.4, -20},
                          {96.7, -40},
                          {0, -45.2}});
    }
};

TEST_F(GridBodies, XOnYBlockOfTheWorkedStation) {
    Station1200 hull;
    Lines pieces;
    XOnYGridFile::AppendBlock(1200, hull.Source(20), pieces);
    // The deck, seam and bottom lines carry heights to two decimals, while grid levels show one.
    // The seam line (41.3 mm) sits between levels 60 and 40 because it lies above level 40. Empty
    // lines open and close the block.
    const Lines expected = {"",
                            "X\tY\tZ\t\tPosition\t120.0",
                            "0\t6.14\t120.0",
                            "10.32\t6.0\t120.0",
                            "28.40\t4.13\t120.0",
                            "28.46\t4.0\t120.0",
                            "28.03\t2.0\t120.0",
                            "26.20\t0.0\t120.0",
                            "21.54\t-2.0\t120.0",
                            "9.67\t-4.0\t120.0",
                            "0\t-4.52\t120.0",
                            ""};
    EXPECT_EQ(SplitLines(Joined(pieces)), expected);
}

// The Y fields of a block's lines after its heading, the seam line (its whole text given)
// written as "S".
Lines yFieldsWithSeam(const Lines& pieces, const std::string& seamLine) {
    Lines ys;
    const Lines lines = SplitLines(Joined(pieces));
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            // Each line is compared whole with the seam line so that a seam and a level of equal
            // height are not confused.
            ys.push_back(lines[i] == seamLine ? "S" : SplitFields(lines[i])[1]);
        }
    }
    return ys;
}

TEST_F(GridBodies, XOnYLevelsAndWhereTheSeamLineStands) {
    struct Row {
        const char* what;
        double deck, keel, seamHeight;
        int64_t step;
        Lines expected;  // the Y fields of the lines after the heading, "S" the seam line
    };
    // The top level is llround(deck) / step * step: 61.37 gives 60 with 20 mm steps, 58 gives 40,
    // and 299.6 gives 300, above the deck itself. A seam that falls on a level comes after that
    // level's line. None is written when it falls on the lowest level, and none appears when no
    // level lies between deck and bottom.
    const std::vector<Row> rows = {
        {"seam within the top step",
         61.37,
         -45.2,
         41.3,
         20,
         {"6.14", "6.0", "S", "4.0", "2.0", "0.0", "-2.0", "-4.0", "-4.52"}},
        {"10 mm steps",
         61.37,
         -45.2,
         41.3,
         10,
         {"6.14", "6.0", "5.0", "S", "4.0", "3.0", "2.0", "1.0", "0.0", "-1.0", "-2.0", "-3.0",
          "-4.0", "-4.52"}},
        {"seam exactly on a level follows it",
         61.37,
         -45.2,
         40.0,
         20,
         {"6.14", "6.0", "4.0", "S", "2.0", "0.0", "-2.0", "-4.0", "-4.52"}},
        {"seam above the top level",
         58.0,
         -45.2,
         50.0,
         20,
         {"5.80", "S", "4.0", "2.0", "0.0", "-2.0", "-4.0", "-4.52"}},
        {"seam at the lowest level: none",
         61.37,
         -45.2,
         -40.0,
         20,
         {"6.14", "6.0", "4.0", "2.0", "0.0", "-2.0", "-4.0", "-4.52"}},
        {"deck rounding up to a level",
         299.6,
         -45.2,
         41.3,
         10,
         {"29.96", "30.0", "29.0", "28.0", "27.0", "26.0", "25.0", "24.0", "23.0", "22.0",
          "21.0",  "20.0", "19.0", "18.0", "17.0", "16.0", "15.0", "14.0", "13.0", "12.0",
          "11.0",  "10.0", "9.0",  "8.0",  "7.0",  "6.0",  "5.0",  "S",    "4.0",  "3.0",
          "2.0",   "1.0",  "0.0",  "-1.0", "-2.0", "-3.0", "-4.0", "-4.52"}},
        {"no level between deck and bottom", 19.0, 2.0, 10.0, 20, {"1.90", "0.20"}},
        {"above the water", 38.0, 6.0, 30.0, 10, {"3.80", "3.0", "S", "2.0", "1.0", "0.60"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SyntheticHull hull(2000);
        // The seam half-breadth is fixed at 284 mm, so the seam line always starts with 28.40, and
        // only its height changes from row to row.
        hull.Set(1200, {r.deck, r.keel, r.seamHeight, 284.0, 0});
        hull.SetSection(1200, {{0, r.deck}, {284.0, r.seamHeight}, {0, r.keel}});
        Lines pieces;
        XOnYGridFile::AppendBlock(1200, hull.Source(r.step), pieces);
        // The seam height is formatted like the files' own numbers, which gives two decimals in
        // centimetres, e.g. 41.3 mm becomes 4.13.
        const std::string seamLine = "28.40\t" + GridText::Cm(r.seamHeight, "0.00") + "\t120.0";
        EXPECT_EQ(yFieldsWithSeam(pieces, seamLine), r.expected);
    }
}

TEST_F(GridBodies, XOnYOneMillimetreStepsStopAboveTheBottom) {
    Station1200 hull;
    Lines pieces;
    XOnYGridFile::AppendBlock(1200, hull.Source(1), pieces);
    const Lines ys = yFieldsWithSeam(pieces, "28.40\t4.13\t120.0");
    // Deck, then levels 61 down to -44 mm (106 lines), then the seam and the bottom. -45 mm is not
    // written, although it lies above the -45.2 mm bottom.
    ASSERT_EQ(ys.size(), 1u + (61 + 44 + 1) + 1u + 1u);
    EXPECT_EQ(ys[1], "6.1");
    const auto seam = std::find(ys.begin(), ys.end(), "S") - ys.begin();
    // A seam at 41.3 mm falls between levels 42 and 41 mm.
    EXPECT_EQ(ys[seam - 1], "4.2");
    EXPECT_EQ(ys[seam + 1], "4.1");
    EXPECT_EQ(ys[ys.size() - 2], "-4.4");
}

// --- Y on X grid ---------------------------------------------------------------------------------

TEST_F(GridBodies, YOnXLevelsRunToTheSeam) {
    struct Row {
        double seamHalfBreadth;
        int64_t step;
        Lines expectedX;  // the X fields of the rows, the seam row last
    };
    // Levels run by the step from 0 up to the seam half-breadth, followed by a seam row. At 30.0
    // mm the level 3.0 and the seam row 3.00 both appear. 4.9 mm in 1 mm steps stops at level 4 mm
    // (0.4 cm).
    const std::vector<Row> rows = {
        {27.6, 10, {"0.0", "1.0", "2.0", "2.76"}},
        {30.0, 10, {"0.0", "1.0", "2.0", "3.0", "3.00"}},
        {0.6, 10, {"0.0", "0.06"}},
        {8.0, 20, {"0.0", "0.80"}},
        {4.9, 1, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.49"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seamHalfBreadth);
        SyntheticHull hull(600);
        const double b = r.seamHalfBreadth;
        hull.Set(300, {40, -20, 30, b, 0});
        // The hull branch comes back to only 0.8 of the seam breadth, yet every level up to the
        // seam still reads a hull height.
        hull.SetSection(300, {{0, 40}, {b / 2, 38}, {b, 30}, {b * 0.8, -15}, {0, -20}});
        Lines pieces;
        YOnXGridFile::AppendBlock(300, hull.Source(r.step), pieces);
        const Lines lines = SplitLines(Joined(pieces));
        // Two lines come before the rows: the empty opening line and the heading.
        ASSERT_EQ(lines.size(), 2 + r.expectedX.size());
        EXPECT_EQ(lines[1], "X\tYdeck\tYhull\tZ\t\tPosition\t30.0");
        Lines xs;
        for (std::size_t i = 2; i < lines.size(); ++i) {
            xs.push_back(SplitFields(lines[i])[0]);
        }
        EXPECT_EQ(xs, r.expectedX);
        // The seam row, without a line end of its own.
        EXPECT_EQ(lines.back(), r.expectedX.back() + "\t3.00\t3.00\t30.0");
        EXPECT_FALSE(pieces.back().ends_with("\n"));
    }
}

// The seam half-breadth is exactly 30 mm, which is itself a level at a 10 mm step.
TEST_F(GridBodies, YOnXLevelOnTheSeamReadsTheSeamHeightTwice) {
    SyntheticHull hull(600);
    hull.Set(300, {40, -20, 30, 30.0, 0});
    hull.SetSection(300, {{0, 40}, {15, 38}, {30, 30}, {24, -15}, {0, -20}});
    Lines pieces;
    YOnXGridFile::AppendBlock(300, hull.Source(10), pieces);
    const Lines lines = SplitLines(Joined(pieces));
    // At X = 0 the deck reads the first node (40 mm) and the hull reads the last (-20 mm).
    EXPECT_EQ(lines[2], "0.0\t4.00\t-2.00\t30.0");
    EXPECT_EQ(lines[5], "3.0\t3.00\t3.00\t30.0");
}

TEST_F(GridBodies, YOnXStationsFollowEachOtherWithoutAnEmptyLine) {
    TwoStationHull hull;
    Lines pieces;
    for (int64_t s : {200, 300}) {
        YOnXGridFile::AppendBlock(s, hull.Source(10), pieces);
    }
    // Only the first block shows an empty line. The seam row of station 200 has no line end of its
    // own, so the line end that opens the next block closes it.
    const Lines expected = {"",
                            "X\tYdeck\tYhull\tZ\t\tPosition\t20.0",
                            "0.0\t5.00\t-3.00\t20.0",
                            "1.0\t4.82\t-2.75\t20.0",
                            "2.0\t4.41\t-0.62\t20.0",
                            "2.54\t4.00\t4.00\t20.0",
                            "X\tYdeck\tYhull\tZ\t\tPosition\t30.0",
                            "0.0\t4.80\t-2.80\t30.0",
                            "1.0\t4.55\t-2.41\t30.0",
                            "1.86\t3.80\t3.80\t30.0"};
    EXPECT_EQ(SplitLines(Joined(pieces)), expected);
}

// --- The seam node and sections that cannot answer -----------------------------------------------

TEST_F(GridBodies, SeamNodeIsFoundWhereAnExactMatchWouldMissIt) {
    struct Row {
        const char* what;
        std::vector<Point> nodes;
        double seamHalfBreadth;
        int64_t expected;
    };
    // SeamIndex returns a node index. A node that matches only within tolerance is still found,
    // the first of two equal breadths wins, and an empty section gives 0.
    const std::vector<Row> rows = {
        {"exact", {{0, 50}, {100, 48}, {254.6, 40}, {250, 0}, {0, -20}}, 254.6, 2},
        // 0.004 mm off at 254.6 mm is beyond the relative 1e-5.
        {"stored to 0.01 mm", {{0, 50}, {100, 48}, {254.604, 40}, {250, 0}, {0, -20}}, 254.6, 2},
        {"the first of two on the seam breadth",
         {{0, 50}, {100, 48}, {254.6, 40}, {260, 20}, {254.6, 0}, {0, -20}},
         254.6,
         2},
        {"no nodes", {}, 254.6, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PolylineG section;
        section.nodes() = r.nodes;
        EXPECT_EQ(GridSectionReading::SeamIndex(section, r.seamHalfBreadth), r.expected);
    }
}

// A seam node a few thousandths off the stored half-breadth still splits deck from hull: no
// level reads the whole section as deck, and nothing reads as a failure value.
TEST_F(GridBodies, SeamNodeOffTheStoredBreadthStillSplitsDeckAndHull) {
    SyntheticHull hull(600);
    // The stored half-breadth is 254.6 mm while the node sits at 254.604 mm. With a 100 mm step,
    // the Y on X levels are 0, 100 and 200 mm.
    hull.Set(300, {50, -20, 40, 254.6, 0});
    hull.SetSection(300, {{0, 50}, {100, 48}, {254.604, 40}, {250, 0}, {0, -20}});
    Lines pieces;
    YOnXGridFile::AppendBlock(300, hull.Source(100), pieces);
    // Both files are appended to the same list, so the text checks below cover each of them.
    XYPairsFile::AppendBody({"N", 600, 1, 1}, GridSpan{300, 300, 1}, hull.Source(100), pieces);
    const std::string text = Joined(pieces);
    EXPECT_EQ(text.find("99999"), std::string::npos) << text;
    const Lines lines = SplitLines(text);
    // X = 0 reads the deck at 50 mm and the hull at -20 mm, so the section is split at the seam
    // node and not read whole as deck.
    EXPECT_EQ(lines[2], "0.0\t5.00\t-2.00\t30.0");
    EXPECT_EQ(LogLinesContaining("left out"), 0);
}

// A section of one node answers nothing: its rows are left out, each block notes it once in the
// system log, and the values from the hull tables are still written.
TEST_F(GridBodies, RowsASectionCannotAnswerAreLeftOutWithOneLogLine) {
    SyntheticHull hull(600);
    hull.Set(300, {50, -20, 40, 30, 0});
    // A lone node at the midline leaves nothing to interpolate between.
    hull.SetSection(300, {{0, 45}});

    Lines yOnX;
    YOnXGridFile::AppendBlock(300, hull.Source(10), yOnX);
    EXPECT_EQ(SplitLines(Joined(yOnX)),
              (Lines{"", "X\tYdeck\tYhull\tZ\t\tPosition\t30.0", "3.00\t4.00\t4.00\t30.0"}));
    // Levels 0, 10, 20 and 30 mm are the four rows left out.
    EXPECT_EQ(LogLinesContaining("Y on X Grid: station 300 mm, 4 level rows left out"), 1);

    Lines xOnY;
    XOnYGridFile::AppendBlock(300, hull.Source(10), xOnY);
    // The deck, seam and bottom lines come from the tables. The seven level lines, 50 down to -10
    // mm, are left out.
    EXPECT_EQ(SplitLines(Joined(xOnY)), (Lines{"", "X\tY\tZ\t\tPosition\t30.0", "0\t5.00\t30.0",
                                               "3.00\t4.00\t30.0", "0\t-2.00\t30.0", ""}));
    EXPECT_EQ(LogLinesContaining("X on Y Grid: station 300 mm, 7 level lines left out"), 1);

    Lines xy;
    XYPairsFile::AppendBody({"N", 600, 1, 1}, GridSpan{300, 300, 1}, hull.Source(10), xy);
    const std::string text = Joined(xy);
    EXPECT_EQ(text.find("DECK\t30.0"), std::string::npos);
    EXPECT_EQ(text.find("HULL\t30.0"), std::string::npos);
    // The heading still lists levels from the table seam half-breadth of 30 mm, even with both
    // rows gone.
    EXPECT_NE(text.find("X(Width)\t0.0\t1.0\t2.0\t3.0"), std::string::npos);
    EXPECT_EQ(LogLinesContaining("XY Pairs: station 300 mm, the DECK row left out: the section "
                                 "gives no answer at 0 to 30 mm"),
              1);
    EXPECT_EQ(LogLinesContaining("XY Pairs: station 300 mm, the HULL row left out"), 1);
    EXPECT_EQ(text.find("99999"), std::string::npos);
}

}  // namespace
