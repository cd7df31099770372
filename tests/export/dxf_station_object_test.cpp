/*
 * Checks the station object of the DXF export: a new object's defaults, how AccuracyImplemented
 * turns an accuracy into the general gap and segment count, how DXFm::FillGap spreads interior
 * stations between two ends, and how BulkheadPositionsGenerate builds bulkLoc from the design
 * values set in SetUp. Each Generate call uses a fresh DXF whose bulkLoc is seeded with 1, 2, 3.
 * No expected list holds those values, so the generator clears the list before it fills it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ExportDesignTest.h"
#include "export/stations/DXF.h"
#include "export/stations/DXFm.h"

namespace {

using Stations = std::vector<int64_t>;

// The protected data, for the test of a new object.
class InspectedDXF : public DXF {
  public:
    // Reads every protected member in one expression, so a failure names no single member; a new
    // object must have zero counts, a false BothSides and empty arrays throughout.
    bool protectedStartsEmpty() const {
        return EnterNB == 0 && LeaveNB == 0 && NumSD == 0 && NumUW == 0 && SD.empty() &&
               UW.empty() && TotBulk == 0 && DK.empty() && NumDK == 0 && LowIndex == 0 &&
               PreDkY.empty() && PreKlY.empty() && PreSmX.empty() && PreSmY.empty() &&
               PreWaX.empty() && TotUW == 0 && VertexDK.empty() && VertexSD.empty() &&
               VertexUW.empty() && !BothSides && TotalVertexNum == 0 && XSActDK.empty() &&
               XSActSD.empty() && XSActUW.empty() && Discrepancy == 0 && isFixed.empty();
    }
    const std::string& stamp() const { return LastDateTimeStamp; }
};

TEST(DXFStationObjectTest, NewObject) {
    const InspectedDXF dxf;
    EXPECT_EQ(dxf.bulkGap, 55);
    EXPECT_EQ(dxf.bulkSectionSegment, 18);
    EXPECT_EQ(dxf.bulkGapSmall, 3);
    EXPECT_EQ(dxf.stamp(), "0000_0000");
    EXPECT_TRUE(dxf.bulkLoc.empty());
    EXPECT_TRUE(dxf.protectedStartsEmpty());
    EXPECT_TRUE(dxf.ActDkY.empty() && dxf.ActPreZmm.empty());
    EXPECT_EQ(dxf.xBow + dxf.yStern, 0);
    EXPECT_FALSE(dxf.ShowMsgBoxes || dxf.CheckPointToLine);
}

// The rows fit gap = 100 − 0.9 × accuracy and segments = 3 + 0.21 × accuracy, each rounded:
// accuracy 55 gives 50.5 → 51 and 14.55 → 15, and 50 gives 13.5 → 14.
TEST(DXFStationObjectTest, AccuracyGivesSpacingAndSegments) {
    struct Row {
        int64_t accuracy, gap, segments;
    };
    const std::vector<Row> rows = {{0, 100, 3},   {10, 91, 5},   {20, 82, 7},   {30, 73, 9},
                                   {40, 64, 11},  {50, 55, 14},  {60, 46, 16},  {70, 37, 18},
                                   {80, 28, 20},  {90, 19, 22},  {100, 10, 24}, {5, 96, 4},
                                   {55, 51, 15},  // exact halves of bulkGap go away from zero
                                   {120, -8, 28}, {-20, 118, -1}};  // nothing is clamped
    DXF dxf;
    // The seed is checked after the loop to show that the accuracy sets only the two spacing
    // values and leaves the station list alone.
    dxf.bulkLoc = {7};
    for (const Row& row : rows) {
        dxf.AccuracyImplemented(row.accuracy);
        EXPECT_EQ(dxf.bulkGap, row.gap) << row.accuracy;
        EXPECT_EQ(dxf.bulkSectionSegment, row.segments) << row.accuracy;
    }
    EXPECT_EQ(dxf.bulkLoc, Stations{7});
}

// Only interior stations come back: the span is cut into round(span / spacing) intervals and each
// offset drops its fraction. For example, 0 to 620 at 80 gives 8 intervals of 77.5, so 77, 155,
// 232 and so on, and 2500 to 4620 at 625 gives 3 intervals of 706.67, so 3206 and 3913.
TEST(DXFmFillGapTest, SpreadsStationsEvenly) {
    struct Row {
        int64_t start, finish;
        double spacing;
        Stations stations;
    };
    const std::vector<Row> rows = {
        {0, 620, 80.0, {77, 155, 232, 310, 387, 465, 542}},
        {0, 1000, 100.0, {100, 200, 300, 400, 500, 600, 700, 800, 900}},
        {0, 3, 1.1, {1, 2}},
        {2500, 4620, 625.0, {3206, 3913}},
        {5, 6, 1.5, {}},      // span 1
        {0, 100, 1.0, {}},    // spacing not above 1
        {0, 40, 100.0, {}},   // 40 / 100 rounds to 0
        {100, 50, 10.0, {}},  // finish before start
        {0, 100, NAN, {}},
        {0, 100, INFINITY, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DXFm::FillGap(row.start, row.finish, row.spacing), row.stations)
            << row.start << " " << row.finish << " " << row.spacing;
    }
}

class BulkheadPositionsTest : public ExportDesignTest {
  protected:
    void SetUp() override {
        ExportDesignTest::SetUp();
        Set("Length", 5000);
        Set("Enter", 620);
        Set("Leave", 4700);
        Set("LocMaxSeamWth", 2400);
        Set("LocMaxWtrWth", 2500);
    }
    Stations Generate(int64_t gap) {
        DXF dxf;
        dxf.bulkLoc = {1, 2, 3};
        dxf.BulkheadPositionsGenerate(gap);
        return dxf.bulkLoc;
    }
};

// The expected list reads as runs: bow stations filling 0 to 620, then Enter and 700, a general
// run up to the seam station 2400, the water station 2500, four intervals of 530 up to 4620, Leave
// at 4700, and stern stations every 75 short of 5000.
TEST_F(BulkheadPositionsTest, TwoWidestStations) {
    EXPECT_EQ(Generate(550),
              (Stations{77,   155,  232,  310,  387,  465,  542,  620,  700,  1266, 1833,
                        2400, 2500, 3030, 3560, 4090, 4620, 4700, 4775, 4850, 4925}));
    // A general gap above Length / 8 is held at 625: the run from 2500 to 4620 is 3206, 3913.
    const Stations held = Generate(1000);
    EXPECT_NE(std::find(held.begin(), held.end(), 3206), held.end());
    EXPECT_NE(std::find(held.begin(), held.end(), 3913), held.end());
}

TEST_F(BulkheadPositionsTest, WidestStationsCloseTogetherShareOne) {
    // 2400 and 2420 become one station at their mean 2410, so the general run from 700 ends there
    // in three intervals of 570, giving 1270 and 1840.
    Set("LocMaxWtrWth", 2420);
    EXPECT_EQ(Generate(550),
              (Stations{77,   155,  232,  310,  387,  465,  542,  620,  700,  1270,
                        1840, 2410, 2962, 3515, 4067, 4620, 4700, 4775, 4850, 4925}));
    auto count = [](const Stations& s, int64_t v) { return std::count(s.begin(), s.end(), v); };
    Set("LocMaxWtrWth", 2400);
    EXPECT_EQ(count(Generate(550), 2400), 1);
    Set("LocMaxWtrWth", 2429);  // 29 mm apart: one station at the rounded mean 2414.5 -> 2415
    EXPECT_EQ(count(Generate(550), 2415), 1);
    Set("LocMaxWtrWth", 2430);  // 30 mm apart: both
    const Stations both = Generate(550);
    EXPECT_EQ(count(both, 2400) + count(both, 2430), 2);
}

TEST_F(BulkheadPositionsTest, EndsAndCoincidences) {
    Set("Enter", 0);
    Set("Leave", 5000);
    const Stations ends = Generate(550);
    for (int64_t s : {0, 80, 4920, 5000}) {
        EXPECT_EQ(std::count(ends.begin(), ends.end(), s), 1) << s;
    }
    EXPECT_TRUE(std::is_sorted(ends.begin(), ends.end()));

    Set("Enter", 620);
    Set("Leave", 4700);
    Set("LocMaxSeamWth", 700);  // Enter + bow spacing: 700 stands twice
    const Stations twice = Generate(550);
    // Coinciding stations of different origin are both kept, unlike the two widest stations when
    // they lie closer than 30.
    EXPECT_EQ(std::count(twice.begin(), twice.end(), 700), 2);
}

TEST_F(BulkheadPositionsTest, SmallGapAndLongBowZone) {
    Set("Length", 3000);
    Set("Enter", 1000);
    Set("Leave", 2000);
    Set("LocMaxSeamWth", 1500);
    Set("LocMaxWtrWth", 1500);
    const Stations s = Generate(10);
    const Stations bow(s.begin(), s.begin() + 10);
    EXPECT_EQ(bow, (Stations{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    // Enter + the bow spacing of 100, then the general spacing of 10.
    EXPECT_EQ(s[10], 1100);
    EXPECT_EQ(s[11], 1110);
}

TEST_F(BulkheadPositionsTest, MissingKeyKeepsWhatWasAppended) {
    // Without LocMaxWtrWth the call fails partway, and bulkLoc keeps only 620 and 4700, the
    // entries added before the failure; the seed is already gone.
    App::Kavra.KD.erase("LocMaxWtrWth");
    EXPECT_EQ(Generate(550), (Stations{620, 4700}));
    // With Enter missing too, nothing is added before the failure, and each failed call adds one
    // error report.
    App::Kavra.KD.erase("Enter");
    EXPECT_EQ(Generate(550), Stations{});
    EXPECT_EQ(svc().errorReports.size(), 2u);
    EXPECT_EQ(svc().logLines.back(), "Exception - DXF.BulkheadPositionsGenerate");
}

}  // namespace
