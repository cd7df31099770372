/*
 * Tests the lifetime of the XSM segment and polyline holders: InitializeBezPolyData creates only
 * holders that are null, keeping existing objects and their contents, Reset drops them all and
 * zeroes iPositionMostRecent, and each side builder writes only the holders of its own side type.
 */
#include "xsm_fixture_test.h"

namespace {

using XsmStateTest = XsmTest;

// A second InitializeBezPolyData must keep the same objects, so edits made in between (an end
// point, one deck node) survive it, while the polyline holders start with zero nodes.
TEST_F(XsmStateTest, HoldersStartEmptyAndAreCreatedOnce) {
    EXPECT_EQ(XSM::sideHollowUp, nullptr);
    EXPECT_EQ(XSM::polyDeckSideUW, nullptr);
    XSM::InitializeBezPolyData();
    const auto hollow = XSM::sideHollowUp;
    const auto deck = XSM::polyDeck;
    ASSERT_NE(hollow, nullptr);
    ASSERT_NE(deck, nullptr);
    hollow->endPt1 = {7, 8};
    deck->AddOnePoint({1, 2});

    XSM::InitializeBezPolyData();

    EXPECT_EQ(XSM::sideHollowUp, hollow);
    EXPECT_EQ(XSM::polyDeck, deck);
    EXPECT_EQ(XSM::sideHollowUp->endPt1, (Point{7, 8}));
    EXPECT_EQ(XSM::polyDeck->nodeCount(), 1);
    for (const auto* holder :
         {&XSM::sideHollowDown, &XSM::sideStraightSuperior, &XSM::sideStraightInferior,
          &XSM::sideBezier, &XSM::sideSponsonUp, &XSM::sideSponsonDown}) {
        EXPECT_NE(*holder, nullptr);
    }
    for (const auto* holder : {&XSM::polySide, &XSM::polyUW, &XSM::polyDeckSideUW}) {
        ASSERT_NE(*holder, nullptr);
        EXPECT_EQ((*holder)->nodeCount(), 0);
    }
}

// Only the holder that was reset is created again; polySide keeps its object.
TEST_F(XsmStateTest, ClearedUnderwaterHolderIsCreatedAgain) {
    XSM::InitializeBezPolyData();
    const auto side = XSM::polySide;
    XSM::polyUW.reset();
    XSM::InitializeBezPolyData();
    EXPECT_NE(XSM::polyUW, nullptr);
    EXPECT_EQ(XSM::polySide, side);
}

// A default BezData has all four points at the origin.
TEST_F(XsmStateTest, NewSegmentHasFourPointsAtOrigin) {
    const BezData segment;
    for (const Point& p :
         {segment.endPt1, segment.endPt2, segment.controlPt1, segment.controlPt2}) {
        EXPECT_EQ(p, (Point{0, 0}));
    }
}

// Reset sets iPositionMostRecent back to 0 even after it was set to 12.
TEST_F(XsmStateTest, ResetDropsEveryHolder) {
    XSM::InitializeBezPolyData();
    XSM::iPositionMostRecent = 12;
    XSM::Reset();
    EXPECT_EQ(XSM::sideBezier, nullptr);
    EXPECT_EQ(XSM::polyUW, nullptr);
    EXPECT_EQ(XSM::iPositionMostRecent, 0);
}

// Building the straight side at station 2000 leaves the Bezier side of station 1000 unchanged,
// point for point.
TEST_F(XsmStateTest, OtherSideTypeLeavesBezierSegmentAlone) {
    SetStation(1000, {300, 150, 250, -100, 300});
    SetStation(2000, {280, 140, 240, -90, 290});
    Solved(1000, 6, 0.2);
    Solved(2000, 6, 0.1);
    XSM::CalcSideBezier(1000);
    const BezData first = *XSM::sideBezier;
    XSM::CalcSideStraight(2000);
    EXPECT_EQ(XSM::sideBezier->endPt1, first.endPt1);
    EXPECT_EQ(XSM::sideBezier->endPt2, first.endPt2);
    EXPECT_EQ(XSM::sideBezier->controlPt1, first.controlPt1);
    EXPECT_EQ(XSM::sideBezier->controlPt2, first.controlPt2);
    EXPECT_EQ(XSM::sideStraightSuperior->endPt1, (Point{280, 140}));
}

}  // namespace
