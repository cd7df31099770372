/*
 * Exercises the station slot cache of SectionBuilder and the sections CreateRtPoly builds.
 * Stations are held within the hull. Outside the underwater span the bottom strip stands in for
 * the underwater part. Points where two parts join appear once. A filled slot is built only once,
 * and a failed build leaves its slot empty. SetUp gives every test a fresh set of slots. The XSM
 * part holders are read after a build to see which parts it used. Diagnostics start off, and tests
 * that turn them on count deck report lines and desktop files.
 */
#include <string>
#include <vector>

#include "section_fixture_test.h"

namespace {

class SectionCacheTest : public SectionTest {
  protected:
    void SetUp() override {
        SectionTest::SetUp();
        // CreateSlots(kLength) gives kLength + 1 slots, for stations 0 through 5000, as
        // IndexOutsideTheCacheIsReported checks.
        builder.CreateSlots(kLength);
    }

    std::vector<Point> Section(int64_t station) {
        std::optional<PolylineG> section = builder.CreateRtPoly(station);
        // A failed build gives an empty vector, so two failed builds compare equal; tests that
        // need a section assert its size first.
        return section ? section->nodes() : std::vector<Point>{};
    }

    // Deck reports land in the desktop folder when diagnostics are on, so this counts them.
    std::size_t DeskFiles() { return listFolder(desktop()).size(); }

    SectionBuilder builder;
};

const std::string kDeckReportLine = "2025 § 03/09/25 0355 ¢  START : polyDeck Properties";
const std::string kUnsolvedLog = "debug 2025 § 02/02/25 0030 ¢ ";

TEST_F(SectionCacheTest, StationIsHeldWithinTheHull) {
    // Below 0 gives the section at 0 and past kLength gives the one at kLength; the third check
    // stops both passing merely because every station gives the same section.
    EXPECT_EQ(Section(-5), Section(0));
    EXPECT_EQ(Section(kLength + 10), Section(kLength));
    EXPECT_NE(Section(0), Section(kLength));
}

TEST_F(SectionCacheTest, BottomStripAtAndOutsideTheEndsOfTheUnderwaterSpan) {
    // Both ends of the span and one station beyond each; at all four the underwater part is only
    // the strip from X 4 to the centre line at the htHP height.
    for (int64_t p : {kEnter - 1, kEnter, kLeave, kLeave + 1}) {
        const double h = Hull(Hy::htHP, p);
        const std::vector<Point> nodes = Section(p);
        SCOPED_TRACE(p);
        // polyUW holds the underwater part of the last build, here the two-node strip.
        EXPECT_EQ(XSM::polyUW->nodes(), (std::vector<Point>{{4, h}, {0, h}}));
        ASSERT_GE(nodes.size(), 2u);
        EXPECT_EQ(nodes.back(), (Point{0, h}));
    }
    // Before "Enter" the side ends on the strip's first node, so the section ends with both.
    const std::vector<Point> before = Section(kEnter - 1);
    const double h = Hull(Hy::htHP, kEnter - 1);
    // The second-last node is the strip's first node (X 4), because the side ends on it and the
    // join is kept once.
    EXPECT_NEAR(before[before.size() - 2].X, 4, 1e-9);
    EXPECT_NEAR(before[before.size() - 2].Y, h, 1e-9);
    // The strip is used without the station being logged as unsolved.
    EXPECT_EQ(Count(svc().logLines, kUnsolvedLog), 0);
}

TEST_F(SectionCacheTest, UnderwaterPartFromTheSolverInsideTheSpan) {
    const int64_t p = kEnter + 1;
    const std::vector<Point> nodes = Section(p);
    const std::vector<Point>& underwater = XSM::polyUW->nodes();
    ASSERT_GT(underwater.size(), 2u);
    // Next to "Enter" the waterline is narrower than the solver's least half-breadth of 6 mm,
    // where the solved section and so the side end.
    ASSERT_LT(Hull(Hy::waL, p), 6.0);
    EXPECT_NEAR(underwater.front().X, 6, 1e-6);
    EXPECT_NEAR(underwater.front().Y, 0, 1e-6);
    EXPECT_EQ(underwater.back(), (Point{0, Hull(Hy::htHP, p)}));
    EXPECT_EQ(nodes.back(), underwater.back());
}

TEST_F(SectionCacheTest, SharedJoinPointsOccurOnce) {
    const int64_t p = 2500;
    const std::vector<Point> nodes = Section(p);
    // The deck ends at the seam and the side runs from the seam to the waterline point at Y 0, so
    // each point joins two parts.
    const Point seam{Hull(Hy::smB, p), Hull(Hy::smS, p)};
    const Point water{Hull(Hy::waL, p), 0};
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), seam), 1);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), water), 1);
    // The deck and side have 32 nodes each, and every join drops one node, e.g. a 5-node
    // underwater part gives 32 + 31 + 4 = 67.
    EXPECT_EQ(nodes.size(), 32u + 32u - 1 + XSM::polyUW->nodes().size() - 1);
}

TEST_F(SectionCacheTest, FilledSlotIsBuiltOnceAndKeepsItsNodes) {
    // With diagnostics on, each real build writes one deck report line, which shows whether a call
    // built or reused the slot.
    SectionDiagnostics::SetEnabled(true);
    builder.FillPolylineAtIndex(1200);
    const std::vector<Point> first = builder.apyRight[1200].nodes();
    builder.FillPolylineAtIndex(1200);
    builder.FillPolylineAtIndex(3000);
    builder.FillPolylineAtIndex(1200);
    EXPECT_EQ(builder.apyRight[1200].nodes(), first);
    // Only two reports for four calls means the repeated calls at 1200 were served from the slot.
    EXPECT_EQ(Count(svc().logLines, kDeckReportLine), 2);  // stations 1200 and 3000
    EXPECT_FALSE(first.empty());
}

