// The closed hull mesh of real designs, from the ring cloud of the section builder to the files.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "MeshInvariants.h"
#include "SectionVolume.h"
#include "design/OpenDesign.h"
#include "export/mesh/MeshCAD.h"
#include "export/pointcloud/RingPointCloud.h"
#include "export/stations/DXF.h"
#include "export/writers/AlternativeDXF.h"
#include "export/writers/MeshDXF.h"
#include "export/writers/MeshPLY.h"
#include "export/writers/MeshSTL.h"
#include "hull/outline/XSM.h"
#include "outputs/BenchDesign.h"
#include "section/SectionBuilder.h"
#include "support/TestEnvironment.h"

namespace {

struct Design {
    int64_t length;
    int64_t deckType;
    int64_t detail;
    double volumeTolerance;  // relative: coarse meshes cut the curved hull with flat facets

    friend void PrintTo(const Design& d, std::ostream* out) {
        *out << d.length << " mm, deck type " << d.deckType << ", detail " << d.detail;
    }
};

// The hull model of a design and the closed mesh of its ring cloud.
class HullMeshFixture : public ServicesTest {
  protected:
    void Load(const Design& design) {
        OpenHullModel(design.length);
        App::Kavra.KD["DeckType"] = design.deckType;
        detail_ = design.detail;
    }
    void TearDown() override {
        XSM::Reset();
        ServicesTest::TearDown();
    }

    // The ring cloud of the mesh kind and the closed mesh built from it.
    void BuildMesh() {
        int64_t facets = 0;
        const RingPointCloud::Request request{RingKind::Meshes, detail_,
                                              &SectionBuilder::CreateRtPolyApproxEqual};
        ASSERT_TRUE(RingPointCloud::FillRingPointCloud(rings, cloud, request, facets));
        ASSERT_TRUE(MeshCAD::BuildClosedMesh(cloud, rings, vertices, faces));
        ASSERT_TRUE(svc().errorReports.empty()) << svc().errorReports.front();
        ASSERT_TRUE(svc().messages.empty()) << svc().messages.front();
    }

    std::vector<PolylineG> rings;
    std::vector<Point3D> cloud;
    std::vector<Point3D> vertices;
    std::vector<Face3> faces;

  private:
    int64_t detail_ = 50;
};

class HullMeshTest : public HullMeshFixture, public ::testing::WithParamInterface<Design> {
  protected:
    void SetUp() override {
        HullMeshFixture::SetUp();
        Load(GetParam());
    }
};

// Every vertex has its mirror image about X = 0 among the vertices, and every face's mirror
// image is a face (with the opposite winding).
::testing::AssertionResult IsSymmetricAboutCentrePlane(const std::vector<Point3D>& vertices,
                                                       const std::vector<Face3>& faces) {
    auto key = [](const Point3D& p) {
        return std::make_tuple(std::llround(p.X * 1e4), std::llround(p.Y * 1e4),
                               std::llround(p.Z * 1e4));
    };
    std::map<std::tuple<int64_t, int64_t, int64_t>, int64_t> index;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        index[key(vertices[i])] = static_cast<int64_t>(i);
    }
    auto mirror = [&](int64_t i) -> int64_t {
        const Point3D& p = vertices[i];
        const auto found = index.find(key({-p.X, p.Y, p.Z}));
        return found == index.end() ? -1 : found->second;
    };
    // A face as the rotation that starts at its smallest index.
    auto canonical = [](int64_t a, int64_t b, int64_t c) {
        while (a > b || a > c) {
            std::tie(a, b, c) = std::make_tuple(b, c, a);
        }
        return std::make_tuple(a, b, c);
    };
    std::set<std::tuple<int64_t, int64_t, int64_t>> all;
    for (const Face3& f : faces) {
        all.insert(canonical(f.idx0, f.idx1, f.idx2));
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (mirror(static_cast<int64_t>(i)) == -1) {
            return ::testing::AssertionFailure() << "vertex " << i << " has no mirror image";
        }
    }
    for (const Face3& f : faces) {
        if (!all.count(canonical(mirror(f.idx0), mirror(f.idx2), mirror(f.idx1)))) {
            return ::testing::AssertionFailure()
                   << "face " << f.idx0 << " " << f.idx1 << " " << f.idx2 << " has no mirror";
        }
    }
    return ::testing::AssertionSuccess();
}

