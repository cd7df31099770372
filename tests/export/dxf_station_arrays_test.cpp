// The station-array model of the DXF object: the bulkhead list and its counts, the hull profile
// arrays, the cross-section values and the outline arrays with their vertex lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "export/stations/DXF.h"
#include "platform/core/Exceptions.h"
#include "support/TestEnvironment.h"

namespace {

using Stations = std::vector<int64_t>;

// The model with its protected data in reach.
class Model : public DXF {
  public:
    using DXF::DK;
    using DXF::EnterNB;
    using DXF::LeaveNB;
    using DXF::PreWaX;
    using DXF::SD;
    using DXF::TotUW;
    using DXF::VertexDK;
    using DXF::VertexSD;
    using DXF::VertexUW;
    using DXF::XSActDK;
    using DXF::XSActSD;
    using DXF::XSActUW;

    // Exposes the protected flag that SetBothSides changes.
    bool BothSidesSet() const { return BothSides; }
    // A prepared list of these stations with the entry and leave stations.
    void Prepare(const Stations& stations, int64_t enter, int64_t leave) {
        // The list and both special stations are set before PrepareBulkhead, which derives every
        // count from them.
        bulkLoc = stations;
        zEnter = enter;
        zLeave = leave;
        PrepareBulkhead();
    }
};

class StationArraysTest : public ServicesTest {
  protected:
    Model model;
};

// PrepareBulkhead sorts the list and drops repeats. EnterNB and LeaveNB are the indices of zEnter
// and zLeave in the list, or 0 when a station is absent. TotUW = LeaveNB − EnterNB − 1 and
// OffsetUW = EnterNB + 1. For example, entry 300 at index 1 and leave 2900 at index 5 give TotUW 3
// and OffsetUW 2.
TEST_F(StationArraysTest, PreparedListAndItsCounts) {
    struct Row {
        const char* name;
        Stations stations;
        int64_t enter, leave;
        Stations prepared;
        int64_t totBulk, enterNB, leaveNB, totUW, offsetUW;
    };
    const std::vector<Row> rows = {
        {"repeats", {500, 100, 300, 300, 100, 300}, 0, 0, {100, 300, 500}, 3, 0, 0, -1, 1},
        {"underwater range",
         {100, 300, 800, 1500, 2200, 2900, 3400},
         300,
         2900,
         {100, 300, 800, 1500, 2200, 2900, 3400},
         7,
         1,
         5,
         3,
         2},
        {"entry and leave at one station",
         {10, 20, 30, 40, 50, 60},
         50,
         50,
         {10, 20, 30, 40, 50, 60},
         6,
         4,
         4,
         -1,
         5},
        {"entry next to leave", {10, 20, 30}, 10, 20, {10, 20, 30}, 3, 0, 1, 0, 1},
        {"one station", {750}, 750, 0, {750}, 1, 0, 0, -1, 1},
        {"empty", {}, 100, 200, {}, 0, 0, 0, -1, 1},
    };
    for (const Row& row : rows) {
        model.Prepare(row.stations, row.enter, row.leave);
        EXPECT_EQ(model.bulkLoc, row.prepared) << row.name;
        EXPECT_EQ(model.GetTotBulk(), row.totBulk) << row.name;
        EXPECT_EQ(model.EnterNB, row.enterNB) << row.name;
        EXPECT_EQ(model.LeaveNB, row.leaveNB) << row.name;
        EXPECT_EQ(model.GetTotUW(), row.totUW) << row.name;
        EXPECT_EQ(model.OffsetUW, row.offsetUW) << row.name;
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// Preparing the same list twice changes nothing.
TEST_F(StationArraysTest, CountsDescribeTheCurrentListOnly) {
    model.Prepare({100, 300, 800, 1500, 2200, 2900, 3400}, 300, 2900);
    model.PrepareBulkhead();  // again: nothing changes
    EXPECT_EQ(model.EnterNB, 1);
    EXPECT_EQ(model.GetTotUW(), 3);
    // A new list without the entry and leave stations must not keep the old indices.
    model.Prepare({100, 200}, 300, 2900);
    // The indices fall back to 0 on each preparation, so TotUW becomes 0 − 0 − 1 = −1.
    EXPECT_EQ(model.EnterNB, 0);
    EXPECT_EQ(model.LeaveNB, 0);
    EXPECT_EQ(model.GetTotUW(), -1);
    EXPECT_EQ(model.GetTotBulk(), 2);
    model.Prepare({}, 0, 0);  // an empty list has no bulkheads, not the last list's count
    EXPECT_EQ(model.GetTotBulk(), 0);
}

// DimensionBZ takes the upper bound, so bound 2 gives three entries. It keeps existing values,
// truncating or zero-filling.
TEST_F(StationArraysTest, ListEntries) {
    model.DimensionBZ(2);
    EXPECT_EQ(model.bulkLoc, (Stations{0, 0, 0}));
    model.bulkLoc = {5, 6, 7, 8, 9};
    model.DimensionBZ(1);
    EXPECT_EQ(model.bulkLoc, (Stations{5, 6}));
    model.SetBZ(1, 750);
    EXPECT_EQ(model.GetBZ(1), 750);
    EXPECT_EQ(model.GetTotBulk(), 0);  // counts change only when prepared
    // SetBZ beyond the list throws for the caller to handle. GetBZ beyond it instead reports the
    // failure and returns 0.
    EXPECT_THROW(model.SetBZ(2, 1), OutOfBoundsException);
    EXPECT_TRUE(svc().errorReports.empty());  // passed on, not reported
    // Any negative bound empties the list.
    for (int64_t bound : {-1, -5}) {
        model.DimensionBZ(bound);
        EXPECT_TRUE(model.bulkLoc.empty());
    }

    model.Prepare({100, 200, 300}, 0, 0);
    EXPECT_EQ(model.GetBZ(model.GetTotBulk()), 0);
    EXPECT_EQ(model.GetBZ(-1), 0);
    EXPECT_EQ(svc().errorReports.size(), 2u);
    EXPECT_EQ(svc().logLines.back(), "Exception - DXF.GetBZ");

    model.AddBulkhead(42);
    EXPECT_EQ(model.bulkLoc, (Stations{100, 200, 300}));
    model.SetBothSides(true);
    EXPECT_TRUE(model.BothSidesSet());
    model.SetBothSides(false);
    EXPECT_FALSE(model.BothSidesSet());
}

// BulkGapNum gives the bulkhead count for a span at spacing bulkGap. With gap 55 the count steps
// from 0 to 1 between 366 and 367, and from 1 to 2 between 733 and 734. With gap 10 it steps at
// 66/67. A spacing or length of zero or less gives 0.
TEST_F(StationArraysTest, BulkheadsForASpan) {
    struct Row {
        int64_t gap, length, count;
    };
    const std::vector<Row> rows = {
        {55, 366, 0},  {55, 367, 1},  {55, 733, 1},  {55, 734, 2},  {55, 1099, 2},
        {55, 1100, 2},  // twice the spacing: never fewer than just below it
        {55, 1376, 2}, {55, 1650, 2}, {55, 1925, 3}, {55, 5500, 9}, {55, 0, 0},
        {55, -100, 0}, {10, 66, 0},   {10, 67, 1},   {10, 134, 2},  {10, 199, 2},
        {10, 200, 2},  {10, 251, 2},  {10, 350, 3},  {0, 1000, 0},  {-5, 1000, 0},
    };
    for (const Row& row : rows) {
        model.bulkGap = row.gap;
        EXPECT_EQ(model.BulkGapNum(row.length), row.count) << row.gap << " " << row.length;
    }
    // A longer span, or a smaller spacing, never gets fewer bulkheads.
    for (int64_t gap : {10, 55, 100}) {
        model.bulkGap = gap;
        for (int64_t length = 1; length < 6000; ++length) {
            ASSERT_GE(model.BulkGapNum(length), model.BulkGapNum(length - 1))
                << gap << " " << length;
        }
    }
    for (int64_t gap = 99; gap >= 1; --gap) {
        model.bulkGap = gap + 1;
        const int64_t wider = model.BulkGapNum(1100);
        model.bulkGap = gap;
        ASSERT_GE(model.BulkGapNum(1100), wider) << gap;
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// The profile stations run every 10 from 10 up to zStern − 10. zEnter and zLeave are inserted when
// off the grid, each adding one entry. OffsetActPreWa is the index after the entry station. The
// water arrays cover the stations strictly between entry and leave. For example, 1240 to 3990 is
// 276 stations, so the last index is 275.
TEST_F(StationArraysTest, ProfileArraysOnTheGrid) {
    struct Row {
        int64_t stern, enter, leave;
        int64_t last, lastWater, offset;
        std::vector<std::pair<int64_t, int64_t>> stations;  // index, station
    };
    const std::vector<Row> rows = {
        {5000, 1230, 4000, 498, 275, 123, {{0, 10}, {123, 1240}, {398, 3990}, {498, 4990}}},
        {5000,
         1234,
         4005,
         500,
         276,
         124,
         {{122, 1230},
          {123, 1234},
          {124, 1240},
          {400, 4000},
          {401, 4005},
          {402, 4010},
          {500, 4990}}},
        {5000, 1234, 4000, 499, 275, 124, {{123, 1234}, {399, 3990}, {400, 4000}}},
        {5000, 1230, 4005, 499, 276, 123, {{399, 4000}, {400, 4005}, {401, 4010}}},
        {5004, 1230, 4000, 498, 275, 123, {{498, 4990}}},
        {5009, 1230, 4000, 498, 275, 123, {{498, 4990}}},
        {5010, 1230, 4000, 499, 275, 123, {{499, 5000}}},
        {15, 0, 0, 0, -2, 0, {{0, 10}}},
        {10, 0, 0, -1, -2, 0, {}},
        {0, 0, 0, -2, -2, 0, {}},  // below the grid: left empty
    };
    for (const Row& row : rows) {
        Model m;
        m.zStern = row.stern;
        m.zEnter = row.enter;
        m.zLeave = row.leave;
        m.DimensionActPreArrays();
        // A stern of 0 reports a last index of −2 internally; the getters never return below −1.
        const int64_t last = std::max<int64_t>(row.last, -1);
        EXPECT_EQ(m.GetUpperBoundProfileDkSmKl(), last) << row.stern;
        EXPECT_EQ(m.GetUpperBoundProfileWa(), std::max<int64_t>(row.lastWater, -1)) << row.stern;
        EXPECT_EQ(static_cast<int64_t>(m.ActPreZmm.size()), last + 1);
        EXPECT_EQ(static_cast<int64_t>(m.PreWaX.size()), std::max<int64_t>(row.lastWater + 1, 0));
        EXPECT_EQ(m.OffsetActPreWa, row.offset) << row.stern;
        for (const auto& [index, station] : row.stations) {
            EXPECT_EQ(m.ActPreZmm[index], station) << row.stern << " at " << index;
        }
        EXPECT_TRUE(std::is_sorted(m.ActPreZmm.begin(), m.ActPreZmm.end()));
        EXPECT_TRUE(std::all_of(m.ActDkY.begin(), m.ActDkY.end(), [](double v) { return v == 0; }));
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

// While the arrays exist, dimensioning again keeps them and their values, even after zStern
// changes.
TEST_F(StationArraysTest, ProfileArraysSizedOnceUntilFreed) {
    model.zStern = 5000;
    model.zEnter = 1230;
    model.zLeave = 4000;
    model.DimensionActPreArrays();
    const Stations first = model.ActPreZmm;
    model.ActDkY[3] = 7.5;
    model.zStern = 9000;  // takes effect only after the arrays are freed
    model.DimensionActPreArrays();
    EXPECT_EQ(model.ActPreZmm, first);
    EXPECT_EQ(model.ActDkY[3], 7.5);
    EXPECT_EQ(model.GetUpperBoundProfileDkSmKl(), 498);

    model.bulkLoc = {1, 2};
    // Freeing empties the profile arrays and the bulkhead list but keeps OffsetActPreWa.
    // Dimensioning afterwards uses the new stern: 9000 gives last index 898.
    model.FreeProfileMemory();
    EXPECT_EQ(model.GetUpperBoundProfileDkSmKl(), -1);
    EXPECT_EQ(model.GetUpperBoundProfileWa(), -1);
    EXPECT_TRUE(model.ActPreZmm.empty() && model.bulkLoc.empty() && model.PreWaX.empty());
    EXPECT_EQ(model.OffsetActPreWa, 123);
    model.DimensionActPreArrays();
    EXPECT_EQ(model.GetUpperBoundProfileDkSmKl(), 898);
}

TEST_F(StationArraysTest, KeelWidthLinesAndTestFormulas) {
    model.xEnterLeave = 10;
    model.xBow = 40;
    model.yBow = 300;
    model.xStern = 30;
    model.yStern = 200;
    // The bow width runs linearly from xEnterLeave at height 0 to xBow at yBow: 10 + 30 · 150/300
    // = 25. The stern line works the same way: 10 + 20 · 50/200 = 15.
    EXPECT_DOUBLE_EQ(model.rKeelWidthBowOutOfWater(150), 25.0);
    EXPECT_DOUBLE_EQ(model.rKeelWidthBowOutOfWater(0), 10.0);
    EXPECT_DOUBLE_EQ(model.rKeelWidthBowOutOfWater(300), 40.0);
    EXPECT_DOUBLE_EQ(model.rKeelWidthSternOutOfWater(50), 15.0);
    EXPECT_DOUBLE_EQ(model.rKeelWidthSternOutOfWater(-100), 0.0);  // not limited to the range
    // An end at height 0 gives no line (and no division by zero): the width at the water.
    model.yBow = 0;
    model.yStern = 0;
    EXPECT_DOUBLE_EQ(model.rKeelWidthBowOutOfWater(150), 10.0);
    EXPECT_DOUBLE_EQ(model.rKeelWidthSternOutOfWater(0), 10.0);

    // The result is start + delta · √(1 − cos²): cos 0.6 gives 100 + 50 · 0.8 = 140. A cosine
    // above 1 yields NaN.
    EXPECT_DOUBLE_EQ(model.rTestSinvalue_StartDeltaCosvalue(100, 50, 1.0), 100.0);
    EXPECT_DOUBLE_EQ(model.rTestSinvalue_StartDeltaCosvalue(100, 50, 0.0), 150.0);
    EXPECT_DOUBLE_EQ(model.rTestSinvalue_StartDeltaCosvalue(100, 50, 0.6), 140.0);
    EXPECT_TRUE(std::isnan(model.rTestSinvalue_StartDeltaCosvalue(100, 50, 2.0)));
    EXPECT_EQ(model.rPredictedDeckY(1234), 0.0);
    model.TestFillAct();
    EXPECT_TRUE(model.ActDkY.empty());
}

// Each bulkhead has 20 vertex slots, stored at bulkhead · 20 + vertex. The deck and side arrays
// hold TotBulk · 20 = 60 values; the underwater array holds TotUW · 20 = 20.
TEST_F(StationArraysTest, CrossSectionValuesByBulkheadAndVertex) {
    model.Prepare({100, 200, 300}, 100, 300);  // TotBulk 3, TotUW 1, OffsetUW 1
    model.DimensionXS_Arrays();
    EXPECT_EQ(model.XSActDK.size(), 60u);
    EXPECT_EQ(model.XSActSD.size(), 60u);
    EXPECT_EQ(model.XSActUW.size(), 20u);

    model.SetActDK_Y(2, 5, 1.5);
    EXPECT_EQ(model.XSActDK[45], 1.5);
    EXPECT_EQ(model.GetActDK_Y(2, 5), 1.5);
    // Since the vertex is not checked, (1, 0) and (0, 20) both land on slot 20.
    model.SetActDK_Y(1, 0, 2.5);
    EXPECT_EQ(model.GetActDK_Y(0, 20), 2.5);  // the vertex is not checked
    model.SetActSD_Y(0, 19, -3);
    EXPECT_EQ(model.GetActSD_Y(0, 19), -3);
    // Underwater slots start at bulkhead OffsetUW, so bulkhead 1, vertex 0 is slot 0.
    model.SetActUW_Y(1, 0, 9);
    EXPECT_EQ(model.XSActUW[0], 9);
    EXPECT_EQ(model.GetActUW_Y(1, 0), 9);
    EXPECT_TRUE(svc().errorReports.empty());

    // An out-of-range deck read is reported and returns 0. The side read throws instead and is not
    // reported.
    EXPECT_EQ(model.GetActDK_Y(3, 0), 0.0);
    EXPECT_EQ(svc().logLines.back(), "Exception - DXF.GetActDK_Y");
    EXPECT_THROW(model.GetActSD_Y(3, 0), OutOfBoundsException);
    EXPECT_EQ(svc().errorReports.size(), 1u);

    // Outside the underwater bulkheads: messages and -99999 when read, nothing when stored.
    EXPECT_EQ(model.GetActUW_Y(0, 0), -99999.0);
    EXPECT_EQ(model.GetActUW_Y(2, 0), -99999.0);
    EXPECT_EQ(svc().messages,
              (std::vector<std::string>{"Error:GetActUW_Y at bow", "Error:GetActUW_Y at stern"}));
    model.SetActUW_Y(0, 0, 5);
    model.SetActUW_Y(2, 0, 5);
    std::vector<double> underwater(20, 0.0);
    underwater[0] = 9;
    EXPECT_EQ(model.XSActUW, underwater);
    EXPECT_EQ(svc().messages.size(), 2u);

    // Sizing again keeps what is stored; more bulkheads add zeros.
    model.DimensionXS_Arrays();
    EXPECT_EQ(model.GetActDK_Y(2, 5), 1.5);
    model.Prepare({100, 200, 300, 400}, 100, 300);
    model.DimensionXS_Arrays();
    EXPECT_EQ(model.XSActDK.size(), 80u);
    EXPECT_EQ(model.GetActDK_Y(2, 5), 1.5);
    EXPECT_EQ(model.GetActDK_Y(3, 19), 0.0);
    model.TestFillActXS();

    // Freeing empties the value arrays but not the counts. A later underwater read passes the bow
    // and stern test and fails only on the index.
    model.FreeXSMemory();
    EXPECT_TRUE(model.XSActDK.empty() && model.XSActSD.empty() && model.XSActUW.empty());
    EXPECT_EQ(model.GetTotUW(), 1);  // the counts stay
    svc().messages.clear();
    EXPECT_EQ(model.GetActUW_Y(1, 0), 0.0);  // an index report, not a bow or stern message
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_EQ(svc().logLines.back(), "Exception - DXF.GetActUW_Y");
}

TEST_F(StationArraysTest, NoUnderwaterBulkheads) {
    // With TotUW 0, bulkhead 1 already lies at OffsetUW + TotUW, so both reads fall on the stern
    // side.
    model.Prepare({100, 200, 300}, 100, 200);  // TotUW 0
    model.DimensionXS_Arrays();
    EXPECT_TRUE(model.XSActUW.empty());
    for (int64_t bulkhead : {1, 2}) {
        EXPECT_EQ(model.GetActUW_Y(bulkhead, 0), -99999.0);
    }
    EXPECT_EQ(svc().messages, std::vector<std::string>(2, "Error:GetActUW_Y at stern"));
    // Leave before entry gives EnterNB 2, LeaveNB 0 and TotUW −3; no underwater array is sized.
    model.Prepare({100, 200, 300}, 300, 100);  // leave before entry: TotUW negative
    model.DimensionXS_Arrays();
    EXPECT_TRUE(model.XSActUW.empty());
    EXPECT_EQ(model.GetActUW_Y(2, 0), -99999.0);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(StationArraysTest, OutlineArraysAndVertexLists) {
    // Each vertex list keeps ascending order and keeps repeats, and the lists are independent of
    // each other.
    model.SetNewVertexDK(7);
    model.SetNewVertexDK(3);
    model.SetNewVertexDK(7);
    EXPECT_EQ(model.VertexDK, (Stations{3, 7, 7}));
    for (int64_t v : {0, 12, -4}) {
        model.SetNewVertexUW(v);
    }
    EXPECT_EQ(model.VertexUW, (Stations{-4, 0, 12}));
    model.SetNewVertexSD(1);
    EXPECT_EQ(model.VertexSD, (Stations{1}));
    EXPECT_EQ(model.VertexDK, (Stations{3, 7, 7}));

    model.SetNumSD(12);
    model.SetNumDK(5);
    EXPECT_EQ(model.GetNumSD(), 12);
    // The underwater count starts at 0 until it is set.
    EXPECT_EQ(model.GetNumUW(), 0);
    model.SetNumUW(4);
    EXPECT_EQ(model.GetNumUW(), 4);

    // With no outline values stored, the discrepancy searches leave all three output arguments as
    // they were.
    double discrepancy = 1.5;
    int64_t bulkhead = 4;
    int64_t vertex = 9;
    model.BiggestDiscrepancyDeckXS(1, discrepancy, bulkhead, vertex);
    model.BiggestDiscrepancySideXS(1, discrepancy, bulkhead, vertex);
    model.BiggestDiscrepancyUnderWaterXS(1, discrepancy, bulkhead, vertex);
    EXPECT_EQ(discrepancy, 1.5);
    EXPECT_EQ(bulkhead, 4);
    EXPECT_EQ(vertex, 9);

    // Nothing fills the outlines: every read is outside them, reported, and 0.
    EXPECT_EQ(model.GetDK_ValueY(0, 0), 0.0);
    EXPECT_EQ(model.GetSD_ValueX(0, 0), 0.0);
    EXPECT_EQ(model.GetSD_ValueY(0, 0), 0.0);
    EXPECT_EQ(svc().logLines, (std::vector<std::string>{"Exception - DXF.GetDK_ValueY",
                                                        "Exception - DXF.GetSD_ValueX",
                                                        "Exception - DXF.GetSD_ValueY"}));
    // SD holds one list of (X, Y) points per bulkhead, indexed by bulkhead and then vertex.
    model.SD = {{{1, 2}, {3, 4}}};
    EXPECT_EQ(model.GetSD_ValueX(0, 1), 3.0);
    EXPECT_EQ(model.GetSD_ValueY(0, 1), 4.0);

    // Freeing clears the outlines and all three vertex lists, since the underwater list starts
    // over with {5}. The counts set above stay.
    model.FreeXSMemory();
    EXPECT_TRUE(model.SD.empty() && model.VertexDK.empty() && model.VertexSD.empty());
    model.SetNewVertexUW(5);
    EXPECT_EQ(model.VertexUW, (Stations{5}));
    EXPECT_EQ(model.GetNumSD(), 12);
}

}  // namespace
