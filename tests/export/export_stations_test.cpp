// The stations and facet counts of the ring-based 3-D exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ExportDesignTest.h"
#include "export/stations/ExportStations.h"

namespace {

using Stations = std::vector<int64_t>;

TEST(ExportStationsTableTest, RowsOfBothKinds) {
    struct Row {
        int64_t detail;
        int64_t cloudGap, cloudFacets, meshGap, meshFacets;
    };
    const std::vector<Row> rows = {{100, 1, 84, 4, 60}, {99, 2, 72, 6, 48},  {95, 2, 72, 6, 48},
                                   {90, 2, 72, 6, 48},  {89, 3, 66, 8, 42},  {80, 3, 66, 8, 42},
                                   {70, 4, 60, 10, 36}, {60, 5, 54, 15, 30}, {50, 6, 48, 20, 24},
                                   {40, 7, 42, 25, 18}, {30, 8, 36, 30, 12}, {29, 9, 30, 35, 12},
                                   {10, 10, 24, 40, 6}, {9, 12, 12, 50, 4},  {0, 12, 12, 50, 4},
                                   {-5, 12, 12, 50, 4}, {150, 2, 72, 6, 48}};
    for (const Row& row : rows) {
        const auto cloud = ExportStations::BulkheadGapFacetNum(row.detail, RingKind::PointClouds);
        const auto mesh = ExportStations::BulkheadGapFacetNum(row.detail, RingKind::Meshes);
        EXPECT_EQ(cloud.gap, row.cloudGap) << row.detail;
        EXPECT_EQ(cloud.facets, row.cloudFacets) << row.detail;
        EXPECT_EQ(mesh.gap, row.meshGap) << row.detail;
        EXPECT_EQ(mesh.facets, row.meshFacets) << row.detail;
        for (RingKind otherKind : {RingKind{0}, RingKind{3}, RingKind{-1}}) {  // point clouds
            EXPECT_EQ(ExportStations::BulkheadGapFacetNum(row.detail, otherKind).facets,
                      row.cloudFacets);
        }
    }
}

class ExportStationsTest : public ExportDesignTest {
  protected:
    void SetUp() override {
        ExportDesignTest::SetUp();
        Set("Length", 5000);
        Set("Enter", 350);
        Set("Leave", 4700);
        Set("LocMaxSeamWth", 2450);
        Set("LocMaxWtrWth", 2452);
    }
    Stations Choose(int64_t detail, RingKind kind) {
        facets = -1;
        return ExportStations::BulkheadCreateLocationsXYZ(detail, kind, facets);
    }
    int64_t facets = -1;
};

TEST_F(ExportStationsTest, WorkedExample) {
    Stations expected{10};
    for (int64_t s = 200; s <= 4800; s += 200) {
        expected.push_back(s);
    }
    for (int64_t special : {350, 2450, 4700, 4990}) {
        expected.push_back(special);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Choose(50, RingKind::Meshes), expected);  // 2452 lies 2 mm from 2450: left out
    EXPECT_EQ(expected.size(), 29u);
    EXPECT_EQ(facets, 24);
}

// The sample's detail steps of both kinds: the regular grid stays whole, 10 and "Length" - 10
// (or a station within 4 mm of each) are always there, and a special station is listed unless
// another lies within 4 mm of it.
TEST_F(ExportStationsTest, DetailStepsOfBothKinds) {
    struct Row {
        int64_t detail;
        RingKind kind;
        int64_t step, facets;
        std::size_t count;
    };
    constexpr RingKind kClouds = RingKind::PointClouds;
    constexpr RingKind kMeshes = RingKind::Meshes;
    const std::vector<Row> rows = {
        {10, kClouds, 100, 24, 53},   // 49 on the grid; 350, 2450, 10 and 4990 added
        {50, kClouds, 60, 48, 88},    // 83 on the grid; 350, 4700, 2450, 10 and 4990 added
        {100, kClouds, 10, 84, 499},  // every special on the grid or 2 mm from one
        {10, kMeshes, 400, 6, 17},    // 12 on the grid; 350, 4700, 2450, 10 and 4990 added
        {50, kMeshes, 200, 24, 29},   // the worked example
        {100, kMeshes, 40, 60, 129},  // 124 on the grid; 350, 4700, 2450, 10 and 4990 added
    };
    const auto nearest = [](const Stations& list, int64_t station) {
        int64_t best = INT64_MAX;
        for (int64_t s : list) {
            best = std::min<int64_t>(best, std::llabs(s - station));
        }
        return best;
    };
    for (const Row& row : rows) {
        const Stations s = Choose(row.detail, row.kind);
        const std::string label = "detail " + std::to_string(row.detail) +
                                  (row.kind == kMeshes ? ", meshes" : ", clouds");
        EXPECT_EQ(facets, row.facets) << label;
        EXPECT_EQ(s.size(), row.count) << label;
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end())) << label;
        EXPECT_TRUE(std::adjacent_find(s.begin(), s.end()) == s.end()) << label;
        for (int64_t grid = row.step; grid <= 4990; grid += row.step) {
            EXPECT_TRUE(std::binary_search(s.begin(), s.end(), grid)) << label << ": " << grid;
        }
        for (int64_t special : {350, 4700, 2450, 2452, 10, 4990}) {
            const bool listed = std::binary_search(s.begin(), s.end(), special);
            EXPECT_TRUE(listed || nearest(s, special) <= 4) << label << ": " << special;
        }
        EXPECT_GT(s.front(), 0) << label;
        EXPECT_LT(s.back(), 5000) << label;
    }
}

