/*
 * Exercises CreateRtPolyResampledComponents, which joins the deck, side and underwater parts into
 * the polyDeckSideUW chain and resamples it to equally spaced nodes. A count of 0 returns the
 * chain itself. At the ends the section is one node and nothing is reported. The arc-family deck
 * is refused with a message. With diagnostics on, each part writes a log line and a file is
 * written to the desktop.
 */
#include <cmath>
#include <string>
#include <vector>

#include "section_fixture_test.h"
#include "text/RtrnDateString.h"

namespace {

using SectionResampledTest = SectionTest;

double Distance(const Point& a, const Point& b) {
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

TEST_F(SectionResampledTest, EndsGiveOneNodeWithoutReports) {
    SectionDiagnostics::SetEnabled(true);
    // Stations outside the hull are held to its ends, and even with diagnostics on they write no
    // log line or file.
    EXPECT_EQ(SectionBuilder::CreateRtPolyResampledComponents(-3, 40)->nodes(),
              (std::vector<Point>{{0, 330}}));
    EXPECT_EQ(SectionBuilder::CreateRtPolyResampledComponents(kLength + 3, 40)->nodes(),
              (std::vector<Point>{{0, 180}}));
    EXPECT_TRUE(svc().logLines.empty());
    EXPECT_TRUE(listFolder(desktop()).empty());
}

TEST_F(SectionResampledTest, ChainRunsFromTheDeckToTheKeel) {
    // A station inside the span, one 40 before Enter, and Enter itself.
    for (int64_t p : {int64_t{2500}, kEnter - 40, kEnter}) {
        const auto section = SectionBuilder::CreateRtPolyResampledComponents(p, 0);
        ASSERT_NE(section, nullptr);
        const std::vector<Point>& chain = XSM::polyDeckSideUW->nodes();
        EXPECT_EQ(section->nodes(), chain) << p;  // count 0: the chain itself
        EXPECT_EQ(chain.front().X, 0) << p;
        EXPECT_NEAR(chain.front().Y, Hull(Hy::htDP, p), 1e-9);
        EXPECT_EQ(chain.back(), (Point{0, Hull(Hy::htHP, p)})) << p;
    }
}

TEST_F(SectionResampledTest, ResampledToEqualSteps) {
    const auto section = SectionBuilder::CreateRtPolyResampledComponents(2500, 10);
    const std::vector<Point>& chain = XSM::polyDeckSideUW->nodes();
    const std::vector<Point>& nodes = section->nodes();
    // Ten nodes keep the chain's two ends and place eight between them.
    ASSERT_EQ(nodes.size(), 10u);
    EXPECT_EQ(nodes.front(), chain.front());
    EXPECT_EQ(nodes.back(), chain.back());
    double chainLength = 0;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        chainLength += Distance(chain[i], chain[i + 1]);
    }
    // Each node lies on the chain at its share of the chain's length.
    double walked = 0;
    std::size_t segment = 0;
    for (std::size_t k = 1; k + 1 < nodes.size(); ++k) {
        // The k-th of nine equal steps, e.g. k 3 lies a third of the way along the chain.
        const double target = chainLength * static_cast<double>(k) / 9;
        // Walks whole segments until the one holding the target length.
        while (walked + Distance(chain[segment], chain[segment + 1]) < target) {
            walked += Distance(chain[segment], chain[segment + 1]);
            ++segment;
        }
        // Fraction of that segment still to go, used to interpolate the expected node.
        const double f = (target - walked) / Distance(chain[segment], chain[segment + 1]);
        EXPECT_NEAR(nodes[k].X, chain[segment].X + f * (chain[segment + 1].X - chain[segment].X),
                    1e-6);
        EXPECT_NEAR(nodes[k].Y, chain[segment].Y + f * (chain[segment + 1].Y - chain[segment].Y),
                    1e-6);
    }
    // Asking for 600 nodes gives 500.
    EXPECT_EQ(SectionBuilder::CreateRtPolyResampledComponents(2500, 600)->nodeCount(), 500);
}

TEST_F(SectionResampledTest, ArcFamilyDeckIsRefused) {
    Set("DeckType", 3);
    EXPECT_EQ(SectionBuilder::CreateRtPolyResampledComponents(2500, 40), nullptr);
    EXPECT_EQ(
        svc().messages,
        (std::vector<std::string>{"Unexpected result: winMain.CreateRtPolyResampledComponents"}));
}

// The log lines of the section builders (the outline parts write lines of their own).
std::vector<std::string> BuilderLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        // rfind from position 0 matches only at the start, so this keeps lines that begin with the
        // builder prefix.
        if (line.rfind("2025 § ", 0) == 0) {
            kept.push_back(line);
        }
    }
    return kept;
}

TEST_F(SectionResampledTest, ReportsOnlyWithDiagnosticsOn) {
    SectionBuilder::CreateRtPolyResampledComponents(2500, 40);
    EXPECT_TRUE(BuilderLines(svc().logLines).empty());
    EXPECT_TRUE(listFolder(desktop()).empty());

    SectionDiagnostics::SetEnabled(true);
    SectionBuilder::CreateRtPolyResampledComponents(2500, 40);
    const std::string time = " • " + RtrnDateString::rsAlphaTime(12, false) + " • ";
    // The deck report, one line for the side, one for polyUW, two for the chain, then the
    // resampled chain; the time text between bullets comes from rsAlphaTime.
    EXPECT_EQ(
        BuilderLines(svc().logLines),
        (std::vector<std::string>{"2025 § 03/09/25 0355 ¢  START : polyDeck Properties",
                                  "2025 § 09/12/25 0311 ¢" + time + "polySide",
                                  "2025 § 09/12/25 0311 ¢" + time + "polyUW",
                                  "2025 § 09/12/25 0312 ¢" + time + "polyDeckSideUW",
                                  "2025 § 09/12/25 0312 ¢" + time + "polyDeckSideUW",
                                  "2025 § 09/12/25 0312 ¢" + time + "plyDeckSideUW_Resampled"}));
    const std::vector<std::string> files = listFolder(desktop());
    ASSERT_FALSE(files.empty());
    EXPECT_NE(files.back().find("PolylineG"), std::string::npos);

    // Outside the underwater span there is no underwater part of the station to report.
    svc().logLines.clear();
    SectionBuilder::CreateRtPolyResampledComponents(kEnter, 40);
    // At kEnter the polyUW line is left out, so five lines remain.
    EXPECT_EQ(BuilderLines(svc().logLines).size(), 5u);
}

}  // namespace
