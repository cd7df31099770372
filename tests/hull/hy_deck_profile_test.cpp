/*
 * Checks how the deck profile is built. Hy::GetDeckCatmull turns the design's bow and stern seam
 * heights and its "DeckPts" list into Catmull control points, CatmullMultiSegment samples the
 * curve through them, and Hy::FillDeckProfile stores the result in Hy::htDP in hundredths of a
 * millimetre, one entry per station. Failing input shows up in one of two ways: a message box from
 * the curve code, or an error report naming GetDeckCatmull. In every failing case the table keeps
 * its previous contents.
 */
#include "hull/spline/Catmull.h"
#include "hy_fixture_test.h"

namespace {

using DeckProfileTest = HullTest;

TEST_F(DeckProfileTest, ControlPointsOfTheBuiltInDesign) {
    // The seed point is not in the result, so GetDeckCatmull replaces the vector's contents rather
    // than appending to them.
    std::vector<Point> controlPoints{{1, 1}};
    Hy::GetDeckCatmull(controlPoints);
    // Six deck points lie between the bow point at 0 and the stern point at 5000, with one extra
    // point beyond each end, at -10 and 5010.
    EXPECT_EQ(controlPoints, (std::vector<Point>{{-10, 280},
                                                 {0, 330},
                                                 {60, 430},
                                                 {1740, 360},
                                                 {2345, 310},
                                                 {2800, 270},
                                                 {3040, 340},
                                                 {4980, 200},
                                                 {5000, 180},
                                                 {5010, 130}}));
    std::vector<Point> curve;
    // Ten control points give seven segments here. At 100 samples each, with the point shared by
    // neighbouring segments kept once, that is 7 × 100 − 6 = 694.
    Catmull().CatmullMultiSegment(controlPoints, 5, curve, 100);
    EXPECT_EQ(curve.size(), 694u);
}

TEST_F(DeckProfileTest, TablePassesThroughEveryDeckPoint) {
    Hy::FillDeckProfile();
    ASSERT_EQ(Hy::htDP.size(), 5001u);
    const std::pair<int64_t, int64_t> expected[] = {{0, 33000},    {60, 43000},   {1740, 36000},
                                                    {2345, 31000}, {2800, 27000}, {3040, 34000},
                                                    {4980, 20000}, {5000, 18000}};
    for (auto [station, value] : expected) {
        EXPECT_EQ(Hy::htDP[station], value) << "station " << station;
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(DeckProfileTest, OneDeckPointMakesTwoSegments) {
    Set("DeckPts", "2500,400");
    std::vector<Point> controlPoints;
    Hy::GetDeckCatmull(controlPoints);
    ASSERT_EQ(controlPoints.size(), 5u);
    std::vector<Point> curve;
    Catmull().CatmullMultiSegment(controlPoints, 5, curve, 100);
    // Five control points give two segments, so 2 × 100 − 1 = 199 samples.
    EXPECT_EQ(curve.size(), 199u);
    Hy::FillDeckProfile();
    EXPECT_EQ(Hy::htDP[2500], 40000);
}

TEST_F(DeckProfileTest, FractionalBowHeightRoundsOnlyTheEndEntry) {
    Set("SeamHtBow", 330.4);
    std::vector<Point> controlPoints;
    Hy::GetDeckCatmull(controlPoints);
    // The point before the bow stays where it was, and only the bow point takes the fractional
    // height.
    EXPECT_EQ(controlPoints[0], (Point{-10, 280}));
    EXPECT_EQ(controlPoints[1], (Point{0, 330.4}));
    Hy::FillDeckProfile();
    // The bow entry holds 33000 rather than 33040, while the next station follows the unrounded
    // curve.
    EXPECT_EQ(Hy::htDP[0], 33000);
    EXPECT_GT(Hy::htDP[1], 33040);  // the curve rises from 330.4 toward 430
}

TEST_F(DeckProfileTest, UnusableDeckPointsLeaveTheTableAsItWas) {
    struct Case {
        const char* deckPts;
        const char* message;      // a message box, or empty
        const char* errorReport;  // part of the error report, or empty
    };
    const Case cases[] = {
        {"60,430,1740", "", "odd count of numbers (3)"},
        {"60,abc", "", "\"abc\", which is not a whole number"},
        {"60,430,40,360",
         "CatmullMultiSegment passed values not in order along the x axis: x0 > x1", ""},
        {"-20,430", "CatmullMultiSegment passed values not in order along the x axis: x0 > x1", ""},
        {"0,330,60,430",
         "CatmullMultiSegment passed two consecutive control points at the same place (control "
         "points 1 and 2).",
         ""},
    };
    for (const Case& c : cases) {
        svc().messages.clear();
        svc().errorReports.clear();
        Set("DeckPts", c.deckPts);
        // A recognisable table shows whether the failed fill touched htDP.
        Hy::htDP = {5, 6, 7};
        Hy::FillDeckProfile();
        EXPECT_EQ(Hy::htDP, (std::vector<int64_t>{5, 6, 7})) << c.deckPts;
        if (*c.message) {
            EXPECT_EQ(svc().messages, std::vector<std::string>{c.message}) << c.deckPts;
        } else {
            EXPECT_TRUE(svc().messages.empty()) << c.deckPts;
        }
        if (*c.errorReport) {
            ASSERT_EQ(svc().errorReports.size(), 1u) << c.deckPts;
            EXPECT_NE(svc().errorReports[0].find(c.errorReport), std::string::npos)
                << svc().errorReports[0];
            EXPECT_NE(svc().errorReports[0].find("Hy.GetDeckCatmull"), std::string::npos);
        } else {
            EXPECT_TRUE(svc().errorReports.empty()) << c.deckPts;
        }
    }
}

TEST_F(DeckProfileTest, MissingDesignValueLeavesTheControlPointsAlone) {
    Erase("SeamHtStern");
    std::vector<Point> controlPoints{{1, 2}};
    Hy::GetDeckCatmull(controlPoints);
    // A missing seam height stops GetDeckCatmull before it writes anything, so the old points stay
    // and one error report is made.
    EXPECT_EQ(controlPoints, (std::vector<Point>{{1, 2}}));
    EXPECT_EQ(svc().errorReports.size(), 1u);
}

TEST_F(DeckProfileTest, EmptyDeckPointsMakeOneSegmentFromBowToStern) {
    Set("DeckPts", "");
    // With no deck points, the control points are the bow and the stern with their outer points,
    // which makes a single segment.
    Hy::FillDeckProfile();
    ASSERT_EQ(Hy::htDP.size(), 5001u);
    EXPECT_EQ(Hy::htDP[0], 33000);
    EXPECT_EQ(Hy::htDP[5000], 18000);
}

}  // namespace
