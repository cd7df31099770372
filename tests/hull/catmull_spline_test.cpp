/*
 * Checks Catmull::CatmullMultiSegment, which samples a curve through every run of four control
 * points into a point vector or a Dou2Array. The setting argument is clamped to 0..10: setting 0
 * matches the classic uniform Catmull-Rom polynomial, and the tests call setting 5 centripetal.
 * The tests cover joint removal, sample clamping, refusals that leave the output untouched, and
 * agreement of the two forms. A last test covers ArrayUtilsPythonInspired::PointArrayResize.
 */
#include <cmath>

#include "hull/spline/Catmull.h"
#include "hull/spline/CatmullArrayUtils.h"
#include "support/TestEnvironment.h"
#include "util/Dou2Array.h"

namespace {

using CatmullTest = ServicesTest;

// Four control points give one segment and six give three.
const std::vector<Point> kFour{{0, 0}, {10, 5}, {20, 3}, {30, 8}};
const std::vector<Point> kSix{{0, 0}, {10, 5}, {20, 3}, {30, 8}, {45, 2}, {60, 0}};

std::vector<Point> Sampled(const std::vector<Point>& controlPoints, int64_t setting,
                           int64_t samples) {
    std::vector<Point> curve;
    Catmull().CatmullMultiSegment(controlPoints, setting, curve, samples);
    return curve;
}

void ExpectNear(const Point& a, const Point& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.X, b.X, tolerance);
    EXPECT_NEAR(a.Y, b.Y, tolerance);
}

TEST_F(CatmullTest, OneSegmentRunsFromTheSecondToTheThirdControlPoint) {
    const auto curve = Sampled(kFour, 5, 100);
    ASSERT_EQ(curve.size(), 100u);
    ExpectNear(curve.front(), kFour[1]);
    ExpectNear(curve.back(), kFour[2]);
    EXPECT_TRUE(svc().messages.empty());
}

// Three segments of 100 samples make 300, and dropping the sample repeated at each of the two
// inner joints leaves 298.
TEST_F(CatmullTest, JointsAreRemoved) {
    EXPECT_EQ(Sampled(kSix, 5, 100).size(), 298u);
}

// With setting 0, sample k of 11 lies at parameter s = k / 10 of the classic polynomial through
// control points 1 and 2.
TEST_F(CatmullTest, UniformKnotsMatchTheClassicCatmullRomPolynomial) {
    const std::vector<Point> p{{0, 0}, {4, 7}, {9, -2}, {12, 5}};
    const auto curve = Sampled(p, 0, 11);
    ASSERT_EQ(curve.size(), 11u);
    for (int k = 0; k <= 10; ++k) {
        const double s = k / 10.0;
        auto classic = [&](double v0, double v1, double v2, double v3) {
            return 0.5 * (2 * v1 + (-v0 + v2) * s + (2 * v0 - 5 * v1 + 4 * v2 - v3) * s * s +
                          (-v0 + 3 * v1 - 3 * v2 + v3) * s * s * s);
        };
        ExpectNear(
            curve[k],
            {classic(p[0].X, p[1].X, p[2].X, p[3].X), classic(p[0].Y, p[1].Y, p[2].Y, p[3].Y)},
            1e-9);
    }
}

TEST_F(CatmullTest, CentripetalSplineStaysOnAStraightLine) {
    const std::vector<Point> line{{0, 0}, {1, 2}, {5, 10}, {6, 12}};
    for (const Point& p : Sampled(line, 5, 50)) {
        EXPECT_NEAR(p.Y, 2 * p.X, 1e-9);
    }
}

// -3 behaves like 0 and 25 like 10, and the third check shows that 0 and 10 give different curves,
// so the clamps are visible.
TEST_F(CatmullTest, ExponentSettingIsClampedToZeroAndTen) {
    EXPECT_EQ(Sampled(kSix, -3, 100), Sampled(kSix, 0, 100));
    EXPECT_EQ(Sampled(kSix, 25, 100), Sampled(kSix, 10, 100));
    EXPECT_NE(Sampled(kSix, 0, 100), Sampled(kSix, 10, 100));
}

// The two forms clamp differently: the point form turns 1 into 4 samples and 1000 into 500, and
// the column form turns 1 into 5 and 1000 into 100.
TEST_F(CatmullTest, SamplesPerSegmentAreClamped) {
    EXPECT_EQ(Sampled(kFour, 5, 1).size(), 4u);
    EXPECT_EQ(Sampled(kFour, 5, 1000).size(), 500u);

    Dou2Array columns;
    Catmull().CatmullMultiSegment(kFour, 5, columns, 1);
    EXPECT_EQ(columns.NumElement(), 5);
    Catmull().CatmullMultiSegment(kFour, 5, columns, 1000);
    EXPECT_EQ(columns.NumElement(), 100);
}

// Equal x values pass the order check, but with every x equal the samples collapse to the single
// point {5, 0}, control point 1, and no message is posted.
TEST_F(CatmullTest, EqualXPassesButVerticalStretchesCollapse) {
    const std::vector<Point> vertical{{5, -10}, {5, 0}, {5, 10}, {5, 20}};
    const auto curve = Sampled(vertical, 5, 100);
    EXPECT_TRUE(svc().messages.empty());
    ASSERT_EQ(curve.size(), 1u);
    ExpectNear(curve[0], {5, 0});
}

