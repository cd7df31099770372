// The ASCII STL writer and its tab-separated copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <string>
#include <vector>

#include "export/writers/MeshSTL.h"
#include "support/TestEnvironment.h"

namespace {

// A tetrahedron with its right-angled corner at (-1.25, 0, 0); two of its outward faces.
const std::vector<Point3D> kVertices{{-1.25, 0, 0}, {1.25, 0, 0}, {-1.25, 2.5, 0}, {-1.25, 0, 2.5}};
// Both faces wind outward. For face 0, 2, 1 the cross product (0, 2.5, 0) × (2.5, 0, 0) is (0, 0,
// -6.25), so the normal is 0 0 -1. For face 1, 2, 3 the normal is 1/√3 = 0.5773502… on each axis;
// at six decimals that is 0.577350, which is written as 0.57735 once the trailing zero is dropped.
const std::vector<Face3> kFaces{{0, 2, 1}, {1, 2, 3}};

// The text expected for both faces: a solid line, then seven lines for each face, then the
// endsolid line. Every value appears with its trailing zeros trimmed.
const char* kTwoFaces =
    "solid STL_Mesh\n"
    "  facet normal 0 0 -1\n"
    "    outer loop\n"
    "      vertex -1.25 0 0\n"
    "      vertex -1.25 2.5 0\n"
    "      vertex 1.25 0 0\n"
    "    endloop\n"
    "  endfacet\n"
    "  facet normal 0.57735 0.57735 0.57735\n"
    "    outer loop\n"
    "      vertex 1.25 0 0\n"
    "      vertex -1.25 2.5 0\n"
    "      vertex -1.25 0 2.5\n"
    "    endloop\n"
    "  endfacet\n"
    "endsolid STL_Mesh\n";

// The tab copy of face 0 alone. Each blank of the file text, the indentation included, is a tab
// here, and the text ends without a final newline.
const char* kOneFaceCopy =
    "solid\tSTL_Mesh\n"
    "\t\tfacet\tnormal\t0\t0\t-1\n"
    "\t\t\t\touter\tloop\n"
    "\t\t\t\t\t\tvertex\t-1.25\t0\t0\n"
    "\t\t\t\t\t\tvertex\t-1.25\t2.5\t0\n"
    "\t\t\t\t\t\tvertex\t1.25\t0\t0\n"
    "\t\t\t\tendloop\n"
    "\t\tendfacet\n"
    "endsolid\tSTL_Mesh";

// Splits text at each newline. A final newline adds no empty piece, so "a\nb\n" gives {"a", "b"},
// while text without one, such as kOneFaceCopy, still keeps its last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    // Keeps the piece after the last newline only when it holds something.
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

TEST(StlTextTest, FileAndCopyText) {
    EXPECT_EQ(MeshCAD::StlMeshText(kVertices, kFaces, 6, "STL_Mesh"), kTwoFaces);
    // The last argument switches the separator from a blank to a tab.
    EXPECT_EQ(MeshCAD::StlMeshText(kVertices, {kFaces[0]}, 6, "STL_Mesh", '\t'), kOneFaceCopy);
}

TEST(StlTextTest, NormalsNamesAndDecimals) {
    const std::vector<Point3D> line{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    // Three points on one line span no area, so index 1, the first facet line, carries the
    // fallback normal.
    EXPECT_EQ(Lines(MeshCAD::StlMeshText(line, {{0, 1, 2}}, 6, "s"))[1],
              "  facet normal 0 0 1");  // no area: the fallback normal
    const std::vector<Point3D> flat{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(Lines(MeshCAD::StlMeshText(flat, {{0, 1, 2}, {0, 2, 1}}, 6, "s"))[1],
              "  facet normal 0 0 1");
    // Index 8 is the second face's facet line: one solid line, then seven lines of the first face.
    // The reversed winding gives the opposite normal.
    EXPECT_EQ(Lines(MeshCAD::StlMeshText(flat, {{0, 1, 2}, {0, 2, 1}}, 6, "s"))[8],
              "  facet normal 0 0 -1");

    // An empty name leaves the blank after "solid" and "endsolid"; blanks inside a name stay.
    const std::vector<std::string> unnamed = Lines(MeshCAD::StlMeshText(flat, {{0, 1, 2}}, 6, ""));
    EXPECT_EQ(unnamed.front(), "solid ");
    EXPECT_EQ(unnamed.back(), "endsolid ");
    // 1 + 7 + 1 for a single face.
    EXPECT_EQ(unnamed.size(), 9u);  // the solid line, seven per face, the endsolid line
    EXPECT_EQ(Lines(MeshCAD::StlMeshText(flat, {{0, 1, 2}}, 6, "Sea Wind", '\t')).back(),
              "endsolid\tSea Wind");

    const std::vector<Point3D> third{{1.0 / 3, 2.0 / 3, -0.5}, {1, 0, 0}, {0, 1, 0}};
    // Index 3 is the first vertex line. With no decimals, 1/3 becomes 0, 2/3 becomes 1 and -0.5
    // becomes -1.
    EXPECT_EQ(Lines(MeshCAD::StlMeshText(third, {{0, 1, 2}}, 0, "s"))[3], "      vertex 0 1 -1");
    EXPECT_EQ(Lines(MeshCAD::StlMeshText(third, {{0, 1, 2}}, 6, "s"))[3],
              "      vertex 0.333333 0.666667 -0.5");
}

// Each test's calls share error and memo. A memo of 1 asks for no copy. A memo of 2 asks for the
// tab copy in the day's folder and is left at 0 once the copy is made.
class MeshStlTest : public ServicesTest {
  protected:
    std::optional<std::string> Write(const std::vector<Point3D>& vertices,
                                     const std::vector<Face3>& faces,
                                     const std::optional<std::string>& file, int64_t decimals = 6) {
        return MeshCAD::WriteSTL_TriangleMesh_ASCII(vertices, faces, file, decimals, "STL_Mesh",
                                                    error, memo);
    }
    std::string error;
    int64_t memo = 1;
};

TEST_F(MeshStlTest, FileWithoutCopy) {
    const std::string file = desktop() + "/250307_090504Tern.stl";
    error = "untouched";
    ASSERT_TRUE(Write(kVertices, kFaces, file));
    EXPECT_EQ(readFile(file), kTwoFaces);
    EXPECT_EQ(error, "untouched");
    // Without a copy request the memo keeps its value.
    EXPECT_EQ(memo, 1);  // not used up
    EXPECT_EQ(listFolder(desktop()), std::vector<std::string>{"250307_090504Tern.stl"});
}

TEST_F(MeshStlTest, CopyWithShiftInTheDaysFolder) {
    memo = 2;
    const std::string file = desktop() + "/250314_093015Sea Wind.stl";
    // The day's folder, 250314VelmoraMeshCAD_tsv, follows this date. The copy's name adds "stl_"
    // and turns the blank of "Sea Wind" into an underscore.
    svc().clock = {2025, 3, 14, 9, 30, 15, 0};
    ASSERT_TRUE(Write(kVertices, {kFaces[0]}, file));
    EXPECT_EQ(memo, 0);
    const std::string folder = desktop() + "/250314VelmoraMeshCAD_tsv";
    EXPECT_EQ(readFile(folder + "/250314_093015stl_Sea_Wind.tsv"), kOneFaceCopy);

    // A second export of the day with Shift puts its copy beside the first.
    memo = 2;
    // Moves the clock one second on, so the second copy gets its own name next to the first.
    svc().clock.second = 16;
    ASSERT_TRUE(Write(kVertices, kFaces, desktop() + "/250314_093016Sea Wind.stl"));
    EXPECT_EQ(listFolder(folder), (std::vector<std::string>{"250314_093015stl_Sea_Wind.tsv",
                                                            "250314_093016stl_Sea_Wind.tsv"}));
    EXPECT_TRUE(svc().messages.empty());
}

// The German locale writes decimals with a comma. The text must stay the same whatever the default
// locale is.
TEST_F(MeshStlTest, DecimalsAreClampedAndNumbersNeverUseAComma) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<Point3D> fine{{1.0 / 3, 1e-9, 2.5}, {1, 0, 0}, {0, 1, 0}};
    const std::string file = desktop() + "/x.stl";
    // Both writes ask for the same path, and the second goes beside the first, so each is read
    // back from the path it returns.
    const auto high = Write(fine, {{0, 1, 2}}, file, 40);
    const auto low = Write(fine, {{0, 1, 2}}, file, -1);
    // Restores the locale before the first ASSERT, since a failing ASSERT would leave the test
    // early with German still set for later tests.
    QLocale::setDefault(before);
    ASSERT_TRUE(high && low);
    const std::string clampedHigh = readFile(*high);
    const std::string clampedLow = readFile(*low);

    EXPECT_EQ(clampedHigh, MeshCAD::StlMeshText(fine, {{0, 1, 2}}, 16, "STL_Mesh"));
    EXPECT_EQ(clampedLow, MeshCAD::StlMeshText(fine, {{0, 1, 2}}, 0, "STL_Mesh"));
    // At 16 decimals, 1e-9 is written out in full, with no exponent.
    EXPECT_NE(clampedHigh.find("vertex 0.3333333333333333 0.000000001 2.5\n"), std::string::npos);
    // At 0 decimals, 2.5 rounds up to 3 and 1e-9 becomes 0.
    EXPECT_NE(clampedLow.find("vertex 0 0 3\n"), std::string::npos);
    EXPECT_EQ(clampedHigh.find(','), std::string::npos);
}

TEST_F(MeshStlTest, RefusalsWriteNoFileAndKeepTheMemo) {
    struct Row {
        const char* name;
        std::vector<Point3D> vertices;
        std::vector<Face3> faces;
        std::string error;
    };
    // Only three vertices, so index 3 is past the end.
    const std::vector<Point3D> three(kVertices.begin(), kVertices.begin() + 3);
    // Faces are checked in order, and within a face idx0, then idx1, then idx2. The message names
    // the first index that fails: for face 2, 3, 4, 0 with four vertices, 4 equals the count and
    // is reported as idx1.
    const std::vector<Row> rows = {
        {"no faces", kVertices, {}, "No vertices or faces to write."},
        {"no vertices", {}, kFaces, "No vertices or faces to write."},
        {"second face past the vertices",
         three,
         {{0, 1, 2}, {0, 1, 3}},
         "Face 1 has idx2 out of range."},
        {"first failing index decides", kVertices, {{-1, 5, 7}}, "Face 0 has idx0 out of range."},
        {"middle index",
         kVertices,
         {{0, 1, 2}, {1, 2, 3}, {3, 4, 0}},
         "Face 2 has idx1 out of range."},
    };
    for (const Row& row : rows) {
        // Resets the memo on each row, so the check below shows that a refusal does not use up the
        // copy request.
        memo = 2;
        error.clear();
        EXPECT_FALSE(Write(row.vertices, row.faces, desktop() + "/x.stl")) << row.name;
        EXPECT_EQ(error, row.error) << row.name;
        EXPECT_EQ(memo, 2) << row.name;
        // No partial file: a file is either whole or absent.
        EXPECT_TRUE(listFolder(desktop()).empty()) << row.name;
    }
    // Refusals report only through the error string, with no message and no error report.
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().messages.empty());
}

// A file stands where the Desktop folder would be: the refusal names the file, nothing is
// written, and the copy is not attempted.
TEST_F(MeshStlTest, FileThatCannotBeMade) {
    // A plain file put where the Desktop folder would be, so the folder and the file inside it
    // cannot be made.
    QDir(QString::fromStdString(desktop())).removeRecursively();
    QFile blocking(QString::fromStdString(desktop()));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const std::string file = desktop() + "/250307_090504Tern.stl";
    memo = 2;
    EXPECT_FALSE(Write(kVertices, kFaces, file));
    EXPECT_EQ(error, "Could not create file: " + file);
    EXPECT_EQ(memo, 2);
    // Only the blocking file exists, so no folder for the copy was made anywhere.
    EXPECT_EQ(listFolder(home()), std::vector<std::string>{"Desktop"});
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());

