/*
 * Exercises CreateRtPolyNew, which takes a deck node count and rounds nodes to hundredths, and
 * CreateRtPolyNewOld, which keeps a fixed count and leaves nodes unrounded. Every call first posts
 * the "No Longer used" message. The tests cover the end stations and refusal of the arc-family
 * deck and of an unknown side type. They also check the part ends recorded in criticalNuckIndices
 * and that the deck part shares the section's node array.
 */
#include <cmath>
#include <string>
#include <vector>

#include "section_fixture_test.h"

namespace {

using SectionFixedCountTest = SectionTest;

const std::string kNoLonger = "No Longer used: should use CreateRtPolyApproxEqual";

bool OnHundredths(double v) {
    // True when v is a whole number of hundredths within 1e-9, e.g. 12.34 passes and 12.345 fails.
    return std::abs(v * 100 - std::round(v * 100)) < 1e-9;
}

TEST_F(SectionFixedCountTest, MessageFirstAlsoAtTheBow) {
    const auto bow = SectionBuilder::CreateRtPolyNew(0, 40);
    ASSERT_NE(bow, nullptr);
    // At station 0 the section is one node and no part ends are recorded.
    EXPECT_EQ(bow->nodes(), (std::vector<Point>{{0, 330}}));
    EXPECT_TRUE(bow->criticalNuckIndices.empty());
    const auto stern = SectionBuilder::CreateRtPolyNewOld(kLength);
    EXPECT_EQ(stern->nodes(), (std::vector<Point>{{0, 180}}));
    // The message is posted on every call, even at the ends where nothing is built.
    EXPECT_EQ(svc().messages, (std::vector<std::string>{kNoLonger, kNoLonger}));
}

TEST_F(SectionFixedCountTest, ArcFamilyDeckIsNotBuilt) {
    Set("DeckType", 3);
    EXPECT_EQ(SectionBuilder::CreateRtPolyNew(2500, 40), nullptr);
    EXPECT_EQ(SectionBuilder::CreateRtPolyNewOld(2500), nullptr);
    // In each call the "No Longer used" message comes before the failure message.
    EXPECT_EQ(svc().messages, (std::vector<std::string>{
                                  kNoLonger, "Unexpected result: winMain.CreateRtPolyNew",
                                  kNoLonger, "Unexpected result: winMain.CreateRtPolyNewOld"}));
}

TEST_F(SectionFixedCountTest, PartEndsAreRecorded) {
    struct Row {
        int64_t station;
        bool underwater;
    };
    // 2500 lies inside the underwater span; kEnter - 1 lies outside, where the underwater part is
    // the strip.
    for (const Row& row : std::vector<Row>{{2500, true}, {kEnter - 1, false}}) {
        const auto section = SectionBuilder::CreateRtPolyNew(row.station, 40);
        ASSERT_NE(section, nullptr);
        const std::vector<int64_t>& ends = section->criticalNuckIndices;
        // Three ends, one each for the deck, side and underwater parts, the last being the final
        // node.
        ASSERT_EQ(ends.size(), 3u);
        EXPECT_LT(ends[0], ends[1]);
        EXPECT_LT(ends[1], ends[2]);
        EXPECT_EQ(ends[2], section->lastIndex());
        const double h = Hull(Hy::htHP, row.station);
        // The keel node is rounded to hundredths like every node of CreateRtPolyNew.
        EXPECT_EQ(section->nodes().back(), (Point{0, std::round(h * 100) / 100}));
        EXPECT_EQ(section->nodes()[static_cast<std::size_t>(ends[0])],
                  (Point{Hull(Hy::smB, row.station), Hull(Hy::smS, row.station)}));
        if (!row.underwater) {
            EXPECT_EQ(XSM::polyUW->nodes(), (std::vector<Point>{{4, h}, {0, h}}));
            // The strip's first node is the side's last, so only the centre-line node follows it.
            EXPECT_EQ(ends[2] - ends[1], 1);  // the strip adds only the centre-line node
        }
    }
}

TEST_F(SectionFixedCountTest, RoundingAndCounts) {
    const auto rounded = SectionBuilder::CreateRtPolyNew(2500, 60);
    const auto asBuilt = SectionBuilder::CreateRtPolyNewOld(2500);
    bool roundedOnGrid = true;
    for (const Point& p : rounded->nodes()) {
        roundedOnGrid = roundedOnGrid && OnHundredths(p.X) && OnHundredths(p.Y);
    }
    bool asBuiltOffGrid = false;
    for (const Point& p : asBuilt->nodes()) {
        asBuiltOffGrid = asBuiltOffGrid || !OnHundredths(p.X) || !OnHundredths(p.Y);
    }
    EXPECT_TRUE(roundedOnGrid);
    EXPECT_TRUE(asBuiltOffGrid);
    // The deck part ends at index 59 when 60 points are asked for, while CreateRtPolyNewOld always
    // builds 32 deck nodes.
    EXPECT_EQ(rounded->criticalNuckIndices[0], 59);  // the deck asked for 60 points
    EXPECT_EQ(asBuilt->criticalNuckIndices[0], 31);
    EXPECT_EQ(asBuilt->lenPolyline, 0);  // lengths are left to the reader
}

TEST_F(SectionFixedCountTest, DeckPartSharesTheSectionsNodeArray) {
    const auto section = SectionBuilder::CreateRtPolyNew(2500, 40);
    // The same pointer, so changes through either reach both.
    EXPECT_EQ(XSM::polyDeck->apNuck, section->apNuck);
    EXPECT_EQ(XSM::polyDeckSideUW->nodeCount(), 0);  // left as it was
}

TEST_F(SectionFixedCountTest, UnknownSideType) {
    Set("SideType", 5);
    EXPECT_EQ(SectionBuilder::CreateRtPolyNewOld(2500), nullptr);
    EXPECT_EQ(svc().messages.back(), "Unexpected result: winMain.CreateRtPolyNewOld");
}

}  // namespace