std::size_t LineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_P(HullMeshTest, ClosedOutwardSymmetricAndTheHullsVolume) {
    BuildMesh();
    // The build passed the exports' own check; this is the tests' check, reached another way.
    EXPECT_TRUE(IsClosedOrientedMesh(vertices, faces));
    EXPECT_TRUE(CrossesNowhere(vertices, faces));
    EXPECT_TRUE(IsSymmetricAboutCentrePlane(vertices, faces));
    const auto [low, high] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [](const Point3D& a, const Point3D& b) { return a.Y < b.Y; });
    EXPECT_EQ(low->Y, 0);
    EXPECT_EQ(high->Y, static_cast<double>(GetParam().length));

    const double volume = EnclosedVolume(vertices, faces);
    const double expected = VolumeFromSections(GetParam().length, 20);
    EXPECT_NEAR(volume / expected, 1.0, GetParam().volumeTolerance)
        << volume << " mm3 against " << expected << " mm3";
}

// No strip of these hulls folds, so every strip joins its rings position by position, as the
// builder does without the rings' corners.
TEST_P(HullMeshTest, StripsThatDoNotFoldAreJoinedPositionByPosition) {
    BuildMesh();
    std::vector<Point3D> plainVertices;
    std::vector<Face3> plainFaces;
    ASSERT_TRUE(MeshCAD::BuildIndexedMesh_WithOvalCaps_EqualCounts_Symmetric(
        cloud, plainVertices, plainFaces, MeshCAD::kCapScaleAcross, MeshCAD::kCapScaleVertical,
        MeshCAD::kTolerance, MeshCAD::kTolerance, MeshCAD::kTolerance));
    MeshCAD::OrientComponentsOutward(plainVertices, plainFaces);
    EXPECT_EQ(plainVertices, vertices);
    EXPECT_TRUE(plainFaces == faces);
}

TEST_P(HullMeshTest, FilesHoldEveryFace) {
    BuildMesh();
    int64_t memo = 1;
    const std::string dxf = desktop() + "/hull.dxf";
    const std::string ply = desktop() + "/hull.ply";
    ASSERT_TRUE(MeshCAD::WriteDXF_3DFaceFromIndexedMesh(vertices, faces, dxf, "KAYAK", memo));
    ASSERT_TRUE(MeshCAD::WritePLY_TriangleMesh(vertices, faces, ply, true, 6, memo));

    EXPECT_EQ(LineCount(readFile(dxf)), 14 + 28 * faces.size());
    const std::string plyText = readFile(ply);
    const std::vector<std::string> header =
        Lines(plyText.substr(0, plyText.find("end_header\n") + 11));
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(header[3], "element vertex " + std::to_string(vertices.size()));
    EXPECT_EQ(header[10], "element face " + std::to_string(faces.size()));
    EXPECT_EQ(LineCount(plyText), 13 + vertices.size() + faces.size());
}

// What an independent DXF reader (ezdxf, with its recovery and audit) finds in a file: the
// number of 3DFACE entities, their layers, whether the audit found errors, and the first
// face's first corner.
std::string ReadBackDxf(const std::string& path) {
    const char* script =
        "import sys\n"
        "from ezdxf import recover\n"
        "doc, auditor = recover.readfile(sys.argv[1])\n"
        "faces = doc.modelspace().query('3DFACE')\n"
        "layers = ','.join(sorted({f.dxf.layer for f in faces}))\n"
        "x, y, z = faces[0].dxf.vtx0\n"
        "print(len(faces), layers, int(auditor.has_errors), f'{x:.4f} {y:.4f} {z:.4f}')\n";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, QString::fromStdString(path)});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        // A missing reader fails the comparison with this text, as a missing admesh fails its test.
        return "ezdxf did not read the file (Debian package python3-ezdxf, which scripts/setup.sh "
               "installs): " +
               python.readAllStandardError().toStdString();
    }
    return python.readAllStandardOutput().trimmed().toStdString();
}

TEST_F(HullMeshFixture, IndependentReaderFindsTheMesh) {
    Load({5000, 0, 10, 0});
    BuildMesh();
    int64_t memo = 1;
    const std::string dxf = desktop() + "/hull.dxf";
    ASSERT_TRUE(MeshCAD::WriteDXF_3DFaceFromIndexedMesh(vertices, faces, dxf, "KAYAK", memo));
    const Point3D& first = vertices[faces[0].idx0];
    char corner[100];
    std::snprintf(corner, sizeof corner, "%.4f %.4f %.4f", first.X, first.Y, first.Z);
    EXPECT_EQ(ReadBackDxf(dxf), std::to_string(faces.size()) + " KAYAK 0 " + corner);
}

