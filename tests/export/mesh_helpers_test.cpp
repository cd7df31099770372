/*
 * These tests pin down MeshCAD's small helpers on hand-computed cases: centroids and mean absolute
 * offsets, point appending, vector differences, cross products, normalisation and face normals.
 * AddOutwardFace is checked to orient a triangle away from a reference point, and to report an
 * out-of-range corner without appending anything. FormatD is checked for rounding, trailing-zero
 * removal and signed zero. The fast DecimalText writer is compared character for character with
 * the pattern formatter, over fixed edge values and several thousand seeded random values at every
 * supported decimal count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ExpectPoint.h"
#include "export/mesh/MeshCAD.h"
#include "export/mesh/MeshVectors.h"
#include "export/writers/DecimalText.h"
#include "platform/core/NumberFormat.h"
#include "support/TestEnvironment.h"

namespace {

using MeshHelpersTest = ServicesTest;

TEST(MeshPointHelpersTest, CentroidsAndSpreads) {
    ExpectPoint(MeshCAD::Centroid({{0, 0, 0}, {3, 0, 0}, {0, 6, 0}}), {1, 2, 0});
    ExpectPoint(MeshCAD::GlobalCentroid({{0, 0, 0}, {3, 0, 0}, {0, 6, 0}}), {1, 2, 0});
    ExpectPoint(MeshCAD::Centroid({{4, 5, 6}}), {4, 5, 6});
    const Point3D none = MeshCAD::Centroid({});
    // An empty list has no centroid, and every coordinate comes back NaN rather than 0.
    EXPECT_TRUE(std::isnan(none.X) && std::isnan(none.Y) && std::isnan(none.Z));

    const std::vector<Point3D> points{{1, 0, 3}, {3, 0, 8}, {8, 0, 1}};
    // AvgAbsX(points, c) averages |X − c|. With X = 1, 3, 8 and c = 4 that is (3 + 1 + 4)/3 = 8/3,
    // and with c = 0 it is the plain mean 4. AvgAbsZ works the same way on Z = 3, 8, 1.
    EXPECT_DOUBLE_EQ(MeshCAD::AvgAbsX(points, 4), 8.0 / 3);
    EXPECT_DOUBLE_EQ(MeshCAD::AvgAbsX(points, 0), 4);
    EXPECT_DOUBLE_EQ(MeshCAD::AvgAbsZ(points, 4), 8.0 / 3);
    EXPECT_TRUE(std::isnan(MeshCAD::AvgAbsZ({}, 0)));

    std::vector<Point3D> all{{9, 9, 9}};
    MeshCAD::AppendPoints(all, points);
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3], points[2]);
}

TEST(MeshPointHelpersTest, DifferencesCrossProductsAndNormals) {
    ExpectPoint(MeshCAD::SubP({1, 2, 3}, {4, 6, 8}), {-3, -4, -5});
    // The cross product is right-handed: y × x = −z.
    ExpectPoint(MeshCAD::Cross({0, 1, 0}, {1, 0, 0}), {0, 0, -1});
    ExpectPoint(MeshCAD::Normalize({3, 0, 4}), {0.6, 0, 0.8});
    // A zero vector stays zero, and NaN passes through, unlike VNormalizeSafe below.
    ExpectPoint(MeshCAD::Normalize({0, 0, 0}), {0, 0, 0});  // not a substitute direction
    EXPECT_TRUE(std::isnan(MeshCAD::Normalize({NAN, 0, 0}).X));
    // Corners counter-clockwise seen from +Z give the +Z normal; swapping two corners gives −Z,
    // and collinear corners give the zero vector.
    ExpectPoint(MeshCAD::FaceNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {0, 0, 1});
    ExpectPoint(MeshCAD::FaceNormal({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), {0, 0, -1});
    ExpectPoint(MeshCAD::FaceNormal({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), {0, 0, 0});
}

TEST_F(MeshHelpersTest, FacesTurnAwayFromTheReferencePoint) {
    struct Row {
        std::vector<Point3D> corners;
        Point3D reference;
        Face3 face;
    };
    const std::vector<Point3D> flat{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<Point3D> line{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    // The face is kept as given when its normal already points away from the reference, and
    // otherwise its last two indices are swapped. A reference in the triangle's plane, or a
    // degenerate triangle, cannot decide the direction, so the face is kept as given.
    const std::vector<Row> rows = {
        {flat, {0, 0, -1}, {0, 1, 2}}, {flat, {0, 0, 1}, {0, 2, 1}},
        {flat, {5, 5, 0}, {0, 1, 2}},  // in the triangle's plane: as given
        {line, {0, 0, 1}, {0, 1, 2}},  // degenerate: as given
        {line, {7, -3, 1}, {0, 1, 2}},
    };
    for (const Row& row : rows) {
        std::vector<Face3> faces{{9, 9, 9}};
        MeshCAD::AddOutwardFace(faces, row.corners, 0, 1, 2, row.reference);
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_EQ(faces[1], row.face);
    }
    std::vector<Face3> faces;
    // Corner index 3 is past the three corners: nothing is appended, one error is reported, and
    // the exception is logged.
    MeshCAD::AddOutwardFace(faces, flat, 0, 1, 3, {0, 0, 0});
    EXPECT_TRUE(faces.empty());
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - MeshCAD.AddOutwardFace");
}

TEST(MeshVectorsTest, VectorHelpers) {
    const Point3D a{1, -2, 3};
    const Point3D b{0.5, 4, -1};
    ExpectPoint(MeshCAD::VSub(a, b), {0.5, -6, 4});
    ExpectPoint(MeshCAD::VAdd(a, b), MeshCAD::VAdd(b, a));
    const Point3D ab = MeshCAD::VCross(a, b);
    const Point3D ba = MeshCAD::VCross(b, a);
    ExpectPoint(ab, {-ba.X, -ba.Y, -ba.Z});
    ExpectPoint(MeshCAD::VCross({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
    // The length is √(4 + 9 + 36) = 7.
    EXPECT_DOUBLE_EQ(MeshCAD::VLength({2, 3, 6}), 7);
    // Where Normalize returns zero, VNormalizeSafe falls back to +Z.
    ExpectPoint(MeshCAD::VNormalizeSafe({0, 0, 0}), {0, 0, 1});
    ExpectPoint(MeshCAD::VNormalizeSafe({3, 0, 4}), {0.6, 0, 0.8});
    ExpectPoint(MeshCAD::VNormalizeSafe({0, -2, 0}), {0, -1, 0});
}

TEST(MeshVectorsTest, FormatD) {
    struct Row {
        double value;
        int64_t decimals;
        std::string text;
    };
    // Trailing zeros are dropped, so 1.5 at 6 decimals prints "1.5". Negative decimal counts
    // behave like 0. A value that rounds to zero prints "0" with no minus sign.
    const std::vector<Row> rows = {{0.126, 2, "0.13"},
                                   {1.5, 6, "1.5"},
                                   {-0.25, 6, "-0.25"},
                                   {1000, 0, "1000"},
                                   {2.5, 1, "2.5"},
                                   {3.7, -3, "4"},
                                   {3.7, 0, "4"},
                                   {1, 6, "1"},
                                   {-0.0000004, 6, "0"},
                                   {12.5, 6, "12.5"},
                                   {1.0 / 3, 6, "0.333333"},
                                   {2.0 / 3, 6, "0.666667"}};
    for (const Row& row : rows) {
        EXPECT_EQ(MeshCAD::FormatD(row.value, row.decimals), row.text) << row.value;
    }
    // Nothing clamps the decimals: 0.1 shows its binary value in full.
    EXPECT_EQ(MeshCAD::FormatD(0.1, 100),
              "0.1000000000000000055511151231257827021181583404541015625");
}

// The writers' fast number text must be the pattern formatter's, digit for digit.
TEST(DecimalTextTest, MatchesThePatternFormatter) {
    std::vector<double> values = {
        0,        -0.0,       0.5,     -0.5, 1.5,   2.5,       0.03125,
        -0.03125, 12.5,       -12.347, 1e-7, -1e-7, 999.99995, 123456789.123456789,
        1e300,    -3.75e-300, 0.1,     7,    NAN,   INFINITY,  -INFINITY,
        5e-17};
    // The fixed seed keeps the random values the same on every run.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-5000, 5000);
    std::uniform_int_distribution<int> exponent(-60, 60);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(spread(random));
        // Rounding to a multiple of 1/64 and then scaling by 2^−7 gives exact binary fractions
        // k/128, of magnitude at most 2500.
        values.push_back(std::ldexp(std::round(spread(random) * 64), -7));   // binary fractions
        // Exponents from −60 to 60 spread the values from about 2^−60 up to about 5000·2^60.
        values.push_back(std::ldexp(spread(random), exponent(random)));      // every magnitude
        // Adding 0.00005 to a four-decimal value lands near the halfway point between four-decimal
        // neighbours, where rounding ties matter.
        values.push_back(std::round(spread(random) * 1e4) / 1e4 + 0.00005);  // near decimal halves
    }
    for (int decimals = 0; decimals <= DecimalText::kMostDecimals; ++decimals) {
        // For 3 decimals the pattern is "0.###", which shows at most three decimals and drops
        // trailing zeros.
        const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '#');
        for (double value : values) {
            std::string text;
            DecimalText::Append(text, value, decimals);
            // ASSERT stops at the first mismatch, so one difference does not flood the output over
            // thousands of values.
            ASSERT_EQ(text, formatNumber(value, pattern)) << value << " with " << decimals;
        }
    }
}

}  // namespace
