// Whether a right-half section holds together: the check the design's dry run makes where hull
// curves cross, and the tests of every output make on every section they build.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "section/SectionShape.h"

namespace {

struct Row {
    const char* what;
    std::vector<Point> nodes;
    std::optional<std::string> problem;
};

TEST(SectionShape, NamesWhatKeepsASectionFromBeingCut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Row> rows = {
        {"deck, seam, waterline, keel", {{0, 10}, {5, 9}, {6, 0}, {0, -5}}, std::nullopt},
        {"a hull end: one node", {{0, 330}}, std::nullopt},
        {"a hull end: every part on the stem's point",
         {{0, 330}, {0, 330}, {0, 330}},
         std::nullopt},
        {"a dished deck rising to the seam", {{0, 8}, {5, 10}, {6, 0}, {0, -5}}, std::nullopt},
        {"a node on the outline's own segment pinches it",
         {{0, 10}, {6, 10}, {6, 4}, {3, 10}, {0, 0}},
         "the outline touches itself near 10 mm"},
        {"two nodes on one point pinch it",
         {{0, 10}, {6, 10}, {6, 4}, {3, 7}, {6, 10}, {5, 0}, {0, 0}},
         "the outline touches itself near 4 mm"},
        {"a sliver of no width: the side runs down and back up along one line",
         {{0, 10}, {5, 9}, {6, 0}, {5.5, 4.5}, {7, 0}, {0, -5}},
         "the outline doubles back along itself near 0 mm"},
        {"a spike of no width doubling back onto its own segment",
         {{0, 10}, {5, 9}, {6, 4}, {6, 0}, {6, 2}, {4, 0}, {0, -5}},
         "the outline doubles back along itself near 0 mm"},
        {"repeated nodes are no pinch",
         {{0, 10}, {5, 9}, {5, 9}, {6, 0}, {6, 0}, {0, -5}},
         std::nullopt},
        {"a straight run of several nodes is no sliver",
         {{0, 10}, {5, 10}, {5, 5}, {5, 0}, {0, -5}},
         std::nullopt},
        {"a keel off the centre line",
         {{0, 10}, {5, 9}, {6, 0}, {2, -5}},
         "the outline ends 2 mm off the centre line at the keel"},
        {"a deck off the centre line",
         {{1.5, 10}, {5, 9}, {6, 0}, {0, -5}},
         "the outline starts 1.5 mm off the centre line at the deck"},
        {"a hair left of the centre line from rounding",
         {{0, 10}, {5, 9}, {-1e-9, 0}, {0, -5}},
         std::nullopt},
        {"a point that is not a number",
         {{0, 10}, {nan, 9}, {6, 0}, {0, -5}},
         "a point of the outline is not a number"},
        {"a side that swings past the centre line",
         {{0, 10}, {5, 9}, {-0.5, 3}, {0, -5}},
         "the outline passes the centre line at 3 mm"},
        {"a keel above the deck",
         {{0, 10}, {5, 9}, {4, 12}, {0, 12}},
         "the keel (12 mm) is not below the deck (10 mm)"},
        {"a keel level with the deck",
         {{0, 10}, {5, 9}, {4, 10}, {0, 10}},
         "the keel (10 mm) is not below the deck (10 mm)"},
        {"a side that folds back across the deck",
         {{0, 10}, {6, 10}, {6, 4}, {2, 11}, {0, 0}},
         "the outline crosses itself near 10 mm"},
        {"a fold at the seam: the deck arrives from below, the side leaves inside it",
         {{0, 187.3},
          {63.42, 231.05},
          {64.0, 233.78},
          {64.42, 236.53},
          {64.67, 239.3},
          {64.75, 242.07},
          {64.64, 238.29},
          {64.3, 233.68},
          {0, -20}},
         "the outline crosses itself near 239.3 mm"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SectionShape::Problem(row.nodes), row.problem) << row.what;
    }
}

// The segments are taken from the lowest up and tested only against those that overlap them in
// height: a crossing between the first and the last segment of a long outline is still found.
TEST(SectionShape, FindsACrossingFarApartAlongALongOutline) {
    std::vector<Point> nodes;
    for (int i = 0; i <= 400; ++i) {
        nodes.push_back({0.1 * i, 100.0 - 0.25 * i});  // a long side from the deck down
    }
    // Out along the waterline, up beside the side and back in above it, across the deck's first
    // segment, then down the centre line.
    for (const Point& p : {Point{41, 0}, Point{41, 99.9}, Point{0.02, 99.9}, Point{0, -50}}) {
        nodes.push_back(p);
    }
    EXPECT_EQ(SectionShape::Problem(nodes), "the outline crosses itself near 99.75 mm");
}

}  // namespace
