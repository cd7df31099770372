// The DXF and PLY mesh writers and the vertex normals of the PLY file; where all three mesh
// writers put their files and copies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MeshInvariants.h"
#include "export/mesh/VertexNormals.h"
#include "export/writers/MeshDXF.h"
#include "export/writers/MeshPLY.h"
#include "export/writers/MeshSTL.h"
#include "export/writers/MeshWriterSupport.h"
#include "support/FileCreationWatch.h"
#include "support/TestEnvironment.h"
#include "util/FileTools.h"
#include "util/NewFile.h"

namespace {

class MeshWritersTest : public ServicesTest {
  protected:
    static void writeFile(const std::string& path, const std::string& text) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
};

// A tetrahedron-like pair of faces over four vertices.
const std::vector<Point3D> kVertices{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0.5, -3.25, 12.5}};
const std::vector<Face3> kFaces{{0, 1, 2}, {0, 3, 1}};

const char* kDxfTwoFaces =
    "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\n3DFACE\n8\nKAYAK\n"
    "10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n12\n0\n22\n2\n32\n0\n13\n0\n23\n2\n33\n0\n"
    "0\n3DFACE\n8\nKAYAK\n"
    "10\n0\n20\n0\n30\n0\n11\n0.5\n21\n-3.25\n31\n12.5\n12\n2\n22\n0\n32\n0\n13\n2\n23\n0\n33\n0\n"
    "0\nENDSEC\n0\nEOF\n";

TEST_F(MeshWritersTest, DxfFileAndCopy) {
    int64_t memo = 1;
    const std::string file = desktop() + "/250307_090504Tern.dxf";
    ASSERT_TRUE(MeshCAD::WriteDXF_3DFaceFromIndexedMesh(kVertices, kFaces, file, "KAYAK", memo));
    EXPECT_EQ(readFile(file), kDxfTwoFaces);
    EXPECT_EQ(memo, 1);
    EXPECT_EQ(listFolder(desktop()), std::vector<std::string>{"250307_090504Tern.dxf"});

    memo = 2;  // Shift held: the same text in the day's folder, and the memo used up
    ASSERT_TRUE(MeshCAD::WriteDXF_3DFaceFromIndexedMesh(
        kVertices, kFaces, desktop() + "/250307_090505Tern.dxf", "KAYAK", memo));
    EXPECT_EQ(memo, 0);
    EXPECT_EQ(readFile(desktop() + "/250307VelmoraMeshCAD_tsv/250307_090505dxf_Tern.tsv"),
              kDxfTwoFaces);
    // A second copy on the same day goes into the same folder.
    memo = 2;
    ASSERT_TRUE(MeshCAD::WriteDXF_3DFaceFromIndexedMesh(
        kVertices, kFaces, desktop() + "/250307_090506Tern.dxf", "KAYAK", memo));
    EXPECT_EQ(listFolder(desktop() + "/250307VelmoraMeshCAD_tsv").size(), 2u);
}

// Two exports of one second ask for the same name: the second file, and its copy, go beside
// the first, and the writer tells which path it wrote.
TEST_F(MeshWritersTest, WritersNeverReplaceAFile) {
    const std::string dxf = desktop() + "/250307_090504Tern.dxf";
    const std::string ply = desktop() + "/250307_090504Tern.ply";
    const std::vector<Face3> one{kFaces[0]};
    for (int press = 0; press < 2; ++press) {
        int64_t memo = 2;
        const auto dxfWritten = MeshCAD::WriteDXF_3DFaceFromIndexedMesh(
            kVertices, press ? one : kFaces, dxf, "KAYAK", memo);
        memo = 2;
        const auto plyWritten =
            MeshCAD::WritePLY_TriangleMesh(kVertices, press ? one : kFaces, ply, false, 6, memo);
        const std::string suffix = press ? "_2" : "";
        EXPECT_EQ(dxfWritten, desktop() + "/250307_090504Tern" + suffix + ".dxf");
        EXPECT_EQ(plyWritten, desktop() + "/250307_090504Tern" + suffix + ".ply");
    }
    EXPECT_EQ(readFile(dxf), kDxfTwoFaces);  // the first is untouched
    EXPECT_EQ(
        listFolder(desktop() + "/250307VelmoraMeshCAD_tsv"),
        (std::vector<std::string>{"250307_090504dxf_Tern.tsv", "250307_090504dxf_Tern_2.tsv",
                                  "250307_090504ply_Tern.tsv", "250307_090504ply_Tern_2.tsv"}));
    EXPECT_EQ(readFile(desktop() + "/250307VelmoraMeshCAD_tsv/250307_090504dxf_Tern_2.tsv"),
              MeshCAD::Dxf3DFaceText(kVertices, one, "KAYAK", 4));
    EXPECT_TRUE(svc().messages.empty());
}

