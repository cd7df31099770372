/*
 * Tests the 3D value types used by the mesh export: Point3D arithmetic, normalising, key and debug
 * text; Point3D_Aray appending and its dump to a timestamped desktop file; triangle normals and
 * index lookups; Face3 info text; and the empty mesh records. The ServicesTest fixture supplies
 * the clock, desktop folder, error reports and log lines that the file-writing and error cases
 * check. Bad indices are checked through both the returned value and the count of error reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ExpectPoint.h"
#include "export/types3d/Face3.h"
#include "export/types3d/MeshRecords.h"
#include "export/types3d/Point3D_Aray.h"
#include "export/types3d/Triangle3_ix.h"
#include "support/TestEnvironment.h"

namespace {

using Types3DTest = ServicesTest;

TEST(Point3DTest, VectorOperations) {
    const Point3D a{1, 2, 3};
    const Point3D b{4, 6, 8};
    ExpectPoint(a.Subtract(b), {-3, -4, -5});
    ExpectPoint(Point3D{1, 0, 0}.Cross({0, 1, 0}), {0, 0, 1});
    ExpectPoint(Point3D{0, 1, 0}.Cross({1, 0, 0}), {0, 0, -1});
    ExpectPoint(Point3D{2, 4, 6}.Cross({1, 2, 3}), {0, 0, 0});  // parallel
    EXPECT_DOUBLE_EQ(a.Dot(b), 4 + 12 + 24);
    EXPECT_EQ(a, (Point3D{1, 2, 3}));  // the operands stay as they were
}

TEST(Point3DTest, NormalizeScalesInPlaceAndLeavesZeroAndNaN) {
    Point3D p{3, 0, 4};
    p.Normalize();
    ExpectPoint(p, {0.6, 0, 0.8});
    Point3D zero;
    zero.Normalize();
    EXPECT_EQ(zero, Point3D{});
    Point3D tiny{1e-150, 0, 0};
    tiny.Normalize();  // no tolerance: any non-zero length scales
    EXPECT_DOUBLE_EQ(tiny.X, 1);
    // A NaN component gives a NaN length, and the point is left as it was (Y stays 1) rather than
    // scaled.
    Point3D notANumber{NAN, 1, 1};
    notANumber.Normalize();
    EXPECT_TRUE(std::isnan(notANumber.X));
    EXPECT_EQ(notANumber.Y, 1);
}

TEST(Point3DTest, KeysAndDebugTexts) {
    struct Row {
        Point3D p;
        int64_t decimals;
        std::string key;
    };
    // Negative decimals act like 0, and 25 decimals give only 10 places. 1.25 at one decimal
    // rounds up to 1.3.
    const std::vector<Row> keys = {
        {{1.6, 2.4, 0}, -3, "2|2|0"},
        {{1.6, 2.4, 0}, 0, "2|2|0"},
        {{1.25, -2, 7}, 1, "1.3|-2.0|7.0"},
        {{1, 2, 3}, 25, "1.0000000000|2.0000000000|3.0000000000"},
    };
    for (const Row& row : keys) {
        EXPECT_EQ(row.p.ToKey(row.decimals), row.key) << row.decimals;
    }
    // With false the fields are joined by " : ", with true by tabs; the number is the decimals
    // shown.
    EXPECT_EQ((Point3D{1.6, -2.4, 0}.DebugString(false, 0)), "X = 2 : Y = -2 : Z = 0");
    EXPECT_EQ((Point3D{1, 2, 3}.DebugString(true, 2)), "X = 1.00\tY = 2.00\tZ = 3.00");
}

TEST_F(Types3DTest, PointListDumpAndAppend) {
    Point3D_Aray empty;
    EXPECT_TRUE(empty.Disk_aryPt3D());
    // Style 16 of the test clock (2025-03-07 09:05:04.123456789): tenths of a millisecond.
    EXPECT_EQ(readFile(desktop() + "/250307_090504_1235ClassPoint3D_Aray.txt"), "Index\tX\tY\tZ\n");

    Point3D_Aray holder;
    holder.aryPt3D = {{1, 2, 3}};
    Point3D_Aray other;
    other.aryPt3D = {{4.5, 0, -1}, {0, 7, 8}};
    // Appending an empty list leaves the single point alone.
    holder.AppendAnother(Point3D_Aray{});
    EXPECT_EQ(holder.aryPt3D.size(), 1u);
    holder.AppendAnother(other);
    EXPECT_EQ(holder.aryPt3D, (std::vector<Point3D>{{1, 2, 3}, {4.5, 0, -1}, {0, 7, 8}}));
    // Three points become six, and the fourth is the first point again.
    holder.AppendAnother(holder);  // its own points, once
    EXPECT_EQ(holder.aryPt3D.size(), 6u);
    EXPECT_EQ(holder.aryPt3D[3], (Point3D{1, 2, 3}));

    // Moving the clock one second changes the file name from 090504 to 090505. The dump is a
    // header, then index and coordinates per line, tab-separated.
    svc().clock.second = 5;
    other.Disk_aryPt3D();
    EXPECT_EQ(readFile(desktop() + "/250307_090505_1235ClassPoint3D_Aray.txt"),
              "Index\tX\tY\tZ\n0\t4.5\t0\t-1\n1\t0\t7\t8\n");
}

TEST_F(Types3DTest, TriangleNormalsAndPoints) {
    struct Row {
        Point3D a, b, c, normal;
    };
    // Normals are unit length: in the third row (2,0,0)×(0,0,3) = (0,-6,0) scales to (0,-1,0).
    // Collinear or repeated corners give the zero vector.
    const std::vector<Row> rows = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 0}, {2, 0, 0}, {0, 0, 3}, {0, -1, 0}},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}},  // on one line
        {{1, 1, 1}, {1, 1, 1}, {0, 1, 0}, {0, 0, 0}},  // two equal corners
    };
    for (const Row& row : rows) {
        ExpectPoint(Triangle3_ix::ComputeNormal(row.a, row.b, row.c), row.normal);
    }

    const std::vector<Point3D> points{{0, 0, 0}, {1.5, 2, 3}, {4, 5, 6}};
    // Indices may repeat, and corners come back in index order.
    const auto corners = Triangle3_ix(2, 0, 2).GetPoints(points);
    ASSERT_TRUE(corners);
    EXPECT_EQ(*corners, (std::vector<Point3D>{{4, 5, 6}, {0, 0, 0}, {4, 5, 6}}));
    EXPECT_EQ(Triangle3_ix(0, 1, 2).IndexValue(points),
              "idx: 0\tX: 0\tY: 0\tZ: 0\nidx: 1\tX: 1.5\tY: 2\tZ: 3\nidx: 2\tX: 4\tY: 5\tZ: 6\n");
    EXPECT_TRUE(svc().errorReports.empty());

    // Index 3 is past the three points, so no list is returned and one error is reported.
    EXPECT_FALSE(Triangle3_ix(0, 3, 1).GetPoints(points));
    EXPECT_EQ(svc().errorReports.size(), 1u);
    // The bad index is reported by GetPoints and again for the list it did not give: one
    // computation, so the second report is logged instead of shown.
    EXPECT_EQ(Triangle3_ix(0, 3, 1).IndexValue(points), "");
    EXPECT_EQ(svc().errorReports.size(), 2u);
    EXPECT_NE(std::find_if(svc().logLines.begin(), svc().logLines.end(),
                           [](const std::string& line) {
                               return line.find(" in Triangle3_ix.IndexValue\n") !=
                                      std::string::npos;
                           }),
              svc().logLines.end());
}

TEST_F(Types3DTest, FaceInfoText) {
    const std::vector<Point3D> points{{0, 0, 0}, {1.234, -2, 3.5}, {4, 5, 6.789}};
    // Corners follow the face's index order, 1, 2, 0, with values rounded to two decimals (1.234
    // to 1.23, 6.789 to 6.79). True adds a header line.
    const Face3 face(1, 2, 0);
    EXPECT_EQ(face.rsInfoFace3(points, false), "1.23\t-2\t3.5\t4\t5\t6.79\t0\t0\t0");
    EXPECT_EQ(face.rsInfoFace3(points, true),
              "X0\tY0\tZ0\tX1\tY1\tZ1\tX2\tY2\tZ2\n1.23\t-2\t3.5\t4\t5\t6.79\t0\t0\t0");
    // An out-of-range index gives empty text and one error report.
    EXPECT_EQ(Face3(0, 1, 3).rsInfoFace3(points, true), "");
    EXPECT_EQ(svc().errorReports.size(), 1u);
}

TEST(MeshRecordsTest, NewRecordsAreEmptyAndAFlipKeepsTheFirstIndex) {
    EXPECT_TRUE(FaceAdj{}.Neigh.empty());
    EXPECT_TRUE(FaceAdj{}.Same.empty());
    EXPECT_TRUE(PointRing{}.points.empty());
    EXPECT_TRUE(FaceComponent{}.faces.empty());
    Face3 face(4, 7, 9);
    // Flip swaps the second and third indices and keeps the first.
    face.Flip();
    EXPECT_EQ(face, Face3(4, 9, 7));
}

}  // namespace
