// Hairline loops where outline parts meet are parted, keeping the node count and moving no node
// further than the printed line; larger loops, and loops that cannot be parted so, are left for the
// design check to refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "section/HairlineLoops.h"
#include "section/LoopArea.h"
#include "section/LoopParting.h"

namespace {

// Segment `first` meets the later segment `second` at `point`.
struct Meeting {
    std::size_t first;
    std::size_t second;
    Point point;
};

int side(const Point& a, const Point& b, const Point& c) {
    const double t = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    return (t > 0) - (t < 0);
}

bool within(const Point& p, const Point& a, const Point& b) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
}

// How segments ab and cd, not neighbours, meet: where they cross, or an end of one that lies on
// the other.
std::optional<Point> meeting(const Point& a, const Point& b, const Point& c, const Point& d) {
    const int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
    if (s1 * s2 < 0 && s3 * s4 < 0) {
        const double ta = (d.X - c.X) * (a.Y - c.Y) - (d.Y - c.Y) * (a.X - c.X);
        const double tb = (d.X - c.X) * (b.Y - c.Y) - (d.Y - c.Y) * (b.X - c.X);
        const double t = ta / (ta - tb);
        return Point{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
    }
    if (s1 == 0 && within(c, a, b)) {
        return c;
    }
    if (s2 == 0 && within(d, a, b)) {
        return d;
    }
    if (s3 == 0 && within(a, c, d)) {
        return a;
    }
    if (s4 == 0 && within(b, c, d)) {
        return b;
    }
    return std::nullopt;
}

// Every place where two segments of the outline cross, touch or overlap other than where
// neighbours share a node: every pair, tested by the signs of their areas (the code under test
// sweeps the segments by height instead).
std::vector<Meeting> meetingsOf(const std::vector<Point>& nodes) {
    std::vector<Meeting> meetings;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        for (std::size_t j = i + 1; j + 1 < nodes.size(); ++j) {
            const Point &a = nodes[i], &b = nodes[i + 1], &c = nodes[j], &d = nodes[j + 1];
            if (j == i + 1) {  // neighbours: only a doubling back along one line
                const double along = (b.X - a.X) * (d.X - b.X) + (b.Y - a.Y) * (d.Y - b.Y);
                if (side(a, b, d) == 0 && along < 0) {
                    const bool dNearer =
                        std::hypot(d.X - b.X, d.Y - b.Y) <= std::hypot(a.X - b.X, a.Y - b.Y);
                    meetings.push_back({i, j, dNearer ? d : a});
                }
                continue;
            }
            const bool repeatedNode =
                std::all_of(nodes.begin() + static_cast<std::ptrdiff_t>(i) + 2,
                            nodes.begin() + static_cast<std::ptrdiff_t>(j) + 1,
                            [&](const Point& p) { return p == b; });
            if (const auto point = meeting(a, b, c, d); point && !(repeatedNode && *point == b)) {
                meetings.push_back({i, j, *point});
            }
        }
    }
    return meetings;
}

bool meetsItself(const std::vector<Point>& nodes) {
    return !meetingsOf(nodes).empty();
}

// The farthest any node lies from where it was, node for node.
double farthestMove(const std::vector<Point>& from, const std::vector<Point>& to) {
    double farthest = 0;
    for (std::size_t k = 0; k < from.size(); ++k) {
        farthest = std::max(farthest, std::hypot(to[k].X - from[k].X, to[k].Y - from[k].Y));
    }
    return farthest;
}

bool isHairline(const HairlineLoops::Bound& size) {
    return size.area < HairlineLoops::kHairlineLoop.area &&
           size.width < HairlineLoops::kHairlineLoop.width;
}

// A side running down into a figure eight and on: the way in crosses the way out where the figure
// closes, and the figure crosses itself between its two lobes, which turn opposite ways and each
// cover `lobe` mm² (16 mm² at scale 1, scaled about the closing point).
std::vector<Point> figureEight(double lobe) {
    const Point closing = {80.0 / 3, 47};
    const double scale = std::sqrt(lobe / 16);
    std::vector<Point> eight = {{59.0 / 3, 56}, {29, 44}, {36, 51},
                                {36, 43},       {29, 50}, {59.0 / 3, 38}};
    for (Point& p : eight) {
        p = {closing.X + scale * (p.X - closing.X), closing.Y + scale * (p.Y - closing.Y)};
    }
    std::vector<Point> nodes = {{0, 100}, {20, 90}};
    nodes.insert(nodes.end(), eight.begin(), eight.end());
    nodes.insert(nodes.end(), {{18, 0}, {0, -20}});
    return nodes;
}

constexpr std::size_t kNoNode = static_cast<std::size_t>(-1);

struct Row {
    const char* what;
    std::vector<Point> nodes;
    bool parted;      // the loop is parted; otherwise the outline stays as it was
    std::size_t tip;  // a designed point at the loop's tip, which stays where it is
};