TEST_F(SectionCacheTest, DeckReportOnlyWithDiagnosticsOn) {
    builder.FillPolylineAtIndex(1500);
    EXPECT_EQ(Count(svc().logLines, kDeckReportLine), 0);
    EXPECT_EQ(DeskFiles(), 0u);

    SectionDiagnostics::SetEnabled(true);
    // Station 1501 rather than 1500, since 1500's slot is already filled and would not be built or
    // reported again.
    builder.FillPolylineAtIndex(1501);
    EXPECT_EQ(Count(svc().logLines, kDeckReportLine), 1);
    const std::vector<std::string> files = listFolder(desktop());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("PolyG_Eagle"), std::string::npos);
    EXPECT_NE(readFile(desktop() + "/" + files[0]).find("testingArc"), std::string::npos);
}

TEST_F(SectionCacheTest, UnknownDeckOrSideTypeFailsOnceWithoutCaching) {
    SectionDiagnostics::SetEnabled(true);
    struct Row {
        const char* key;
        // With an unknown side type the deck is built and reported before the side fails, so each
        // attempt writes one report; an unknown deck type fails before any report.
        int64_t reports;  // deck reports written before the side type is met
    };
    const std::vector<Row> rows = {{"DeckType", 0}, {"SideType", 1}};
    int64_t station = 1000;
    for (const Row& row : rows) {
        // 4 lies outside the types 0 to 3 that the properties tests build.
        Set(row.key, 4);
        svc().messages.clear();
        svc().logLines.clear();
        // Empties the part holders so the polySide check sees only this row's builds.
        XSM::Reset();
        for (int i = 0; i < 3; ++i) {
            // A failed build is not cached, so each of the three calls builds again, yet only one
            // message is expected.
            builder.FillPolylineAtIndex(station);
        }
        SCOPED_TRACE(row.key);
        EXPECT_EQ(svc().messages,
                  (std::vector<std::string>{"Unexpected result: winMain.CreateRtPoly"}));
        EXPECT_EQ(builder.apyRight[station].nodeCount(), 0);
        EXPECT_EQ(Count(svc().logLines, kDeckReportLine), 3 * row.reports);
        EXPECT_EQ(XSM::polySide->nodeCount(), 0);  // no side part is built
        EXPECT_TRUE(svc().errorReports.empty());

        // A type that can be built fills the same slot, showing the failed calls left it unfilled
        // rather than marked.
        Set(row.key, 2);  // a build that can succeed fills the slot
        builder.FillPolylineAtIndex(station);
        EXPECT_GT(builder.apyRight[station].nodeCount(), 0);
        // The next row uses a fresh station, so its slot starts empty.
        station += 1;
    }
}

TEST_F(SectionCacheTest, UnsolvedUnderwaterStationGivesNoSection) {
    const int64_t p = 2000;
    // The solved entry is copied and marked unsolved with -1 in position and bottom type; Patch
    // puts the original back when the test ends.
    UWArea unsolved = UWXS::acUWA[p];
    unsolved.positionMM = -1;
    unsolved.bottomType = -1;
    Patch<UWArea> patch(UWXS::acUWA[p], unsolved);
    // Building a neighbour first fills polyUW, so the later empty check shows the unsolved build
    // clears it.
    Section(p - 1);  // another station's underwater outline in the holder
    for (int i = 0; i < 3; ++i) {
        builder.FillPolylineAtIndex(p);
    }
    EXPECT_EQ(builder.apyRight[p].nodeCount(), 0);
    EXPECT_EQ(svc().messages.size(), 1u);
    EXPECT_NE(svc().messages[0].find("2000"), std::string::npos);
    EXPECT_EQ(XSM::polyUW->nodeCount(), 0);
    // Every call logs the unsolved station, while the message is posted once.
    EXPECT_EQ(Count(svc().logLines, kUnsolvedLog), 3);
}

TEST_F(SectionCacheTest, IndexOutsideTheCacheIsReported) {
    // kLength + 1 is one past the last slot; the exception is logged and the slots are not grown.
    builder.FillPolylineAtIndex(kLength + 1);
    EXPECT_EQ(Count(svc().logLines, "Exception - winMain.FillPolylineAtIndex"), 1);
    EXPECT_EQ(builder.apyRight.size(), static_cast<std::size_t>(kLength + 1));
}

TEST_F(SectionCacheTest, ArcFamilyDeckWhereNoDeckStands) {
    Set("DeckType", 3);
    for (int64_t p : {int64_t{0}, kLength}) {
        const std::vector<Point> nodes = Section(p);
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front(), (Point{0, Hull(Hy::htDP, p)}));
    }
    // A deck level with the seam.
    const int64_t p = 2500;
    // Setting htDP at 2500 to the seam height puts the deck level with the seam, so the section
    // opens at the centre line at seam height, then the seam point.
    Patch<int64_t> level(TableEntry(Hy::htDP, p), TableEntry(Hy::smS, p));
    const std::vector<Point> nodes = Section(p);
    ASSERT_GE(nodes.size(), 2u);
    EXPECT_EQ(nodes[0], (Point{0, Hull(Hy::smS, p)}));
    EXPECT_EQ(nodes[1], (Point{Hull(Hy::smB, p), Hull(Hy::smS, p)}));
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(SectionCacheTest, NewSlotsForgetEarlierSections) {
    builder.FillPolylineAtIndex(700);
    // CreateSlots again replaces every slot with an empty one.
    builder.CreateSlots(kLength);
    EXPECT_EQ(builder.apyRight[700].nodeCount(), 0);
    EXPECT_EQ(builder.apyRight.size(), static_cast<std::size_t>(kLength + 1));
}

}  // namespace
