// The ring point cloud, from sections made here.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "ExportDesignTest.h"
#include "export/pointcloud/RingPointCloud.h"
#include "export/stations/ExportStations.h"
#include "export/stations/StationRing3D.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSMState.h"
#include "outputs/BenchDesign.h"
#include "section/SectionBuilder.h"

namespace {

std::shared_ptr<PolylineG> Section(std::vector<Point> nodes) {
    auto section = std::make_shared<PolylineG>();
    section->nodes() = std::move(nodes);
    return section;
}

class RingPointCloudTest : public ExportDesignTest {
  protected:
    void SetUp() override {
        ExportDesignTest::SetUp();
        Set("Length", 1000);
        Set("SeamHtBow", 330.5);
        Set("SeamHtStern", 180);
    }
    // Stations of detail 0 for the meshes on this design, ascending: 10, Enter 300, the beam 450,
    // 500, Leave 700, 990.
    void UseStations() {
        Set("Enter", 300);
        Set("Leave", 700);
        Set("LocMaxSeamWth", 450);
        Set("LocMaxWtrWth", 450);
    }
    bool Fill(const RingPointCloud::SectionSource& sections, RingKind kind = RingKind::Meshes,
              int64_t detail = 0) {
        return RingPointCloud::FillRingPointCloud(rings, points, {kind, detail, sections}, facets);
    }
    std::vector<PolylineG> rings;
    std::vector<Point3D> points;
    int64_t facets = 0;
    std::vector<std::pair<int64_t, int64_t>> asked;  // station, segments
};

TEST_F(RingPointCloudTest, MirroredRingsBetweenTheTips) {
    UseStations();
    const bool filled = Fill([&](int64_t station, int64_t segments) {
        asked.push_back({station, segments});
        // A half section of four nodes: deck centre, seam, bilge, keel centre.
        return Section({{0, 300}, {200.5, 250}, {150, -50}, {0, -100}});
    });
    ASSERT_TRUE(filled);
    EXPECT_EQ(facets, 4);
    ASSERT_EQ(asked.size(), 6u);
    EXPECT_EQ(asked.front(), (std::pair<int64_t, int64_t>{10, 6}));  // facets + 2 segments
    ASSERT_EQ(rings.size(), 6u);
    // H0 H1 H2 H3, then the images of H2 and H1: six points, 1 and 5 mirror images.
    EXPECT_EQ(rings[0].nodes(),
              (std::vector<Point>{
                  {0, 300}, {200.5, 250}, {150, -50}, {0, -100}, {-150, -50}, {-200.5, 250}}));
    ASSERT_EQ(points.size(), 2 + 6 * 6u);
    EXPECT_EQ(points.front(), (Point3D{0, 0, 330.5}));
    EXPECT_EQ(points.back(), (Point3D{0, 1000, 180}));
    EXPECT_EQ(points[1], (Point3D{0, 10, 300}));
    EXPECT_EQ(points[6], (Point3D{-200.5, 10, 250}));
    EXPECT_EQ(points[7], (Point3D{0, 300, 300}));  // the next station's ring
    EXPECT_EQ(points[36], (Point3D{-200.5, 990, 250}));
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(RingPointCloudTest, ImageThatFallsOnTheBottomNodeIsLeftOut) {
    UseStations();
    ASSERT_TRUE(Fill([](int64_t, int64_t) {
        return Section({{0, 300}, {200, 250}, {0.00001, -100}, {0, -100}});
    }));
    EXPECT_EQ(rings[0].nodeCount(), 5);  // 2N - 3
}

TEST_F(RingPointCloudTest, EndStationsGiveNoRing) {
    UseStations();
    Set("Enter", 0);  // held at station 1: the section at 0 is the bow's single node
    ASSERT_TRUE(Fill([&](int64_t station, int64_t segments) {
        asked.emplace_back(station, segments);
        return station == 10 ? Section({{0, 330.5}})  // a single node, as at a hull end
                             : Section({{0, 300}, {200, 250}, {150, -50}, {0, -100}});
    }));
    std::vector<int64_t> stations;
    for (const auto& [station, segments] : asked) {
        stations.push_back(station);
    }
    EXPECT_EQ(stations, (std::vector<int64_t>{1, 10, 450, 500, 700, 990}));
    // The single-node section gives no ring.
    EXPECT_EQ(rings.size(), 5u);
    EXPECT_EQ(points.size(), 2 + 5 * 6u);
    EXPECT_EQ(points[1], (Point3D{0, 1, 300}));
    EXPECT_EQ(points[7], (Point3D{0, 450, 300}));
}

TEST_F(RingPointCloudTest, PatienceMessageAboveTwoHundredAndOneStations) {
    struct Row {
        int64_t length;
        bool warned;
    };
    // Detail 100, point clouds: a station every 10 mm from 10 to "Length" - 10.
    for (const Row& row : {Row{2020, false}, Row{2030, true}}) {
        Set("Length", row.length);
        Set("Enter", 300);
        Set("Leave", 700);
        Set("LocMaxSeamWth", 450);
        Set("LocMaxWtrWth", 450);
        svc().messages.clear();
        rings.clear();
        points.clear();
        ASSERT_TRUE(Fill(
            [](int64_t, int64_t) {
                return Section({{0, 1}, {1, 0}, {0, -1}});
            },
            RingKind::PointClouds, 100));
        EXPECT_EQ(rings.size(), row.warned ? 202u : 201u);
        EXPECT_EQ(svc().messages,
                  row.warned ? std::vector<std::string>{"This may take several minutes to compute."}
                             : std::vector<std::string>{});
    }
}

TEST_F(RingPointCloudTest, FailuresAreReportedOnce) {
    UseStations();
    int built = 0;
    EXPECT_FALSE(Fill([&](int64_t station, int64_t) -> std::shared_ptr<PolylineG> {
        ++built;
        return station == 450 ? nullptr : Section({{0, 1}, {1, 0}, {0, -1}});
    }));
    EXPECT_EQ(rings.size(), 2u);  // 10 and 300, then it stopped
    EXPECT_EQ(built, 3);
    EXPECT_EQ(points.size(), 8u);  // no tips
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - winMain.FillRingPointCloud");

    App::Kavra.KD.erase("SeamHtStern");
    rings.clear();
    points.clear();
    EXPECT_FALSE(Fill([](int64_t, int64_t) { return Section({{0, 1}, {1, 0}, {0, -1}}); }));
    EXPECT_EQ(svc().errorReports.size(), 2u);
}

// The sample design's own sections: every ring of a kind holds the same even number of
// points, twice the half's nodes less its two centre-line ends, mirrored pair by pair.
class SampleRingCloudTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        OpenHullModel(5000);
    }
};

