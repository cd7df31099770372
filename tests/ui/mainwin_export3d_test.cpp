// The window's side of the 3-D exports: its station object and the ring cloud of its detail
// slider and sections.

#include "MainWindowFixture.h"
#include "export/stations/DXF.h"
#include "export/stations/ExportStations.h"

namespace {

using Export3DTest = MainWindowTest;

TEST_F(Export3DTest, StationObjectIsMadeAtOpening) {
    ASSERT_NE(w().theDXF, nullptr);
    EXPECT_EQ(w().theDXF->bulkGap, 55);
    EXPECT_EQ(w().theDXF->bulkSectionSegment, 18);
    EXPECT_TRUE(w().theDXF->bulkLoc.empty());
}

TEST_F(Export3DTest, RingCloudFollowsTheDetailSlider) {
    w().slCAD_Detail()->setValue(0);
    int64_t facets = 0;
    const std::vector<int64_t> expected =
        ExportStations::BulkheadCreateLocationsXYZ(0, RingKind::Meshes, facets);
    EXPECT_EQ(w().BulkheadCreateLocationsXYZ(RingKind::Meshes), expected);
    EXPECT_EQ(w().facetNumRequested, 4);

    std::vector<PolylineG> rings;
    std::vector<Point3D> points;
    ASSERT_TRUE(w().FillRingPointCloud(rings, points, RingKind::Meshes));
    ASSERT_EQ(rings.size(), expected.size());
    // Sections of 4 + 2 segments, 8 nodes: rings of 14 points, between the two tips.
    EXPECT_EQ(points.size(), 2 + 14 * expected.size());
    EXPECT_EQ(points.front(), (Point3D{0, 0, App::Kavra.rdValue("SeamHtBow")}));
    EXPECT_EQ(points.back().Y, App::Kavra.rdValue("Length"));
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