// The alternative road of the sample design at the slider's start value: rings of 45 points at
// the station object's stations, both halves in the file, read back by ezdxf.
TEST_F(HullMeshFixture, AlternativeDxfRoadOfTheSampleDesign) {
    Load({5000, 0, 50, 0});
    DXF stations;
    std::vector<Point3D_Aray> rings;
    const std::optional<std::string> path = AlternativeDXF::DFX_PressedOrig(
        stations, 50, &SectionBuilder::CreateRtPolyApproxEqual, rings);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, desktop() + "/250307_090504" + App::Kavra.rsValue("Name") + "_Orig.dxf");
    EXPECT_EQ(stations.bulkGap, 55);
    EXPECT_EQ(stations.bulkSectionSegment, 14);
    ASSERT_EQ(rings.size(), stations.bulkLoc.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        ASSERT_EQ(rings[r].aryPt3D.size(), 45u) << r;
        for (const Point3D& p : rings[r].aryPt3D) {
            EXPECT_EQ(p.Y, static_cast<double>(stations.bulkLoc[r]));
            EXPECT_EQ(std::round(p.Z * 100) / 100, p.Z);  // rounded to two decimals
        }
    }
    const std::size_t faceCount = 4 * (rings.size() - 1) * 44;
    EXPECT_EQ(ReadBackDxf(*path).substr(0, std::to_string(faceCount).size() + 4),
              std::to_string(faceCount) + " 0 0");

    // Every corner lies at one of the stations (neither apex is a corner), with at most two
    // decimals.
    const std::set<int64_t> stationSet(stations.bulkLoc.begin(), stations.bulkLoc.end());
    const std::vector<std::string> lines = Lines(readFile(*path));
    std::size_t corners = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string& code = lines[i];
        const std::string& value = lines[i + 1];
        if (code.size() == 2 && code[0] >= '1' && code[0] <= '3' && code[1] >= '0' &&
            code[1] <= '3') {
            const std::size_t point = value.find('.');
            EXPECT_TRUE(point == std::string::npos || value.size() - point <= 3) << value;
            if (code[0] == '2') {
                ++corners;
                EXPECT_TRUE(stationSet.count(std::stoll(value))) << value;
            }
        }
    }
    EXPECT_EQ(corners, 4 * faceCount);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// The first number after a label in admesh's report (its "Original" column where there are two).
double AdmeshFigure(const QString& report, const QString& label) {
    const QRegularExpression figure(QRegularExpression::escape(label) + R"(\s*:\s*(-?[0-9.]+))");
    const QRegularExpressionMatch match = figure.match(report);
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

// The STL file of the sample design read by admesh, an STL reader other than this program: one
// closed part with no errors, a positive volume, and nothing that it had to repair.
TEST_F(HullMeshFixture, StlFileReadBackByAdmesh) {
    Load({5000, 0, 50, 0});
    BuildMesh();
    const std::string stl = desktop() + "/250307_090504TessikX.stl";
    std::string error;
    int64_t memo = 1;
    ASSERT_TRUE(
        MeshCAD::WriteSTL_TriangleMesh_ASCII(vertices, faces, stl, 6, "STL_Mesh", error, memo));

    QProcess admesh;
    admesh.start("admesh", {QString::fromStdString(stl)});
    ASSERT_TRUE(admesh.waitForFinished(60000)) << "admesh did not run";
    const QString report = admesh.readAllStandardOutput();
    const std::string errors = admesh.readAllStandardError().toStdString();
    EXPECT_EQ(admesh.exitCode(), 0) << errors;
    EXPECT_TRUE(errors.empty()) << errors;
    EXPECT_TRUE(report.contains("File type          : ASCII STL file")) << report.toStdString();
    EXPECT_EQ(AdmeshFigure(report, "Number of facets"), static_cast<double>(faces.size()));
    EXPECT_EQ(AdmeshFigure(report, "Number of parts"), 1);
    EXPECT_NEAR(AdmeshFigure(report, "Volume") / EnclosedVolume(vertices, faces), 1.0, 1e-4);
    for (const char* repair :
         {"Total disconnected facets", "Degenerate facets", "Edges fixed", "Facets removed",
          "Facets added", "Facets reversed", "Backwards edges", "Normals fixed"}) {
        EXPECT_EQ(AdmeshFigure(report, repair), 0) << repair;
    }
}

std::string Name(const ::testing::TestParamInfo<Design>& info) {
    const Design& d = info.param;
    return "Length" + std::to_string(d.length) + "Deck" + std::to_string(d.deckType) + "Detail" +
           std::to_string(d.detail);
}

INSTANTIATE_TEST_SUITE_P(SampleDesign, HullMeshTest,
                         ::testing::Values(Design{5000, 0, 10, 0.05}, Design{5000, 0, 50, 0.01},
                                           Design{5000, 0, 100, 0.002}),
                         Name);
INSTANTIATE_TEST_SUITE_P(LongDesign, HullMeshTest, ::testing::Values(Design{7000, 0, 50, 0.01}),
                         Name);
INSTANTIATE_TEST_SUITE_P(DeckTypes, HullMeshTest,
                         ::testing::Values(Design{5000, 1, 50, 0.01}, Design{5000, 2, 50, 0.01},
                                           Design{5000, 3, 50, 0.01}),
                         Name);

}  // namespace