TEST_F(SampleRingCloudTest, RingSizesPerKindAndDetail) {
    struct Case {
        RingKind kind;
        int64_t detail;
        int64_t facets;  // the detail table's; the half has facets + 4 nodes
    };
    constexpr RingKind kClouds = RingKind::PointClouds;
    constexpr RingKind kMeshes = RingKind::Meshes;
    // Any other value counts as the point clouds.
    const Case cases[] = {{kClouds, 0, 12},      {kClouds, 50, 48},    {kClouds, 100, 84},
                          {kMeshes, 0, 4},       {kMeshes, 50, 24},    {kMeshes, 100, 60},
                          {RingKind{0}, 50, 48}, {RingKind{3}, 50, 48}};
    for (const Case& c : cases) {
        std::vector<PolylineG> rings;
        std::vector<Point3D> points;
        int64_t facets = 0;
        ASSERT_TRUE(RingPointCloud::FillRingPointCloud(
            rings, points, {c.kind, c.detail, &SectionBuilder::CreateRtPolyApproxEqual}, facets));
        EXPECT_EQ(facets, c.facets);
        int64_t unused = 0;
        const std::vector<int64_t> stations =
            ExportStations::BulkheadCreateLocationsXYZ(c.detail, c.kind, unused);
        ASSERT_EQ(rings.size(), stations.size()) << static_cast<int64_t>(c.kind) << "/" << c.detail;
        const int64_t ringSize = 2 * (c.facets + 4) - 2;
        EXPECT_EQ(static_cast<int64_t>(points.size()),
                  2 + ringSize * static_cast<int64_t>(rings.size()));
        for (std::size_t r = 0; r < rings.size(); ++r) {
            const std::vector<Point>& ring = rings[r].nodes();
            ASSERT_EQ(static_cast<int64_t>(ring.size()), ringSize) << "station " << stations[r];
            EXPECT_EQ(ring.front().X, 0);
            EXPECT_EQ(ring[static_cast<std::size_t>(ringSize / 2)].X, 0);
            for (int64_t k = 1; k < ringSize / 2; ++k) {
                const Point& a = ring[static_cast<std::size_t>(k)];
                const Point& b = ring[static_cast<std::size_t>(ringSize - k)];
                ASSERT_EQ(b.X, -a.X) << "station " << stations[r] << " node " << k;
                ASSERT_EQ(b.Y, a.Y);
            }
            // Every point of the ring stands at its station.
            const auto first = points.begin() + 1 + static_cast<std::ptrdiff_t>(r) * ringSize;
            EXPECT_TRUE(std::all_of(first, first + ringSize, [&](const Point3D& p) {
                return p.Y == static_cast<double>(stations[r]);
            }));
        }
        EXPECT_EQ(points.front(), (Point3D{0, 0, App::Kavra.rdValue("SeamHtBow")}));
        EXPECT_EQ(points.back(), (Point3D{0, 5000, App::Kavra.rdValue("SeamHtStern")}));
    }
    EXPECT_TRUE(svc().errorReports.empty());
    // The finest point-cloud detail alone has more than 201 stations.
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"This may take several minutes to compute."});
}

TEST(StationRing3DTest, SectionNodesAtTheStation) {
    PolylineG section;
    section.nodes() = {{120.5, -80.25}, {0, 10}, {0, 10}};
    const Point3D_Aray ring = StationRing3D::CreateDXF_apt3D(1250, section);
    EXPECT_EQ(ring.aryPt3D,
              (std::vector<Point3D>{{120.5, 1250, -80.25}, {0, 1250, 10}, {0, 1250, 10}}));
    EXPECT_EQ(section.nodes().front(), (Point{120.5, -80.25}));
    EXPECT_TRUE(StationRing3D::CreateDXF_apt3D(5, PolylineG()).aryPt3D.empty());
}

}  // namespace