    error = "untouched";
    // A missing path is handled as an exception: the error string stays unchanged, and one error
    // report and a log line record it.
    EXPECT_FALSE(Write(kVertices, kFaces, std::nullopt));  // no file at all: an unexpected fault
    EXPECT_EQ(error, "untouched");
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - MeshCAD.WriteSTL_TriangleMesh_ASCII");
}

// Two exports of one second: the second file and its copy go beside the first ones.
TEST_F(MeshStlTest, SecondExportOfTheSameSecondGoesBesideTheFirst) {
    const std::string file = desktop() + "/250307_090504Tern.stl";
    memo = 2;
    EXPECT_EQ(Write(kVertices, kFaces, file), file);
    memo = 2;
    // The memo is set again because the first write used it up. The second file takes the _2 name,
    // and so does its copy.
    EXPECT_EQ(Write(kVertices, {kFaces[0]}, file), desktop() + "/250307_090504Tern_2.stl");
    EXPECT_EQ(readFile(file), kTwoFaces);
    EXPECT_EQ(readFile(desktop() + "/250307_090504Tern_2.stl"),
              MeshCAD::StlMeshText(kVertices, {kFaces[0]}, 6, "STL_Mesh"));
    const std::string folder = desktop() + "/250307VelmoraMeshCAD_tsv";
    EXPECT_EQ(listFolder(folder), (std::vector<std::string>{"250307_090504stl_Tern.tsv",
                                                            "250307_090504stl_Tern_2.tsv"}));
    EXPECT_EQ(readFile(folder + "/250307_090504stl_Tern_2.tsv"), kOneFaceCopy);
    EXPECT_TRUE(svc().messages.empty());
}

}  // namespace
