/*
 * Checks how ReduceNodeNum thins a pixel polyline to exactly the node count asked for, and how the
 * older reduceNodeNumNoUse behaves. Each node carries its old index in X, so a thinned array reads
 * back as the list of kept indices. ReduceNodeNum puts the kept nodes in a new array and leaves
 * the old one whole. It refuses counts below three through an error report and touches neither the
 * derived data nor the shape group.
 */
#include <limits>

#include "platform/core/shapes/Group2D.h"
#include "polyline/PolylinePixTestSupport.h"

// Thinning a pixel polyline at near-equal steps of node index.

namespace {

// Nodes whose X is their index, so a thinned list shows which old nodes it kept.
std::vector<Point> indexed(int count) {
    std::vector<Point> v;
    for (int i = 0; i < count; ++i) {
        v.push_back({double(i), double(i * i)});
    }
    return v;
}

// Reads each node's X back as the index it had in the array built by indexed.
std::vector<int> keptIndices(const std::vector<Point>& v) {
    std::vector<int> kept;
    for (const Point& p : v) {
        kept.push_back(static_cast<int>(p.X));
    }
    return kept;
}

}  // namespace

TEST_F(PixTest, ReduceNodeNumKeepsExactlyTheCountAsked) {
    struct Case {
        int count;
        int64_t target;
        std::vector<int> kept;  // empty: the nodes stay as they are
    };
    // Nothing changes with fewer than 8 nodes, or when fewer than four nodes would go (12 to 9
    // drops only three). In every thinned case the last three nodes stay, and as the target rises
    // from 3 to 7, nodes 0, 1, 2 and then 4 join them.
    const std::vector<Case> cases = {
        {7, 5, {}},   // fewer than 8 nodes
        {12, 9, {}},  // at least four nodes must go
        {12, 8, {0, 1, 2, 4, 8, 9, 10, 11}},
        {20, 10, {0, 1, 2, 4, 7, 11, 16, 17, 18, 19}},
        {11, 7, {0, 1, 2, 4, 8, 9, 10}},
        {20, 7, {0, 1, 2, 4, 17, 18, 19}},
        {20, 6, {0, 1, 2, 17, 18, 19}},
        {20, 5, {0, 1, 17, 18, 19}},
        {20, 4, {0, 17, 18, 19}},
        {20, 3, {17, 18, 19}},
        {20, 16, {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " nodes to " << c.target);
        PolylinePix p = pix(indexed(c.count));
        const auto before = p.apNuck;
        p.ReduceNodeNum(c.target);
        if (c.kept.empty()) {
            EXPECT_EQ(p.apNuck, before);
            EXPECT_EQ(p.apNuck->size(), static_cast<std::size_t>(c.count));
        } else {
            EXPECT_EQ(keptIndices(*p.apNuck), c.kept);
            EXPECT_EQ(static_cast<int64_t>(p.apNuck->size()), c.target);
            EXPECT_NE(p.apNuck, before) << "a new array";
            EXPECT_EQ(before->size(), static_cast<std::size_t>(c.count))
                << "holders of the old array keep every old node";
        }
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PixTest, ReduceNodeNumRefusesCountsBelowThree) {
    // Every count below three, down to the lowest int64_t, is refused with the count echoed in the
    // message and the nodes left in place.
    for (int64_t target :
         {int64_t{2}, int64_t{1}, int64_t{0}, int64_t{-5}, std::numeric_limits<int64_t>::min()}) {
        PolylinePix p = pix(indexed(20));
        const auto before = p.apNuck;
        p.ReduceNodeNum(target);
        EXPECT_EQ(p.apNuck, before);
        EXPECT_EQ(p.apNuck->size(), 20u);
        ASSERT_EQ(svc().errorReports.size(), 1u) << target;
        EXPECT_NE(svc().errorReports[0].find("InvalidArgumentException"), std::string::npos);
        EXPECT_NE(
            svc().errorReports[0].find("cannot thin to a count of " + std::to_string(target) + "."),
            std::string::npos);
        EXPECT_TRUE(reportedPixFailure("ReduceNodeNum"));
        // Clears this round's notices so the next one again sees exactly one report.
        clearNotices();
    }
}

// ReduceNodeNum only swaps the node array; lenSeg, maxX_Index and the group still describe the 20
// old nodes until CalcAncillaryData and G2D_Fill run again.
TEST_F(PixTest, ReduceNodeNumLeavesTheDerivedDataAndShapesStale) {
    PolylinePix p = pix(indexed(20));
    p.CalcAncillaryData();
    p.G2D_Fill(Colors::Black, 1);
    p.ReduceNodeNum(10);
    EXPECT_EQ(p.lenSeg.size(), 19u);
    EXPECT_EQ(p.maxX_Index, 19);
    EXPECT_EQ(p.g2D_Nuck->Count(), 19);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// The deprecated form is const and returns its result. Unlike ReduceNodeNum it refuses no count: 1
// and -5 give the same six nodes as 6.
TEST_F(PixTest, TheOlderThinningBehavesAsItAlwaysDid) {
    struct Case {
        int count;
        int64_t target;
        std::vector<int> kept;  // empty: the polyline's own array
    };
    const std::vector<Case> cases = {
        {7, 5, {}},
        {12, 9, {}},
        {12, 8, {0, 1, 2, 6, 9, 10, 11}},  // the last pick lands on n - 2 and is left out
        {20, 9, {0, 1, 2, 8, 12, 17, 18, 19}},
        {20, 6, {0, 1, 2, 17, 18, 19}},
        {20, 1, {0, 1, 2, 17, 18, 19}},
        {20, -5, {0, 1, 2, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " nodes to " << c.target);
        const PolylinePix p = pix(indexed(c.count));
        // Either the polyline's own array, when nothing is thinned, or a new one; the source array
        // keeps all its nodes either way.
        const auto result = p.reduceNodeNumNoUse(c.target);
        ASSERT_NE(result, nullptr);
        if (c.kept.empty()) {
            EXPECT_EQ(result, p.apNuck);
        } else {
            EXPECT_NE(result, p.apNuck);
            EXPECT_EQ(keptIndices(*result), c.kept);
        }
        EXPECT_EQ(p.apNuck->size(), static_cast<std::size_t>(c.count));
    }
}

#pragma GCC diagnostic pop