// Each writer as the export buttons call it, with the shift memo it is given.
using MeshWriter =
    std::function<std::optional<std::string>(const std::string& file, int64_t& memo)>;
struct NamedWriter {
    const char* what;
    std::string extension;
    MeshWriter write;
};
const std::vector<NamedWriter> kWriters = {
    {"DXF", ".dxf",
     [](const std::string& file, int64_t& memo) {
         return MeshCAD::WriteDXF_3DFaceFromIndexedMesh(kVertices, kFaces, file, "KAYAK", memo);
     }},
    {"PLY", ".ply",
     [](const std::string& file, int64_t& memo) {
         return MeshCAD::WritePLY_TriangleMesh(kVertices, kFaces, file, true, 6, memo);
     }},
    {"STL", ".stl",
     [](const std::string& file, int64_t& memo) {
         std::string error;
         return MeshCAD::WriteSTL_TriangleMesh_ASCII(kVertices, kFaces, file, 6, "STL_Mesh", error,
                                                     memo);
     }},
};

// Another program makes the very name in the instant between its choice and the write: that file
// is left as it is, and the writer's goes under the next number.
TEST_F(MeshWritersTest, ANameMadeAfterItWasChosenIsNotReplaced) {
    bool armed = false;
    NewFile::seam::beforeCreating = [&](const std::string& path) {
        if (armed) {
            armed = false;
            writeFile(path, "theirs");
        }
    };
    QDir().mkpath(QString::fromStdString(desktop()));
    for (const NamedWriter& w : kWriters) {
        const std::string file = desktop() + "/250307_090504Tern" + w.extension;
        int64_t memo = 1;
        armed = true;
        const auto written = w.write(file, memo);
        EXPECT_EQ(written, desktop() + "/250307_090504Tern_2" + w.extension) << w.what;
        EXPECT_EQ(readFile(file), "theirs") << w.what;
        EXPECT_NE(readFile(desktop() + "/250307_090504Tern_2" + w.extension), "theirs") << w.what;
    }
    EXPECT_TRUE(svc().messages.empty());
}

// The file is written where it was asked for, but there is no Desktop folder for its copy: one
// plain message names the copy, and no error report comes with it. Where the copy would go is
// asked first, and no file may be made outside the test's home, so that a writer that sent the
// copy to the root fails here whoever runs the test, without writing there.
TEST_F(MeshWritersTest, NoDesktopFolderForTheCopyIsToldOnce) {
    svc().noDesktop = true;
    ASSERT_EQ(MeshWriterSupport::CopyFolderPath(), std::nullopt);  // the DXF copy's
    ASSERT_EQ(FileTools::ResolvedFolder("Desktop/" + MeshWriterSupport::CopyFolderName()),
              std::nullopt);  // the PLY and STL copies'
    const FileCreationWatch created(NewFile::seam::beforeCreating, home());
    std::vector<std::string> written;
    const std::vector<std::string> messages = {
        "Could not create file: 250307_090504dxf_Tern.tsv",
        "Somehow unable to create the 250307_090504ply_Tern.tsv file. Method: StringToFile",
        "Somehow unable to create the 250307_090504stl_Tern.tsv file. Method: StringToFile",
    };
    for (std::size_t i = 0; i < kWriters.size(); ++i) {
        const std::string file = home() + "/Elsewhere/250307_090504Tern" + kWriters[i].extension;
        int64_t memo = 2;
        svc().messages.clear();
        EXPECT_EQ(kWriters[i].write(file, memo), file) << kWriters[i].what;
        written.push_back(file);
        EXPECT_EQ(memo, 0) << kWriters[i].what;
        EXPECT_EQ(svc().messages, std::vector<std::string>{messages[i]}) << kWriters[i].what;
    }
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(created.paths, written);  // no copy set out to be made
    EXPECT_EQ(listFolder(home()), std::vector<std::string>{"Elsewhere"});
}