// A special station at or beyond an end of the hull would give a single-node section: it is
// held within 1 to "Length" - 1.
TEST_F(ExportStationsTest, SpecialStationsStayInsideTheHull) {
    Set("Enter", 0);
    Set("Leave", 5000);
    Set("LocMaxWtrWth", -30);
    Stations s = Choose(50, RingKind::Meshes);
    EXPECT_EQ(Stations(s.begin(), s.begin() + 3), (Stations{1, 10, 200}));
    EXPECT_EQ(Stations(s.end() - 3, s.end()), (Stations{4800, 4990, 4999}));

    Set("Length", 8);  // every station clamped: 10 becomes 7, "Length" - 10 becomes 1
    Set("Enter", 2);
    Set("Leave", 6);
    Set("LocMaxSeamWth", 4);
    Set("LocMaxWtrWth", 4);
    EXPECT_EQ(Choose(50, RingKind::Meshes), (Stations{2, 7}));  // 4 and 6 within 4 mm of 2; 1 of 2

    for (int64_t length : {1, 0, -5}) {  // no station lies inside such a hull
        Set("Length", length);
        EXPECT_EQ(Choose(50, RingKind::Meshes), Stations{}) << length;
        EXPECT_EQ(facets, 24);
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(ExportStationsTest, SpecialStationsMoreThanFourMillimetresOff) {
    struct Row {
        int64_t enter;
        bool added;
    };
    // Detail 50, meshes: the regular stations are multiples of 200.
    for (const Row& row : {Row{404, false}, Row{405, true}, Row{396, false}, Row{395, true}}) {
        Set("Enter", row.enter);
        const Stations s = Choose(50, RingKind::Meshes);
        EXPECT_EQ(std::count(s.begin(), s.end(), row.enter), row.added ? 1 : 0) << row.enter;
    }
    // "Length" - 10 on the step grid is not listed twice.
    Set("Length", 5010);
    const Stations onGrid = Choose(50, RingKind::Meshes);
    EXPECT_EQ(std::count(onGrid.begin(), onGrid.end(), 5000), 1);
    // "Enter" before the first regular station is added, and 10 as well (20 mm from it).
    Set("Enter", 30);
    const Stations early = Choose(50, RingKind::Meshes);
    EXPECT_EQ(Stations(early.begin(), early.begin() + 3), (Stations{10, 30, 200}));
}

TEST_F(ExportStationsTest, FinestPointCloudAndCoarsestMesh) {
    const Stations fine = Choose(100, RingKind::PointClouds);
    EXPECT_EQ(facets, 84);
    EXPECT_EQ(fine.front(), 10);
    EXPECT_EQ(fine.back(), 4990);
    EXPECT_TRUE(std::adjacent_find(fine.begin(), fine.end()) == fine.end());
    // Every 10 mm from 10 to 4990 (499), plus Enter 350? on the grid; 2452 and 2450 both on or
    // within 4 mm of the grid: only the grid.
    EXPECT_EQ(fine.size(), 499u);

    const Stations coarse = Choose(0, RingKind::Meshes);
    EXPECT_EQ(facets, 4);
    EXPECT_EQ(coarse, (Stations{10, 350, 500, 1000, 1500, 2000, 2450, 2500, 3000, 3500, 4000, 4500,
                                4700, 4990}));
}

TEST_F(ExportStationsTest, ShortHullAndMissingKey) {
    Set("Length", 300);  // shorter than one step of 500 plus 10
    Set("Enter", 40);
    Set("Leave", 260);
    Set("LocMaxSeamWth", 150);
    Set("LocMaxWtrWth", 150);
    EXPECT_EQ(Choose(0, RingKind::Meshes), (Stations{10, 40, 150, 260, 290}));

    App::Kavra.KD.erase("Leave");
    EXPECT_EQ(Choose(0, RingKind::Meshes), Stations{});
    EXPECT_EQ(svc().logLines.back(), "Exception - winMain.BulkheadCreateLocationsXYZ");
}

}  // namespace
