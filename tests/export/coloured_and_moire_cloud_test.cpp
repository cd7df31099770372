// The two clouds no button asks for: the ring cloud with a height per ring, and the random
// cloud along the sections of every millimetre station.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ExportDesignTest.h"
#include "export/pointcloud/ColouredRingCloud.h"
#include "export/pointcloud/MoirePointCloud.h"
#include "export/writers/PointCloudXYZ.h"

namespace {

// Wraps the nodes in a shared polyline and fills its segment lengths, so each section callback
// below returns a section whose lengths are already computed.
std::shared_ptr<PolylineG> Section(std::vector<Point> nodes) {
    auto section = std::make_shared<PolylineG>();
    section->nodes() = std::move(nodes);
    section->CalcAllSegLength();
    return section;
}

// Each six steps of detail add six segments to a base of 50: detail 95 gives 50 + 6 * 15 = 140,
// and 96 and 100 both give 50 + 6 * 16 = 146.
TEST(ColouredRingCloudTest, SegmentsFollowTheSliderInStepsOfSix) {
    const std::pair<int64_t, int64_t> rows[] = {{0, 50},  {5, 50},   {6, 56},   {11, 56},
                                                {12, 62}, {95, 140}, {96, 146}, {100, 146}};
    for (const auto& [detail, segments] : rows) {
        EXPECT_EQ(ColouredRingCloud::SegmentCount(detail), segments) << detail;
    }
}

// A 1000 mm hull whose seam runs from 330.5 mm at the bow to 180 mm at the stern; the members are
// the outputs FillPointCloudColor fills.
class ColouredRingTest : public ExportDesignTest {
  protected:
    void SetUp() override {
        ExportDesignTest::SetUp();
        Set("Length", 1000);
        Set("Enter", 300);
        Set("Leave", 700);
        Set("LocMaxSeamWth", 450);
        Set("LocMaxWtrWth", 450);
        Set("SeamHtBow", 330.5);
        Set("SeamHtStern", 180);
    }
    std::vector<PolylineG> rings;
    std::vector<Point3D> points;
    std::vector<double> values;
    int64_t facets = 0;
};

TEST_F(ColouredRingTest, HeightOfTheFirstWidestNodePerRing) {
    std::vector<int64_t> segmentsAsked;
    // Detail 0, point clouds: stations 120, 240 … 960, with Enter, Leave, the beam and 10 and 990.
    ASSERT_TRUE(ColouredRingCloud::FillPointCloudColor(
        rings, points, values, 0,
        [&](int64_t station, int64_t segments) {
            // Stations past 500 get a second node at the greatest half-breadth 120, lower than 250
            // (station 960 puts it at 96), so a value of 250 on every ring shows that the first
            // widest node is taken.
            segmentsAsked.push_back(segments);
            // Widest twice, at 120 mm and (for stations past 500) again lower down.
            return Section(
                {{0, 300}, {120, 250}, {station > 500 ? 120.0 : 100.0, station / 10.0}, {0, -100}});
        },
        facets));
    EXPECT_EQ(facets, 12);  // the point-cloud stations' facets, set though unused
    ASSERT_EQ(values.size(), rings.size());
    EXPECT_EQ(rings.size(), 13u);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](double v) { return v == 250; }));
    EXPECT_TRUE(
        std::all_of(segmentsAsked.begin(), segmentsAsked.end(), [](int64_t s) { return s == 50; }));
    // Six points per ring plus two end points, which are the seam's bow and stern heights on the
    // centre line.
    EXPECT_EQ(points.size(), 2 + 6 * rings.size());
    EXPECT_EQ(points.front(), (Point3D{0, 0, 330.5}));
    EXPECT_EQ(points.back(), (Point3D{0, 1000, 180}));
    // The first ring ends at the widest node mirrored to negative X.
    EXPECT_EQ(rings[0].nodes().back(), (Point{-120, 250}));
}

TEST_F(ColouredRingTest, ValueBelongsToItsRing) {
    ASSERT_TRUE(ColouredRingCloud::FillPointCloudColor(
        rings, points, values, 0,
        [](int64_t station, int64_t) {
            // The widest node is the third one, and its height varies with the station, so each
            // value must match its own ring's third node and not a neighbour's.
            return Section({{0, 300}, {50, 200}, {60, station * 0.5}, {0, -100}});
        },
        facets));
    ASSERT_EQ(values.size(), rings.size());
    for (std::size_t j = 0; j < rings.size(); ++j) {
        EXPECT_EQ(values[j], rings[j].nodes()[2].Y) << j;
    }
}