TEST_F(MeshWritersTest, DxfNumbersLayersAndEdgeCases) {
    EXPECT_EQ(MeshCAD::Dxf3DFaceText({}, {}, "KAYAK", 4),
              "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    // Four decimals, the fifth rounded away; a degenerate face is written like any other; an
    // empty layer name gives an empty line.
    const std::string text = MeshCAD::Dxf3DFaceText({{1.23456, -0.00004, 7}}, {{0, 0, 0}}, "", 4);
    const std::string head = "0\n3DFACE\n8\n\n10\n1.2346\n20\n0\n30\n7\n11\n1.2346\n";
    EXPECT_EQ(text.substr(text.find("0\n3DFACE"), head.size()), head);
}

TEST_F(MeshWritersTest, DxfRefusesBeforeWriting) {
    struct Row {
        const char* name;
        std::vector<Face3> faces;
        std::optional<std::string> file;
        std::string message;
    };
    const std::string file = desktop() + "/bad.dxf";
    const std::vector<Row> rows = {
        {"index past the vertices", {{0, 1, 2}, {0, 4, 1}}, file, "Face 1 has idx1 out of range."},
        {"negative index", {{-1, 1, 2}}, file, "Face 0 has idx0 out of range."},
        {"no file", kFaces, std::nullopt, "Output file is Nil."},
    };
    for (const Row& row : rows) {
        int64_t memo = 2;
        svc().errorReports.clear();
        EXPECT_FALSE(
            MeshCAD::WriteDXF_3DFaceFromIndexedMesh(kVertices, row.faces, row.file, "KAYAK", memo))
            << row.name;
        EXPECT_EQ(memo, 0) << row.name;  // the request was used up all the same
        ASSERT_EQ(svc().errorReports.size(), 1u) << row.name;
        EXPECT_NE(svc().errorReports[0].find(row.message), std::string::npos) << row.name;
        EXPECT_TRUE(listFolder(desktop()).empty()) << row.name;  // no file, no copy
    }
    EXPECT_EQ(svc().logLines.back(), "Exception - MeshCAD.WriteDXF_3DFaceFromIndexedMesh");
}

// A file that cannot be written (a file stands where the Desktop folder would be) is told in the
// one plain message the STL writer gives, naming the file; nothing is written, the copy
// included, and no error report comes with it.
TEST_F(MeshWritersTest, FileThatCannotBeWrittenIsToldOnce) {
    QDir(QString::fromStdString(desktop())).removeRecursively();
    writeFile(desktop(), "not a folder");
    const std::string dxf = desktop() + "/250307_090504Tern.dxf";
    const std::string ply = desktop() + "/250307_090504Tern.ply";
    int64_t memo = 2;
    EXPECT_FALSE(MeshCAD::WriteDXF_3DFaceFromIndexedMesh(kVertices, kFaces, dxf, "KAYAK", memo));
    memo = 2;
    EXPECT_FALSE(MeshCAD::WritePLY_TriangleMesh(kVertices, kFaces, ply, true, 6, memo));
    EXPECT_EQ(svc().messages, (std::vector<std::string>{"Could not create file: " + dxf,
                                                        "Could not create file: " + ply}));
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(readFile(desktop()), "not a folder");
    EXPECT_EQ(listFolder(home()), std::vector<std::string>{"Desktop"});
}

// The main file is written; its copy cannot be (a file stands where the day's folder would be):
// one plain message names the copy.
TEST_F(MeshWritersTest, CopyThatCannotBeWrittenIsToldOnce) {
    QDir().mkpath(QString::fromStdString(desktop()));
    writeFile(desktop() + "/250307VelmoraMeshCAD_tsv", "not a folder");
    int64_t memo = 2;
    const std::string dxf = desktop() + "/250307_090504Tern.dxf";
    EXPECT_EQ(MeshCAD::WriteDXF_3DFaceFromIndexedMesh(kVertices, kFaces, dxf, "KAYAK", memo), dxf);
    memo = 2;
    const std::string ply = desktop() + "/250307_090504Tern.ply";
    EXPECT_EQ(MeshCAD::WritePLY_TriangleMesh(kVertices, kFaces, ply, true, 6, memo), ply);
    EXPECT_EQ(svc().messages,
              (std::vector<std::string>{
                  "Could not create file: " + desktop() +
                      "/250307VelmoraMeshCAD_tsv/250307_090504dxf_Tern.tsv",
                  "Somehow unable to create the 250307_090504ply_Tern.tsv file. Method: "
                  "StringToFile"}));
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(readFile(dxf), kDxfTwoFaces);
}

TEST_F(MeshWritersTest, PlyFileWithNormals) {
    int64_t memo = 1;
    const std::string file = desktop() + "/250307_090504Tern.ply";
    const std::vector<Point3D> vertices{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 0, 12.5}};
    const std::vector<Face3> faces{{0, 1, 2}, {0, 3, 1}};
    ASSERT_TRUE(MeshCAD::WritePLY_TriangleMesh(vertices, faces, file, true, 6, memo));
    EXPECT_EQ(readFile(file),
              "ply\nformat ascii 1.0\ncomment Velmorix exporter\nelement vertex 4\n"
              "property float x\nproperty float y\nproperty float z\n"
              "property float nx\nproperty float ny\nproperty float nz\n"
              "element face 2\nproperty list uchar int vertex_indices\nend_header\n"
              // Vertices 0 and 1: face 0 (area 4.5, +Z) and face 1 (area 18.75, +Y).
              "0 0 0 0 0.972387 0.233373\n3 0 0 0 0.972387 0.233373\n"
              "0 3 0 0 0 1\n0 0 12.5 0 1 0\n"
              "3 0 1 2\n3 0 3 1\n");
    EXPECT_EQ(memo, 1);
}

