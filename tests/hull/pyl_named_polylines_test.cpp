/*
 * Tests of the named polylines in Pyl. Initialize creates the seven polylines empty and Reset
 * nulls them. MirrorY copies a source's nodes into its mirror with Y negated, and
 * UpdateAncillaryDataAllPolylines fills in the derived lengths and extreme indexes. The fixture
 * initializes before each test, and All lists the seven shared pointers so a test can check each
 * of them.
 */
#include "hy_fixture_test.h"

namespace {

class PylTest : public HullTest {
  protected:
    void SetUp() override {
        HullTest::SetUp();
        Pyl::Initialize();
    }

    static std::vector<std::shared_ptr<PolylineG>*> All() {
        return {&Pyl::deckProfile, &Pyl::hullProfile, &Pyl::seamBird,       &Pyl::seamBirdMirror,
                &Pyl::seamSide,    &Pyl::waterline,   &Pyl::waterlineMirror};
    }
};

TEST_F(PylTest, InitializeMakesSevenEmptyPolylines) {
    Pyl::Reset();
    for (auto* polyline : All()) {
        EXPECT_EQ(*polyline, nullptr);
    }
    Pyl::Initialize();
    for (auto* polyline : All()) {
        ASSERT_NE(*polyline, nullptr);
        EXPECT_EQ((*polyline)->nodeCount(), 0);
    }
    const auto before = Pyl::deckProfile;
    Pyl::Initialize();
    // A second Initialize replaces each polyline with a new object instead of emptying the old
    // one.
    EXPECT_NE(Pyl::deckProfile, before);
}

TEST_F(PylTest, MirrorNegatesEveryNodeIntoNodesOfItsOwn) {
    *Pyl::waterline->apNuck = {{229, 4}, {329, 46.87}, {4966, 4}};
    // Each node's Y is negated while its X is kept.
    Pyl::MirrorY(Pyl::Symmetric::waterline);
    const std::vector<Point> mirrored{{229, -4}, {329, -46.87}, {4966, -4}};
    EXPECT_EQ(Pyl::waterlineMirror->nodes(), mirrored);
    Pyl::MirrorY(Pyl::Symmetric::waterline);
    EXPECT_EQ(Pyl::waterlineMirror->nodes(), mirrored);  // emptied first, never appended to

    // Changing the source after mirroring leaves the mirror unchanged, since the two hold separate
    // node storage.
    Pyl::waterline->nodes()[1].Y = 99;
    EXPECT_EQ(Pyl::waterlineMirror->nodes(), mirrored);
    EXPECT_NE(Pyl::waterline->apNuck, Pyl::waterlineMirror->apNuck);
}

TEST_F(PylTest, MirrorOfAnEmptySourceIsEmpty) {
    *Pyl::seamBirdMirror->apNuck = {{1, 1}, {2, 2}};
    // The mirror's old nodes are dropped even though the source has none.
    Pyl::MirrorY(Pyl::Symmetric::seamBird);
    EXPECT_EQ(Pyl::seamBirdMirror->nodeCount(), 0);
}

TEST_F(PylTest, UnknownMirrorChangesNothing) {
    *Pyl::seamBird->apNuck = {{0, 1}};
    *Pyl::waterline->apNuck = {{0, 2}};
    // Only waterline and seamBird are named mirrors; a value of 2 is ignored without an error
    // report.
    Pyl::MirrorY(static_cast<Pyl::Symmetric>(2));
    EXPECT_EQ(Pyl::seamBirdMirror->nodeCount(), 0);
    EXPECT_EQ(Pyl::waterlineMirror->nodeCount(), 0);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PylTest, DerivedDataWaitsForTheRefresh) {
    *Pyl::seamBird->apNuck = {{0, 0}, {30, 40}, {60, 0}};
    Pyl::MirrorY(Pyl::Symmetric::seamBird);
    // MirrorY sets nodes only, so the mirror's length, segments and indexes keep their empty
    // values.
    EXPECT_EQ(Pyl::seamBirdMirror->lenPolyline, 0.0);
    EXPECT_TRUE(Pyl::seamBirdMirror->lenSeg.empty());
    EXPECT_EQ(Pyl::seamBirdMirror->minY_Index, 0);

    Pyl::UpdateAncillaryDataAllPolylines();
    // Two 30-40-50 segments give a length of 100, and the mirrored apex at -40 is the lowest node,
    // index 1.
    EXPECT_DOUBLE_EQ(Pyl::seamBirdMirror->lenPolyline, 100.0);
    EXPECT_EQ(Pyl::seamBirdMirror->minY_Index, 1);
    EXPECT_EQ(Pyl::seamBird->maxY_Index, 1);
}

TEST_F(PylTest, MirrorBeforeInitializeIsReported) {
    Pyl::Reset();
    // Without Initialize there is no mirror to fill, so one exception is logged.
    Pyl::MirrorY(Pyl::Symmetric::waterline);
    EXPECT_EQ(Count(svc().logLines, "Exception - Pyl.MirrorY"), 1);
}

}  // namespace