TEST_F(ColouredRingTest, ManyStationsWithoutMessage) {
    Set("Length", 2030);  // detail 100: 202 stations
    ASSERT_TRUE(ColouredRingCloud::FillPointCloudColor(
        rings, points, values, 100,
        [](int64_t, int64_t) {
            return Section({{0, 1}, {1, 0}, {0, -1}});
        },
        facets));
    EXPECT_EQ(rings.size(), 202u);
    // Many stations must not bring up a message box.
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(ColouredRingTest, MissingSectionIsReportedOnce) {
    EXPECT_FALSE(ColouredRingCloud::FillPointCloudColor(
        rings, points, values, 0,
        [](int64_t station, int64_t) -> std::shared_ptr<PolylineG> {
            // Only station 450 has no section: the fill fails and reports it once, yet the values
            // still pair up with the rings built.
            return station == 450 ? nullptr : Section({{0, 1}, {1, 0}, {0, -1}});
        },
        facets));
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(values.size(), rings.size());
}

TEST(MoireSearchTest, SectionHoldingADistance) {
    const std::vector<double> starts = {0, 10, 30, 60};
    const std::pair<double, std::size_t> rows[] = {
        {0, 0}, {5, 0}, {10, 0}, {10.01, 1}, {30, 1}, {30.5, 2}, {60, 2}, {99.99, 3}, {1e9, 3}};
    for (const auto& [t, section] : rows) {
        EXPECT_EQ(MoirePointCloud::SectionAt(starts, t), section) << t;
    }
    EXPECT_EQ(MoirePointCloud::SectionAt({0}, 3), 0u);
}

// A hull of "Length" 5 whose station s has a flat section s x 10 mm long: the path along the
// sections of the stations 1 to 4 is 100 mm long.
class MoireTest : public ExportDesignTest {
  protected:
    void SetUp() override {
        ExportDesignTest::SetUp();
        Set("Length", 5);
        Set("Name", "Moire Test");
        // A fixed clock makes the names of the written files predictable.
        svc().clock = {2025, 3, 14, 9, 30, 15, 0};
    }
    // Station s gets a flat section 10s mm long at height 2.5, so the cumulative starts of
    // stations 1 to 4 are 0, 10, 30 and 60.
    static std::shared_ptr<PolylineG> Flat(int64_t station, int64_t segments) {
        EXPECT_EQ(segments, 62);
        return Section({{0, 2.5}, {station * 10.0, 2.5}});
    }
    std::vector<PolylineG> sections;
    // The preset point shows that the fill appends to the cloud and leaves earlier points in
    // place.
    std::vector<Point3D> points{{7, 7, 7}};
};

TEST_F(MoireTest, PointsLieOnTheSectionOfTheirStation) {
    sections.resize(9);  // replaced whatever it held
    ASSERT_TRUE(MoirePointCloud::FillPointCloudMoire(sections, points, &MoireTest::Flat));
    ASSERT_EQ(sections.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sections[i].nodes().back().X, 10.0 * (i + 1)) << i;
    }
    ASSERT_EQ(points.size(), 1 + 2 * MoirePointCloud::kDraws);
    EXPECT_EQ(points.front(), (Point3D{7, 7, 7}));
    std::map<double, int> perStation;
    // Each draw adds a point on the right and then its mirror on the left.
    for (std::size_t i = 1; i < points.size(); i += 2) {
        const Point3D& right = points[i];
        const Point3D& left = points[i + 1];
        ASSERT_EQ(left, (Point3D{-right.X, right.Y, right.Z}));
        ASSERT_EQ(right.Z, 2.5);
        ASSERT_GE(right.X, 0);
        ASSERT_LE(right.X, 10 * right.Y) << "off the section of station " << right.Y;
        ++perStation[right.Y];
    }
    // Every station, the last one too, in proportion to its section's length.
    ASSERT_EQ(perStation.size(), 4u);
    for (const auto& [station, count] : perStation) {
        // Station s holds 10s of the 100 mm path, so it should get about s/10 of the draws.
        EXPECT_NEAR(count / double(MoirePointCloud::kDraws), station / 10.0, 0.02) << station;
    }
    // The anchor file lists the sections' starting distances, one per line.
    EXPECT_EQ(readFile(desktop() + "/PelkExport/250314_0930LengthAnchor.txt"), "0\n10\n30\n60\n");
    EXPECT_EQ(readFile(desktop() + "/250314_093015Moire_Test.xyz"), PointCloudXYZ::XyzText(points));
}

TEST_F(MoireTest, OneSectionIsSpreadAlongItsWholeLength) {
    Set("Length", 2);
    ASSERT_TRUE(MoirePointCloud::FillPointCloudMoire(sections, points, &MoireTest::Flat));
    std::set<double> across;
    for (std::size_t i = 1; i < points.size(); i += 2) {
        EXPECT_EQ(points[i].Y, 1);
        across.insert(points[i].X);
    }
    // With Length 2 only station 1 is inner, and its section is 10 mm long.
    EXPECT_GT(across.size(), 900u);  // 1001 hundredths of a millimetre to land on
}

// With Length 1 there is no station strictly inside the hull, yet the cloud file is still written,
// holding only the preset point.
TEST_F(MoireTest, HullWithoutInnerStationDrawsNothing) {
    Set("Length", 1);
    ASSERT_TRUE(MoirePointCloud::FillPointCloudMoire(sections, points, &MoireTest::Flat));
    EXPECT_TRUE(sections.empty());
    EXPECT_EQ(points.size(), 1u);
    EXPECT_EQ(readFile(desktop() + "/250314_093015Moire_Test.xyz"), "X Y Z\n7 7 7\n");
}

// A failing section at station 3 leaves the points untouched and writes no file at all.
TEST_F(MoireTest, SectionThatCannotBeBuiltWritesNothing) {
    EXPECT_FALSE(MoirePointCloud::FillPointCloudMoire(
        sections, points, [](int64_t station, int64_t segments) {
            return station == 3 ? nullptr : MoireTest::Flat(station, segments);
        }));
    EXPECT_EQ(points.size(), 1u);
    EXPECT_TRUE(listFolder(desktop()).empty());
}

}  // namespace