TEST_F(MeshWritersTest, PlyDecimalsAndCopy) {
    int64_t memo = 2;
    const std::string file = desktop() + "/250307_090504Tern.ply";
    const std::vector<Point3D> vertices{{1.0 / 3, 2.0 / 3, 12.5}, {1, 0, 0}, {0, 1, 0}};
    ASSERT_TRUE(MeshCAD::WritePLY_TriangleMesh(vertices, {{0, 1, 2}}, file, false, 20, memo));
    EXPECT_EQ(memo, 0);
    EXPECT_NE(readFile(file).find("\n0.3333333333333333 0.6666666666666666 12.5\n"),
              std::string::npos);  // 20 decimals act as 16
    EXPECT_EQ(readFile(desktop() + "/250307VelmoraMeshCAD_tsv/250307_090504ply_Tern.tsv"),
              "ply\nformat ascii 1.0\ncomment Velmorix exporter\nelement vertex\t3\n"
              "property float\tx\nproperty float\ty\nproperty float\tz\n"
              "element face\t1\nproperty list uchar int vertex_indices\nend_header\n"
              "\nx\ty\tz\tnx\tny\tnz\tidx\n"
              "0.3333333333333333\t0.6666666666666666\t12.5\n1\t0\t0\n0\t1\t0\n"
              "\n# vertices\tidx 1\tidx 2\tidx 3\n3\t0\t1\t2\n");

    const auto again = MeshCAD::WritePLY_TriangleMesh(vertices, {{0, 1, 2}}, file, true, -3, memo);
    ASSERT_TRUE(again);
    EXPECT_NE(readFile(*again).find("\n0 1 13 1 1 0\n"), std::string::npos);  // whole numbers
}

