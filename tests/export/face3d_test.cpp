// The four-cornered face record of the DXF writers.
#include <gtest/gtest.h>

#include <string>

#include "DXFTestSupport.h"
#include "export/stations/DXF.h"
#include "support/TestEnvironment.h"

namespace {

using Face3DTest = ServicesTest;

// A null fourth corner makes the record point at its third corner, so a change to that corner
// reaches every face built on it and both of the triangle's last two written corners.
TEST_F(Face3DTest, CornersAreSharedNotCopied) {
    const auto a = Corner(0, 0, 0);
    const auto b = Corner(1, 0, 0);
    const auto c = Corner(1, 1, 0);
    const Face3D triangle(a, b, c, nullptr, 300, "Hull");
    const Face3D other(a, b, c, Corner(0, 1, 0), 7, "1");
    EXPECT_EQ(triangle.V4, triangle.V3);  // the very third corner, not a copy
    EXPECT_EQ(triangle.autoCAD_Color, 300);
    EXPECT_EQ(triangle.layerName, "Hull");

    c->Z = 5;  // seen through both faces and both of the triangle's last corners
    EXPECT_EQ(triangle.WrittenFourthCorner(), (Point3D{1, 1, 5}));
    EXPECT_EQ(other.V3->Z, 5);
    const DXF dxf;
    const std::string text = dxf.GenerateOnly3DFacesDXF({triangle});
    // The DXF 3DFACE group codes 12/22/32 and 13/23/33 carry the third and fourth corners, and
    // both must read 1, 1, 5.
    EXPECT_NE(text.find("12\n1.0\n22\n1.0\n32\n5.0\n13\n1.0\n23\n1.0\n33\n5.0\n"),
              std::string::npos);
}

// Only a fourth corner exactly at the origin, negative zeros included, is written as the third
// corner; any other point, even one at the origin in X and Y, is written as given.
TEST_F(Face3DTest, FourthCornerAtTheOriginMarksATriangle) {
    struct Row {
        Point3D fourth;
        Point3D written;
    };
    const Point3D third{1, 1, 0};
    const std::vector<Row> rows = {
        {{0, 0, 0}, third},
        {{-0.0, 0, -0.0}, third},  // minus zero is zero
        {{0, 0, 0.5}, {0, 0, 0.5}},
        {{0, 1, 0}, {0, 1, 0}},
    };
    for (const Row& row : rows) {
        const Face3D face(Corner(0, 0, 0), Corner(1, 0, 0), Corner(1, 1, 0),
                          Corner(row.fourth.X, row.fourth.Y, row.fourth.Z), 7, "1");
        EXPECT_EQ(face.WrittenFourthCorner(), row.written) << row.fourth.Z;
        EXPECT_EQ(*face.V4, row.fourth);  // the record keeps the corner it was given
    }
}

TEST_F(Face3DTest, DiskFace) {
    const Face3D face(Corner(0, 0, 0), Corner(1, 0, 0), Corner(1, 1, 0), nullptr, 7, "1");
    // Each corner is written with four decimals after a tab, and a null fourth corner repeats the
    // third.
    EXPECT_EQ(face.DiskFace(),
              "V1-V4\tX = 0.0000\tY = 0.0000\tZ = 0.0000\tX = 1.0000\tY = 0.0000\tZ = 0.0000\t"
              "X = 1.0000\tY = 1.0000\tZ = 0.0000\tX = 1.0000\tY = 1.0000\tZ = 0.0000\t");
    const Face3D signs(Corner(-2.5, 0.00004, 1e6), Corner(1, 0, 0), Corner(1, 1, 0), nullptr, 7,
                       "1");
    // 0.00004 rounds to 0.0000 and 1e6 is written in fixed notation, not as an exponent.
    EXPECT_TRUE(signs.DiskFace().starts_with("V1-V4\tX = -2.5000\tY = 0.0000\tZ = 1000000.0000\t"));
    EXPECT_TRUE(svc().errorReports.empty());

    // A null second corner still lets the call return, with an empty string, one error report and
    // one log line, both naming Face3D.DiskFace.
    const Face3D missing(Corner(0, 0, 0), nullptr, Corner(1, 1, 0), nullptr, 7, "1");
    EXPECT_EQ(missing.DiskFace(), "");
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find("Face3D.DiskFace"), std::string::npos);
    EXPECT_EQ(svc().logLines.back(), "Exception - Face3D.DiskFace");
}

}  // namespace
