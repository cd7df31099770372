// The sample body of the alternative DXF tools: its triangles, their turning and its files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ExportDesignTest.h"
#include "TextCount.h"
#include "export/writers/KayakDXF_Tools.h"
#include "export/writers/SampleDXF.h"

namespace {

using SampleDXFTest = ExportDesignTest;

TEST(SampleBodyTest, TrianglesOfBothHalves) {
    const std::vector<Point3D> points =
        KayakDXF_Tools::MirrorAcrossX_WithoutApex(SampleDXF::SamplePoints());
    ASSERT_EQ(points.size(), 33u);
    for (int64_t centreLine : {17, 21, 22, 26, 27, 31, 32}) {  // mirror images of X = 0
        EXPECT_EQ(points[centreLine].X, 0.0);
        EXPECT_TRUE(std::signbit(points[centreLine].X)) << centreLine;
    }
    std::vector<Triangle3_ix> triangles = SampleDXF::SampleTriangles();
    ASSERT_EQ(triangles.size(), 48u);
    // Bow fans from 0, stern fans to the mirrored stern apex 32; point 16 is in no triangle.
    EXPECT_EQ(triangles[0], Triangle3_ix(0, 1, 2));
    EXPECT_EQ(triangles[20], Triangle3_ix(32, 11, 12));
    EXPECT_EQ(triangles[24], Triangle3_ix(18, 17, 0));
    EXPECT_EQ(triangles[47], Triangle3_ix(32, 30, 31));
    for (const Triangle3_ix& t : triangles) {
        for (int64_t i : {t.i1, t.i2, t.i3}) {
            EXPECT_NE(i, 16);
        }
    }

    // The middle of the bounding box; every triangle then faces away from it, 12 turned over.
    const Point3D centre = KayakDXF_Tools::ComputeMeshCenter(points);
    EXPECT_EQ(centre, (Point3D{0, 110, 453.6074 / 2}));
    const std::vector<Triangle3_ix> before = triangles;
    KayakDXF_Tools::ForceOutwardNormals(points, triangles, centre);
    int turned = 0;
    for (std::size_t k = 0; k < triangles.size(); ++k) {
        const Triangle3_ix& t = triangles[k];
        turned += t == before[k] ? 0 : 1;
        const Point3D& a = points[t.i1];
        const Point3D& b = points[t.i2];
        const Point3D& c = points[t.i3];
        const Point3D mean{(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3, (a.Z + b.Z + c.Z) / 3};
        EXPECT_GT(b.Subtract(a).Cross(c.Subtract(a)).Dot(mean.Subtract(centre)), 0) << k;
    }
    EXPECT_EQ(turned, 12);
}

TEST_F(SampleDXFTest, DxfFileAndPointDump) {
    const std::optional<std::string> path = SampleDXF::CreateSampleDXF();
    ASSERT_TRUE(path);
    const std::string folder = desktop() + "/250307_0905VelmoraDXF_Folder";
    EXPECT_EQ(*path, folder + "/250307_0905TessikX.dxf");
    const std::string dxf = readFile(*path);
    EXPECT_EQ(Occurrences(dxf, "3DFACE"), 48);
    EXPECT_EQ(Occurrences(dxf, "\n8\n0\n"), 48);  // every face on the layer "0"

    // The dump carries the stamp twice: its own and the one it was given.
    const std::string dump =
        readFile(desktop() + "/PelkExport/250307_0905250307_0905_FullPointsEntire.txt");
    EXPECT_EQ(Occurrences(dump, "\n"), 33);
    EXPECT_EQ(dump.substr(0, 11), "0\t0\t330\n0\t7");
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(SampleDXFTest, NameCannotLeaveTheFolder) {
    Set("Name", "../../up/and away");
    const std::optional<std::string> path = SampleDXF::CreateSampleDXF();
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, desktop() + "/250307_0905VelmoraDXF_Folder/250307_0905.._.._up_and_away.dxf");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(*path)));
}

TEST_F(SampleDXFTest, FolderThatIsAFileWritesNoDxf) {
    QFile blocker(QString::fromStdString(desktop() + "/250307_0905VelmoraDXF_Folder"));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(desktop())));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SampleDXF::CreateSampleDXF());
    EXPECT_EQ(svc().errorReports.size() + svc().messages.size(), 1u);  // one failure, one notice
}

}  // namespace