TEST_F(MeshWritersTest, PlyRefusals) {
    struct Row {
        const char* name;
        std::vector<Point3D> vertices;
        std::vector<Face3> faces;
        std::vector<std::string> messages;
    };
    const std::vector<Row> rows = {
        {"no faces", kVertices, {}, {}},
        {"no vertices", {}, kFaces, {}},
        {"index equal to the count",
         kVertices,
         {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 4, 1}},
         {"Face 4 has idx1 out of range."}},
        {"negative last index", kVertices, {{0, 1, -2}}, {"Face 0 has idx2 out of range."}},
        {"first bad index only", kVertices, {{9, 1, 9}}, {"Face 0 has idx0 out of range."}},
    };
    for (const Row& row : rows) {
        int64_t memo = 2;
        svc().messages.clear();
        EXPECT_FALSE(MeshCAD::WritePLY_TriangleMesh(row.vertices, row.faces, desktop() + "/x.ply",
                                                    true, 6, memo))
            << row.name;
        EXPECT_EQ(svc().messages, row.messages) << row.name;
        EXPECT_EQ(memo, 2) << row.name;
        EXPECT_TRUE(listFolder(desktop()).empty()) << row.name;
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(MeshWritersTest, AreaWeightedNormals) {
    struct Row {
        const char* name;
        std::vector<Point3D> vertices;
        std::vector<Face3> faces;
        std::vector<Point3D> normals;
    };
    const std::vector<Point3D> corner{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 2}};
    const double r5 = std::sqrt(5.0);
    const std::vector<Row> rows = {
        {"no faces", {{1, 1, 1}, {2, 2, 2}}, {}, {{0, 0, 1}, {0, 0, 1}}},
        {"nothing", {}, {}, {}},
        {"upward",
         {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}},
         {{0, 1, 2}},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
        {"downward",
         {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}},
         {{0, 2, 1}},
         {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}}},
        // Area 2 facing +Z and area 1 facing +X share vertex 0: the larger weighs twice.
        {"weighted",
         corner,
         {{0, 1, 2}, {0, 3, 4}},
         {{1 / r5, 0, 2 / r5}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}}},
        {"degenerate and unused",
         {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}},
         {{0, 1, 2}},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
        // Coplanar faces of different size give the plane's normal.
        {"coplanar",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-5, 0, 0}, {0, -5, 0}},
         {{0, 1, 2}, {0, 3, 4}},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
    };
    for (const Row& row : rows) {
        const auto normals = MeshCAD::ComputeVertexNormals_AreaWeighted(row.vertices, row.faces);
        ASSERT_TRUE(normals) << row.name;
        ASSERT_EQ(normals->size(), row.normals.size()) << row.name;
        for (std::size_t i = 0; i < normals->size(); ++i) {
            EXPECT_NEAR((*normals)[i].X, row.normals[i].X, 1e-15) << row.name << " " << i;
            EXPECT_NEAR((*normals)[i].Y, row.normals[i].Y, 1e-15) << row.name << " " << i;
            EXPECT_NEAR((*normals)[i].Z, row.normals[i].Z, 1e-15) << row.name << " " << i;
        }
    }
    EXPECT_FALSE(MeshCAD::ComputeVertexNormals_AreaWeighted(corner, {{0, 1, 5}}));
    EXPECT_EQ(svc().logLines.back(), "Exception - MeshCAD.ComputeVertexNormals_AreaWeighted");
}

}  // namespace
