// Hairline loops where outline parts meet are cut away, keeping the node count; larger loops are
// left for the design check to refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "section/HairlineLoops.h"

namespace {

// Whether any two segments of the outline cross, touch or overlap other than where neighbours
// share a node: every pair, tested by the signs of their areas (the code under test sweeps the
// segments by height instead).
bool meetsItself(const std::vector<Point>& nodes) {
    auto side = [](const Point& a, const Point& b, const Point& c) {
        const double t = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
        return (t > 0) - (t < 0);
    };
    auto within = [](const Point& p, const Point& a, const Point& b) {
        return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
               std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
    };
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j + 1 < nodes.size(); ++j) {
            const Point &a = nodes[i], &b = nodes[i + 1], &c = nodes[j], &d = nodes[j + 1];
            const int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a),
                      s4 = side(c, d, b);
            if (j == i + 1) {  // neighbours: only a doubling back along one line
                const double along = (b.X - a.X) * (d.X - b.X) + (b.Y - a.Y) * (d.Y - b.Y);
                if (s2 == 0 && along < 0) {
                    return true;
                }
                continue;
            }
            if (s1 * s2 < 0 && s3 * s4 < 0) {
                return true;
            }
            if ((s1 == 0 && within(c, a, b)) || (s2 == 0 && within(d, a, b)) ||
                (s3 == 0 && within(a, c, d)) || (s4 == 0 && within(b, c, d))) {
                return true;
            }
        }
    }
    return false;
}

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / squared, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// The farthest any node of one outline lies from the other outline.
double farthestFrom(const std::vector<Point>& nodes, const std::vector<Point>& outline) {
    double farthest = 0;
    for (const Point& p : nodes) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            nearest = std::min(nearest, distanceToSegment(p, outline[i], outline[i + 1]));
        }
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

// Nodes moved along the outline to where it runs past the loop stay on the outline as drawn.
constexpr double kOnTheOutline = 1e-9;

struct Row {
    const char* what;
    std::vector<Point> nodes;
    bool cut;         // the loop is cut away; otherwise the outline stays as it was
    double reachMax;  // how far the outline as drawn lies from the cut one, mm
};

TEST(HairlineLoops, CutsLoopsNoOutputShowsAndLeavesLargerOnes) {
    // A hull that tumbles home: the side arrives at the waterline point (31.79, 0) from 0.76 mm
    // below it, and the underwater part leaves it downward across the side (taken from a section
    // near the stern of the sample with "SW_S" 20).
    const std::vector<Point> tumblehome = {{0, 190},
                                           {6.67, 183.86},
                                           {30.36808038, 4.624576876},
                                           {30.90783091, 1.645825238},
                                           {31.33110258, -0.1793820002},
                                           {31.62834305, -0.7587540194},
                                           {31.79, 0},
                                           {31.11778125, -3.113692094},
                                           {30.4304326, -6.224079143},
                                           {0, -20}};
    const std::vector<Row> rows = {
        {"a hook at the waterline of 0.001 mm2", tumblehome, true, 0.8},
        {"a spike of no width, 1 mm long",
         {{0, 10}, {5, 9}, {6, 4}, {6, 1}, {6, 2}, {4, 0}, {0, -5}},
         true,
         1.0},
        {"a loop down the side of 0.01 mm2, 0.04 mm wide",
         {{0, 10}, {6, 8}, {6, 4.9}, {6.2, 5}, {5.8, 5}, {5.8, 0}, {0, -5}},
         true,
         0.25},
        {"a fold at the seam of 4 mm2: the side leaves the seam inside the deck",
         {{0, 187}, {62, 230}, {65, 242}, {62.5, 236}, {66, 220}, {0, -20}},
         false,
         0},
        {"a loop of 0.045 mm2 but 0.088 mm wide, wider than the printed line",
         {{0, 10}, {6, 8}, {6, 4.7}, {6.3, 5}, {5.8, 5}, {5.8, 0}, {0, -5}},
         false,
         0},
        {"a sliver 0.057 mm wide but of 0.082 mm2",
         {{0, 10}, {6, 8}, {6, 5}, {6.12, 5}, {5.9, 7.5}, {5.8, 0}, {0, -5}},
         false,
         0},
        {"a spike of no width reaching 4 mm: there is nothing to saw in it",
         {{0, 330}, {4, 330}, {0, 330}},
         true,
         4.0},
        {"a simple outline", {{0, 10}, {5, 9}, {6, 0}, {0, -5}}, false, 0},
    };
    for (const Row& row : rows) {
        std::vector<Point> nodes = row.nodes;
        HairlineLoops::Remove(nodes);
        ASSERT_EQ(nodes.size(), row.nodes.size()) << row.what;
        if (row.cut) {
            EXPECT_TRUE(meetsItself(row.nodes)) << row.what;
            EXPECT_FALSE(meetsItself(nodes)) << row.what;
            EXPECT_LE(farthestFrom(nodes, row.nodes), kOnTheOutline) << row.what;
            EXPECT_LE(farthestFrom(row.nodes, nodes), row.reachMax) << row.what;
        } else {
            EXPECT_EQ(nodes, row.nodes) << row.what;
        }
    }
}

// The loop's size, against the areas and perimeters worked out by hand.
TEST(HairlineLoops, MeasuresTheLoopBetweenTwoSegments) {
    // Segments 1 and 4 cross at (5, 10); the loop is the triangle (5, 10), (6, 10), (6, 9):
    // 0.5 mm2 over a perimeter of 2 + sqrt(2) mm.
    const std::vector<Point> nodes = {{0, 10}, {5, 10}, {6, 10}, {6, 9}, {4, 11}, {0, 0}};
    const HairlineLoops::Bound size = HairlineLoops::LoopSize(nodes, 1, 3, {5, 10});
    EXPECT_DOUBLE_EQ(size.area, 0.5);
    EXPECT_DOUBLE_EQ(size.width, 1.0 / (2 + std::sqrt(2.0)));
}

}  // namespace