// A hull that tumbles home: the side arrives at the waterline point (31.79, 0) from 0.76 mm below
// it, and the underwater part leaves it downward across the side (taken from a section near the
// stern of the sample with "SW_S" 20).
const std::vector<Point> kTumblehome = {{0, 190},
                                        {6.67, 183.86},
                                        {30.36808038, 4.624576876},
                                        {30.90783091, 1.645825238},
                                        {31.33110258, -0.1793820002},
                                        {31.62834305, -0.7587540194},
                                        {31.79, 0},
                                        {31.11778125, -3.113692094},
                                        {30.4304326, -6.224079143},
                                        {0, -20}};

// A dished deck rising into the seam corner (30.86, 221.04) beside the side, which leaves the
// corner down across the deck's last node 0.0002 mm inside it (the cached section at station 4982
// of the sample with "CA_B" and "CA_S" 15 and "SeamHtStern" 225).
const std::vector<Point> kRimCrossingByAHair = {{0, 200},
                                                {29.87486, 216.014417},
                                                {30.228294, 217.003965},
                                                {30.504132, 218.003873},
                                                {30.701667, 219.011575},
                                                {30.820391, 220.024484},
                                                {30.86, 221.04},
                                                {30.790123, 219.254887},
                                                {30.586081, 217.13041},
                                                {30.25626, 214.690082},
                                                {29.809045, 211.957412},
                                                {0, 113.58}};

// The same rim at station 4967, thinner than the hundredth the 3-D files' sections are rounded
// to: rounded, deck and side share the node (42.27, 219.15) below the seam corner (42.28, 219.75)
// (the section of 434 segments).
const std::vector<Point> kRimPinchedByRounding = {
    {0, 196.33},     {41.94, 216.78}, {42.06, 217.37}, {42.16, 217.96}, {42.22, 218.55},
    {42.27, 219.15}, {42.28, 219.75}, {42.27, 219.15}, {42.25, 218.55}, {42.23, 217.96},
    {42.19, 217.36}, {42.15, 216.76}, {0, 16.37}};

// A rim whose deck crosses the side twice by a hair below the seam corner (6, 10.2): a figure
// eight of lobes of 0.003 mm² each, turning opposite ways.
const std::vector<Point> kRimCrossingTwice = {
    {0, 8}, {4, 9}, {5.97, 9.6}, {6.03, 9.8}, {5.98, 10}, {6, 10.2}, {6, 9}, {6.5, 0}, {0, -2}};

// The same rim drawn out to 24 mm: its lobes, of 0.13 and 0.11 mm², are no wider than those of a
// hairline, but together they cover more than one.
const std::vector<Point> kLongRimCrossingTwice = {
    {0, 8}, {4, 9}, {5.97, 9.6}, {6.03, 17.6}, {5.98, 25.6}, {6, 33.6}, {6, 9}, {6.5, 0}, {0, -2}};

std::vector<Row> rows() {
    return {
        {"a hook at the waterline of 0.001 mm2", kTumblehome, true, 6},
        {"a spike of no width, 1 mm long",
         {{0, 10}, {5, 9}, {6, 4}, {6, 1}, {6, 2}, {4, 0}, {0, -5}},
         true,
         3},
        {"a rim whose sides cross by a hair below the seam corner", kRimCrossingByAHair, true, 6},
        {"a rim whose sides the rounding pinched below the seam corner", kRimPinchedByRounding,
         true, 6},
        {"a rim whose sides cross twice by a hair: a figure eight of hairline lobes",
         kRimCrossingTwice, true, 5},
        {"a spike of no width reaching 4 mm: parted by a hundredth, its tip kept",
         {{0, 330}, {4, 330}, {0, 330}},
         true,
         1},
        {"a loop down the side of 0.01 mm2, 0.04 mm wide, whose nodes stand 0.1 and 0.2 mm past "
         "the crossing: parting it would move one of them further than the printed line",
         {{0, 10}, {6, 8}, {6, 4.9}, {6.2, 5}, {5.8, 5}, {5.8, 0}, {0, -5}},
         false,
         kNoNode},
        {"a fold at the seam of 4 mm2: the side leaves the seam inside the deck",
         {{0, 187}, {62, 230}, {65, 242}, {62.5, 236}, {66, 220}, {0, -20}},
         false,
         kNoNode},
        {"a loop of 0.045 mm2 but 0.088 mm wide, wider than the printed line",
         {{0, 10}, {6, 8}, {6, 4.7}, {6.3, 5}, {5.8, 5}, {5.8, 0}, {0, -5}},
         false,
         kNoNode},
        {"a sliver 0.057 mm wide but of 0.082 mm2",
         {{0, 10}, {6, 8}, {6, 5}, {6.12, 5}, {5.9, 7.5}, {5.8, 0}, {0, -5}},
         false,
         kNoNode},
        {"a rim whose sides cross twice over 24 mm: a figure eight netting 0.02 mm2 but covering "
         "0.24 mm2",
         kLongRimCrossingTwice, false, kNoNode},
        {"a figure eight of two 20 mm2 lobes turning opposite ways, netting to nothing",
         figureEight(20), false, kNoNode},
        {"a figure eight of two 0.7 mm2 lobes turning opposite ways", figureEight(0.7), false,
         kNoNode},
        {"a simple outline", {{0, 10}, {5, 9}, {6, 0}, {0, -5}}, false, kNoNode},
    };
}