// Each refusal is tried with settings 0, 5 and 10. Each call posts exactly one message and leaves
// the output as passed: one {7, 7} point, or a Dou2Array still reporting one element.
TEST_F(CatmullTest, RefusalsLeaveTheOutputAsPassed) {
    struct Case {
        std::vector<Point> controlPoints;
        const char* message;
    };
    const Case cases[] = {
        {{{5, 0}, {0, 1}, {10, 2}, {20, 3}},
         "CatmullMultiSegment passed values not in order along the x axis: x0 > x1"},
        {{{0, 0}, {10, 1}, {20, 2}, {15, 3}},
         "CatmullMultiSegment passed values not in order along the x axis: x0 > x1"},
        {{{0, 0}, {10, 1}}, "CatmullMultiSegment passed fewer than three control points: 2."},
        {{}, "CatmullMultiSegment passed fewer than three control points: 0."},
        {{{0, 0}, {10, 1}, {10, 1}, {20, 3}, {30, 3}},
         "CatmullMultiSegment passed two consecutive control points at the same place (control "
         "points 1 and 2)."},
        {{{0, 0}, {0, 0}, {10, 1}, {20, 3}},
         "CatmullMultiSegment passed two consecutive control points at the same place (control "
         "points 0 and 1)."},
        {{{0, 0}, {10, 1}, {20, NAN}, {30, 3}},
         "CatmullMultiSegment passed a control point that is not a finite number (control "
         "points 1 and 2)."},
    };
    for (const Case& c : cases) {
        for (int64_t setting : {0, 5, 10}) {
            svc().messages.clear();
            std::vector<Point> curve{{7, 7}};
            Catmull().CatmullMultiSegment(c.controlPoints, setting, curve, 100);
            EXPECT_EQ(curve, (std::vector<Point>{{7, 7}})) << c.message;
            EXPECT_EQ(svc().messages, std::vector<std::string>{c.message});

            svc().messages.clear();
            Dou2Array columns(0);
            Catmull().CatmullMultiSegment(c.controlPoints, setting, columns, 100);
            EXPECT_EQ(columns.NumElement(), 1) << c.message;
            EXPECT_EQ(svc().messages, std::vector<std::string>{c.message});
        }
    }
}

// Three points make no segment, yet this is not a refusal: the output is emptied and no message is
// posted.
TEST_F(CatmullTest, ThreeControlPointsGiveAnEmptyCurveWithoutAMessage) {
    std::vector<Point> curve{{7, 7}};
    Catmull().CatmullMultiSegment({{0, 0}, {10, 1}, {20, 2}}, 5, curve, 100);
    EXPECT_TRUE(curve.empty());
    EXPECT_TRUE(svc().messages.empty());
}

// The output is replaced, not appended to, so 1000 preset points become the 10 samples.
TEST_F(CatmullTest, OutputIsReplacedWhole) {
    std::vector<Point> curve(1000, Point{99, 99});
    Catmull().CatmullMultiSegment(kFour, 5, curve, 10);
    ASSERT_EQ(curve.size(), 10u);
    ExpectNear(curve.front(), kFour[1]);
}

TEST_F(CatmullTest, KnotsLostToRoundingStillEndTheSampling) {
    // The first chord is so long that the segment's own knot interval vanishes beside it: the
    // running sum cannot advance, and the sample count alone ends the segment.
    const std::vector<Point> far{{-1e300, 0}, {0, 0}, {1, 1}, {2, 2}};
    std::vector<Point> curve;
    Catmull().CatmullMultiSegment(far, 5, curve, 100);
    // Only an upper bound is checked: the sample count must stop the segment within 100.
    EXPECT_LE(curve.size(), 100u);
}

TEST_F(CatmullTest, ColumnFormMatchesThePointForm) {
    Dou2Array columns;
    Catmull().CatmullMultiSegment(kSix, 5, columns, 100);
    const auto points = Sampled(kSix, 5, 100);
    ASSERT_EQ(columns.NumElement(), static_cast<int64_t>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The column form must hold exactly the same doubles as the point form, X in ar1 and Y in
        // ar2.
        ASSERT_EQ(columns.ar1[i], points[i].X);
        ASSERT_EQ(columns.ar2[i], points[i].Y);
    }
}

TEST_F(CatmullTest, PointArrayResizeMakesFreshPoints) {
    std::vector<Point> points{{1, 1}};
    ArrayUtilsPythonInspired::PointArrayResize(points, 2);
    EXPECT_EQ(points, (std::vector<Point>{{0, 0}, {0, 0}, {0, 0}}));
    ArrayUtilsPythonInspired::PointArrayResize(points, -1);
    EXPECT_TRUE(points.empty());
    points = {{1, 1}};
    ArrayUtilsPythonInspired::PointArrayResize(points, -5);
    EXPECT_EQ(points, (std::vector<Point>{{1, 1}}));
    EXPECT_EQ(svc().errorReports.size(), 1u);
}

}  // namespace
