/*
 * Checks point and line helpers: distance and midpoint, extending a line past its end, mirroring
 * about a vertical, intersections of lines and of perpendiculars, closest endpoints, offset
 * parallel segments, junction bisector points and in-place reversal. Undefined or parallel input
 * is reported through svc().messages or svc().logLines and gives a fixed result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/GeometryTestSupport.h"
#include "geometry/PointsAndLines.h"
#include "support/TestEnvironment.h"

namespace {

constexpr const char* kSamePointsMessage =
    "Error: IntersectionPerpendicularsOffTwoLines has at least one of its lines undefined. "
    "Points are the same.";
constexpr const char* kParallelMessage =
    "Error: IntersectionPerpendicularsOffTwoLines method has parallel lines as parameters.";

class PointsAndLines : public ServicesTest {};

TEST_F(PointsAndLines, DistanceAndMidpoint) {
    EXPECT_EQ(MathRtrnDou::Distance2Points(0, 0, 3, 4), 5);
    EXPECT_EQ(MathRtrnDou::Distance2Points(3, 4, 0, 0), 5);
    EXPECT_EQ(MathRtrnPt::MidpointTwoPoints({1, 2}, {3, 8}), (Point{2, 5}));
}

TEST_F(PointsAndLines, DistanceFromLineEndExtendsTheLine) {
    struct Case {
        Point end;
        Point other;
        double distance;
        Point expected;
    };
    // The point lies the given distance beyond the end, away from the other point; -5 goes back to
    // (0,0) and 0 stays at the end.
    const Case cases[] = {
        {{3, 4}, {0, 0}, 5, {6, 8}},
        {{3, 4}, {0, 0}, -5, {0, 0}},
        {{3, 4}, {0, 0}, 0, {3, 4}},
        {{0, 0}, {-10, 0}, 3, {3, 0}},
    };
    for (const auto& c : cases) {
        expectNear(MathRtrnPt::DistanceFromLineEnd(c.end, c.other, c.distance), c.expected, 1e-12);
    }
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(PointsAndLines, DistanceFromLineEndWithoutALineLogsAndGivesTheEnd) {
    EXPECT_EQ(MathRtrnPt::DistanceFromLineEnd({2, 7}, {2, 7}, 5), (Point{2, 7}));
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0],
              "MathRtrnPoint:DistanceFromLineEnd - no line defined, endPoint and otherPt the same");
}

TEST_F(PointsAndLines, MirrorVerticalX) {
    EXPECT_EQ(MathRtrnPt::MirrorVerticalX({3, 4}, 0), (Point{-3, 4}));
    EXPECT_EQ(MathRtrnPt::MirrorVerticalX({3, 4}, 1), (Point{-1, 4}));
    const Point mirroredZero = MathRtrnPt::MirrorVerticalX({0, 4}, 0);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is checked directly.
    EXPECT_TRUE(std::signbit(mirroredZero.X)) << "an X of 0 becomes negative zero";
}

TEST_F(PointsAndLines, IntersectionTwoLines) {
    struct Case {
        Point p1, p2, p3, p4, expected;
        const char* what;
    };
    // Parallel lines give the midpoint of their closest ends, (1,0) and (3,0) here. The last row
    // extends y = 0 and y = x - 4 to meet at (4,0).
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}, "crossing diagonals"},
        {{0, 0}, {1, 0}, {3, 0}, {5, 0}, {2, 0}, "parallel: midpoint of the closest ends"},
        {{0, 0}, {1, 1}, {1, 1}, {2, 2}, {1, 1}, "collinear, meeting end to end"},
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, {5, 0}, "crossing inside both segments"},
        {{0, 0}, {1, 0}, {5, 1}, {6, 2}, {4, 0}, "beyond both segments"},
    };
    for (const auto& c : cases) {
        expectNear(MathRtrnPt::IntersectionTwoLinesTwoPointEachLine(c.p1, c.p2, c.p3, c.p4),
                   c.expected, 1e-12, c.what);
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(PointsAndLines, ClosestEndpointsPrefersTheEarlierPairOnTies) {
    Point a{99, 99};
    Point b{99, 99};
    // The distance is returned and the chosen pair written out; P2 and P3 are 2 apart.
    EXPECT_EQ(MathByRef::ClosestEndpoints({0, 0}, {1, 0}, {3, 0}, {5, 0}, a, b), 2);
    EXPECT_EQ(a, (Point{1, 0}));
    EXPECT_EQ(b, (Point{3, 0}));

    // All four pairs are √2 apart, so the first pair tried, P1 and P3, is kept.
    EXPECT_NEAR(MathByRef::ClosestEndpoints({0, 0}, {2, 0}, {1, 1}, {1, -1}, a, b), std::sqrt(2.0),
                1e-15);
    EXPECT_EQ(a, (Point{0, 0}));
    EXPECT_EQ(b, (Point{1, 1}));
}

TEST_F(PointsAndLines, IntersectionPerpendicularsOffTwoLines) {
    struct Case {
        Point p1, p2, p3, p4, expected;
        const char* message;
        const char* what;
    };
    // The perpendiculars pass through P1 and P3: in the first row y = -x through (0,0) and y = x -
    // 4 through (4,0) meet at (2,-2). Two vertical or two horizontal lines give parallel
    // perpendiculars and return (0,0) without a message; parallel slanted lines, or a line of one
    // point, also return (0,0) but post a message.
    const Case cases[] = {
        {{0, 0}, {1, 1}, {4, 0}, {3, 1}, {2, -2}, nullptr, "two slanted lines"},
        {{0, 0}, {5, 0}, {4, 0}, {3, 1}, {0, -4}, nullptr, "line 1 horizontal"},
        {{4, 0}, {3, 1}, {0, 0}, {5, 0}, {0, -4}, nullptr, "line 2 horizontal"},
        {{0, 0}, {5, 0}, {7, 3}, {7, 9}, {0, 3}, nullptr, "horizontal and vertical"},
        {{7, 3}, {7, 9}, {0, 0}, {5, 0}, {0, 3}, nullptr, "vertical and horizontal"},
        {{0, 2}, {0, 5}, {1, 1}, {2, 0}, {2, 2}, nullptr, "line 1 vertical"},
        {{1, 1}, {2, 0}, {0, 2}, {0, 5}, {2, 2}, nullptr, "line 2 vertical"},
        {{0, 0}, {0, 5}, {3, 0}, {3, 7}, {0, 0}, nullptr, "two vertical lines, silently"},
        {{0, 2}, {5, 2}, {1, 7}, {3, 7}, {0, 0}, nullptr, "two horizontal lines, silently"},
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {0, 0}, kParallelMessage, "parallel slanted lines"},
        {{1, 1}, {1, 1}, {2, 0}, {3, 1}, {0, 0}, kSamePointsMessage, "line 1 undefined"},
        {{2, 0}, {3, 1}, {4, 4}, {4, 4}, {0, 0}, kSamePointsMessage, "line 2 undefined"},
    };
    for (const auto& c : cases) {
        svc().messages.clear();
        expectNear(MathRtrnPt::IntersectionPerpendicularsOffTwoLines(c.p1, c.p2, c.p3, c.p4),
                   c.expected, 1e-12, c.what);
        if (c.message) {
            ASSERT_EQ(svc().messages.size(), 1u) << c.what;
            EXPECT_EQ(svc().messages[0], c.message) << c.what;
        } else {
            EXPECT_TRUE(svc().messages.empty()) << c.what;
        }
    }
}

TEST_F(PointsAndLines, IntersectionWithHorizontalAndVerticalLines) {
    // Line through (1,1) with slope 0.5 meets y = 2 at x = 1 + (2 - 1) / 0.5 = 3; with slope 2 it
    // meets x = 3 at y = 1 + 2 × 2 = 5.
    EXPECT_EQ(MathRtrnPt::IntersectionHorizontalY_m2_x2y2(2, 0.5, 1, 1), (Point{3, 2}));
    EXPECT_EQ(MathRtrnPt::IntersectionVerticalX_m2_x2y2(3, 2, 1, 1), (Point{3, 5}));
    EXPECT_TRUE(svc().messages.empty());

    // A tiny slope is not zero: it is used unchanged.
    EXPECT_EQ(MathRtrnPt::IntersectionHorizontalY_m2_x2y2(1, 1e-300, 0, 0), (Point{1 / 1e-300, 1}));
    EXPECT_TRUE(svc().messages.empty());

    // Slope 0 has no crossing: (0,0) and one message.
    EXPECT_EQ(MathRtrnPt::IntersectionHorizontalY_m2_x2y2(2, 0, 1, 1), (Point{0, 0}));
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0],
              "IntersectionHorizontalY_m2_x2y2: two horizontal lines do not have a point of "
              "intersection");
}

struct ParallelCase {
    Point p1, p2;
    double offset;
    Point o1, o2, o3, o4;
    const char* what;
};

TEST_F(PointsAndLines, ParallelSegmentEndpoints) {
    const double tiltedY = 1 + 50 * std::numeric_limits<double>::epsilon();  // 50 ULPs above 1
    // Offset 5 from direction (0.6,0.8) puts O1 at (-4,3), left of travel. Horizontal segments
    // place O1 and O2 below in either direction, vertical ones place them to the right, and a
    // single point counts as horizontal.
    const ParallelCase cases[] = {
        {{0, 0}, {3, 4}, 5, {-4, 3}, {-1, 7}, {4, -3}, {7, 1}, "slanted: left of travel first"},
        {{0, 0}, {10, 0}, 2, {0, -2}, {10, -2}, {0, 2}, {10, 2}, "horizontal: below first"},
        {{10, 0}, {0, 0}, 2, {10, -2}, {0, -2}, {10, 2}, {0, 2}, "horizontal, running back"},
        {{0, 0}, {0, 10}, 2, {2, 0}, {2, 10}, {-2, 0}, {-2, 10}, "vertical: right first"},
        {{2, 3}, {2, 3}, 2, {2, 1}, {2, 1}, {2, 5}, {2, 5}, "a point counts as horizontal"},
        {{0, 1},
         {10, tiltedY},
         0.5,
         {0, 0.5},
         {10, 0.5},
         {0, 1.5},
         {10, 1.5},
         "within 100 ULPs both ends take P1's Y"},
    };
    for (const auto& c : cases) {
        Point o1, o2, o3, o4;
        MathByRef::ParallelSegmentEndpoints(c.p1, c.p2, c.offset, o1, o2, o3, o4);
        expectNear(o1, c.o1, 1e-12, c.what);
        expectNear(o2, c.o2, 1e-12, c.what);
        expectNear(o3, c.o3, 1e-12, c.what);
        expectNear(o4, c.o4, 1e-12, c.what);
    }
    Point o1, o2, o3, o4;
    // 50 ULPs lies within the 100-ULP limit, so both offset ends share P1's Y exactly, not just
    // within 1e-12.
    MathByRef::ParallelSegmentEndpoints({0, 1}, {10, tiltedY}, 0.5, o1, o2, o3, o4);
    EXPECT_EQ(o2.Y, o1.Y) << "exactly horizontal";
    EXPECT_EQ(o4.Y, o3.Y) << "exactly horizontal";
}

TEST_F(PointsAndLines, BisectorPointsAtAJunction) {
    Point a{9, 9};
    Point b{9, 9};
    // Arguments are the previous point, the junction, the next point and a distance: at the
    // right-angle corner A lies √2 along the bisector inside the corner and B opposite it.
    MathByRef::BisectorPointsLineSegmentJunctionVector({0, 1}, {0, 0}, {1, 0}, std::sqrt(2.0), a,
                                                       b);
    expectNear(a, {1, 1}, 1e-12, "inside the corner");
    expectNear(b, {-1, -1}, 1e-12, "opposite");

    MathByRef::BisectorPointsLineSegmentJunctionVector({-1, 0}, {0, 0}, {1, 0}, 2, a, b);
    expectNear(a, {0, -2}, 1e-12, "straight: right of travel");
    expectNear(b, {0, 2}, 1e-12, "straight: left of travel");

    // With the previous point on the junction there is no direction, so both outputs are the
    // junction.
    MathByRef::BisectorPointsLineSegmentJunctionVector({4, 5}, {4, 5}, {1, 0}, 2, a, b);
    EXPECT_EQ(a, (Point{4, 5}));
    EXPECT_EQ(b, (Point{4, 5}));
}

TEST_F(PointsAndLines, ReverseInPlacePtArray) {
    const Point A{1, 1}, B{2, 2}, C{3, 3}, D{4, 4};
    const std::vector<std::vector<Point>> inputs = {{A, B, C}, {A, B, C, D}, {}, {A}};
    const std::vector<std::vector<Point>> expected = {{C, B, A}, {D, C, B, A}, {}, {A}};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::vector<Point> points = inputs[i];
        const Point* storage = points.data();
        MathByRef::ReverseInPlacePtArray(points);
        EXPECT_EQ(points, expected[i]);
        // The same data pointer shows the elements are swapped in place, not copied to a new
        // buffer.
        EXPECT_EQ(points.data(), storage) << "the same array is reordered";
    }
}

}  // namespace