TEST(HairlineLoops, PartsLoopsNoOutputShowsWithoutMovingTheirTipsAndLeavesLargerOnes) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.what);
        std::vector<Point> nodes = row.nodes;
        HairlineLoops::Remove(nodes);
        ASSERT_EQ(nodes.size(), row.nodes.size());
        if (row.parted) {
            EXPECT_TRUE(meetsItself(row.nodes));
            EXPECT_FALSE(meetsItself(nodes));
            EXPECT_LE(farthestMove(row.nodes, nodes), HairlineLoops::kHairlineLoop.width);
            EXPECT_EQ(nodes[row.tip], row.nodes[row.tip]);
        } else {
            EXPECT_EQ(nodes, row.nodes);
        }
    }
}

// The outline meets itself in several places in some rows, and which of them the search finds
// first is not promised: a loop is judged by what it covers, so each place gives the same verdict,
// and a row parted from any of them ends just as parted.
TEST(HairlineLoops, WhicheverMeetingIsFoundFirstTheVerdictIsTheSame) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.what);
        for (const Meeting& m : meetingsOf(row.nodes)) {
            SCOPED_TRACE("segments " + std::to_string(m.first) + " and " +
                         std::to_string(m.second));
            std::vector<Point> nodes = row.nodes;
            const LoopParting::Limits limits{HairlineLoops::kPartingGap,
                                             HairlineLoops::kHairlineLoop.width, row.nodes};
            const bool parted =
                isHairline(HairlineLoops::LoopSize(nodes, m.first, m.second, m.point)) &&
                LoopParting::Part(nodes, m.first, m.second, m.point, limits);
            HairlineLoops::Remove(nodes);
            EXPECT_EQ(parted && !meetsItself(nodes), row.parted);
            EXPECT_LE(farthestMove(row.nodes, nodes), HairlineLoops::kHairlineLoop.width);
        }
    }
}

// The loop's size, against the areas and perimeters worked out by hand.
TEST(HairlineLoops, MeasuresTheLoopBetweenTwoSegmentsByTheAreaItCovers) {
    // Segments 1 and 4 cross at (5, 10); the loop is the triangle (5, 10), (6, 10), (6, 9):
    // 0.5 mm2 over a perimeter of 2 + sqrt(2) mm.
    const std::vector<Point> triangle = {{0, 10}, {5, 10}, {6, 10}, {6, 9}, {4, 11}, {0, 0}};
    const HairlineLoops::Bound size = HairlineLoops::LoopSize(triangle, 1, 3, {5, 10});
    EXPECT_DOUBLE_EQ(size.area, 0.5);
    EXPECT_DOUBLE_EQ(size.width, 1.0 / (2 + std::sqrt(2.0)));

    // The figure eight closes where segments 2 and 6 cross; its lobes cover 16 mm2 each and net to
    // nothing. Its perimeter: the two runs to the closing point, the two diagonals across the
    // lobes and the right lobe's side of 8 mm.
    const std::vector<Point> eight = figureEight(16);
    const HairlineLoops::Bound lobes = HairlineLoops::LoopSize(eight, 2, 6, {80.0 / 3, 47});
    EXPECT_NEAR(lobes.area, 32, 1e-9);
    const double slant = std::hypot(7.0 / 3, 3);  // from the closing point to either node beside it
    const double perimeter = 2 * slant + 2 * std::hypot(7, 7) + 8;
    EXPECT_NEAR(lobes.width, 64 / perimeter, 1e-12);
}

struct AreaRow {
    const char* what;
    std::vector<Point> ring;
    double net;
    double covered;
};

TEST(LoopArea, CountsEveryLobeOfARing) {
    const std::vector<AreaRow> rows = {
        {"a unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"a bow tie: two triangles of 1 mm2 turning opposite ways",
         {{0, 0}, {2, 2}, {2, 0}, {0, 2}},
         0,
         2},
        {"two squares sharing a corner, turning the same way",
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},
         2,
         2},
        {"a square with a spike of no width",
         {{0, 0}, {1, 0}, {3, 0}, {1, 0}, {1, 1}, {0, 1}},
         1,
         1},
        {"a square whose side runs back along itself",
         {{0, 0}, {2, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}},
         2,
         2},
        {"a spike alone", {{0, 0}, {4, 0}}, 0, 0},
    };
    for (const AreaRow& row : rows) {
        EXPECT_NEAR(LoopArea::Net(row.ring), row.net, 1e-12) << row.what;
        EXPECT_NEAR(LoopArea::Covered(row.ring), row.covered, 1e-12) << row.what;
    }
}

}  // namespace
