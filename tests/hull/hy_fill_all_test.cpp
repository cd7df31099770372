/*
 * Checks Hy::FillAll as a whole on the built-in design. Every hull table gets one entry per
 * station, and the Pyl polylines built from those tables get fixed node counts. A failing deck
 * step leaves the later steps running, Reset returns everything to the empty start, and a repeated
 * fill reproduces its tables. The file also pins Hy::StoreHundredths, the rule that turns
 * millimetre values into table entries.
 */
#include <cmath>
#include <limits>

#include "hy_fixture_test.h"

namespace {

using FillAllTest = HullTest;

TEST_F(FillAllTest, StorageRuleRoundsHalvesAwayFromZero) {
    // Values are multiplied by 100 and rounded with halves away from zero: 0.125 becomes 12.5 and
    // then 13, and −216.506 becomes −21650.6 and then −21651. NaN, infinity and values whose
    // product leaves the integer range store 0.
    const std::pair<double, int64_t> cases[] = {
        {265, 26500},
        {133.282, 13328},
        {-216.506, -21651},
        {3.216, 322},
        {0.125, 13},
        {-0.125, -13},
        {-2.5, -250},
        {0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e300, 0},
    };
    for (auto [value, expected] : cases) {
        EXPECT_EQ(Hy::StoreHundredths(value), expected) << value;
    }
}

TEST_F(FillAllTest, EverythingIsEmptyBeforeTheFill) {
    for (const auto* table :
         {&Hy::htDP, &Hy::htHP, &Hy::smB, &Hy::smS, &Hy::waL, &Hy::uwA, &Hy::uwHalfSlab}) {
        EXPECT_TRUE(table->empty());
    }
    EXPECT_TRUE(Hy::angChange.empty());
    EXPECT_EQ(Hy::maxUnderwaterCrossX_Area, 0);
    EXPECT_EQ(Hy::slabVolume, 0);
}

TEST_F(FillAllTest, BuiltInDesign) {
    // The polylines are created before the fill and updated from the tables after it.
    Pyl::Initialize();
    Hy::FillAll();
    Pyl::UpdateAncillaryDataAllPolylines();
    for (const auto* table :
         {&Hy::htDP, &Hy::htHP, &Hy::smB, &Hy::smS, &Hy::waL, &Hy::uwA, &Hy::uwHalfSlab}) {
        EXPECT_EQ(table->size(), 5001u);
    }
    // The angular-change table holds 499 entries for the 5000 mm hull.
    EXPECT_EQ(Hy::angChange.size(), 499u);
    EXPECT_GT(Hy::slabVolume, 0);
    EXPECT_EQ(Hy::maxUnderwaterCrossX_Area, Hy::uwA[3200]);
    EXPECT_EQ(Hy::htDP[60], 43000);
    EXPECT_EQ(Hy::htHP[2000], -9800);
    EXPECT_EQ(Hy::smB[3200], 29000);
    EXPECT_EQ(Hy::waL[3000], 26500);

    EXPECT_EQ(Pyl::deckProfile->nodeCount(), 113);
    EXPECT_EQ(Pyl::hullProfile->nodeCount(), 48);  // 0..640, flat keel, 4760..4980, stern
    EXPECT_EQ(Pyl::seamBird->nodeCount(), 251);
    EXPECT_EQ(Pyl::seamBirdMirror->nodeCount(), 251);
    EXPECT_EQ(Pyl::seamSide->nodeCount(), 51);
    EXPECT_EQ(Pyl::waterline->nodeCount(), 49);  // 229..4929 and 4966
    EXPECT_EQ(Pyl::waterlineMirror->nodeCount(), 49);
    const Point top = Pyl::deckProfile->nodes()[Pyl::deckProfile->maxY_Index];
    EXPECT_GE(top.Y, 430.0);
    EXPECT_GT(Pyl::deckProfile->lenPolyline, 5000.0);

    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(FillAllTest, FailedDeckStepLetsTheLaterStepsRun) {
    Pyl::Initialize();
    // An odd count of numbers makes GetDeckCatmull fail.
    Set("DeckPts", "60,430,1740");
    Hy::FillAll();
    EXPECT_TRUE(Hy::htDP.empty());
    EXPECT_EQ(Pyl::deckProfile->nodeCount(), 0);
    EXPECT_EQ(Hy::smB.size(), 5001u);
    EXPECT_EQ(Hy::smS.size(), 5001u);
    EXPECT_EQ(Hy::waL.size(), 5001u);
    EXPECT_EQ(Pyl::seamBird->nodeCount(), 251);
    EXPECT_EQ(Pyl::waterline->nodeCount(), 49);
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.GetDeckCatmull"), 1);
    // The empty deck table makes the later AngularChange step log its own exception, and the fill
    // goes on.
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.AngularChange"), 1);
}

TEST_F(FillAllTest, ResetReturnsToTheStartState) {
    Pyl::Initialize();
    Hy::FillAll();
    Hy::Reset();
    Pyl::Reset();
    EXPECT_TRUE(Hy::htHP.empty());
    EXPECT_TRUE(Hy::uwA.empty());
    EXPECT_TRUE(Hy::angChange.empty());
    EXPECT_EQ(Hy::slabVolume, 0);
    EXPECT_EQ(Hy::maxUnderwaterCrossX_Area, 0);
    // Pyl::Reset drops the polylines themselves, leaving null pointers.
    EXPECT_EQ(Pyl::waterline, nullptr);
}

TEST_F(FillAllTest, SecondFillGivesTheSameTables) {
    Pyl::Initialize();
    Hy::FillAll();
    const auto uwA = Hy::uwA;
    const auto htDP = Hy::htDP;
    // The second fill starts from the first fill's tables, so equal results show that no step
    // depends on what was already stored.
    Hy::FillAll();
    EXPECT_EQ(Hy::uwA, uwA);
    EXPECT_EQ(Hy::htDP, htDP);
}

}  // namespace
