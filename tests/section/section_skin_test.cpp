#include <cmath>
#include <string>
#include <vector>

#include "section_fixture_test.h"
#include "text/RtrnDateString.h"

namespace {

constexpr int64_t kStation = 2500;  // room for any skin the tests ask for

class SectionSkinTest : public SectionTest {
  protected:
    void SetUp() override {
        SectionTest::SetUp();
        builder.CreateSlots(kLength);
    }

    // Puts a section of our own into the station's cache slot.
    void UseSection(const std::vector<Point>& nodes, int64_t station = kStation) {
        builder.apyRight[static_cast<std::size_t>(station)].nodes() = nodes;
    }

    static std::string Time() { return RtrnDateString::rsAlphaTime(12, false); }

    SectionBuilder builder;
};

const std::vector<Point> kBox = {{0, 100}, {50, 100}, {50, -50}, {0, -50}};
const std::string kNoSkinMessage =
    "CreateRtSkinPoly called when there is no skin thickness which should not happen";

void ExpectNodesNear(const std::vector<Point>& actual, const std::vector<Point>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-9) << i;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-9) << i;
    }
}

TEST_F(SectionSkinTest, BoxIsInsetByTheSkin) {
    UseSection(kBox);
    builder.CreateRtSkinPoly(kStation, 5);
    ExpectNodesNear(builder.pySkinRight.nodes(), {{0, 95}, {45, 95}, {45, -45}, {0, -45}});
    EXPECT_EQ(Count(svc().logLines, "2025 § 03/30/25 0733 ¢ • " + Time() + " • "), 1);
    EXPECT_EQ(builder.pySkinRight.maxX_Index, 1);
    EXPECT_EQ(builder.pySkinRight.minY_Index, 2);
}

// Near the centre line the outline keeps to the right half and still reaches the keel: a keel
// stub no wider than two skins is filled by the skin (the outline comes down its centre line), a
// wider one keeps its narrow strip. The ends lie on the centre line at deck - t and keel + t.
TEST_F(SectionSkinTest, OffsetsNearTheCentreLine) {
    struct Row {
        const char* what;
        std::vector<Point> section;
        std::vector<Point> lastNodes;
    };
    const std::vector<Row> rows = {
        {"stub as wide as two skins",
         {{0, 100}, {50, 100}, {50, -50}, {5, -50}, {5, -60}, {0, -60}},
         {{0, -55}}},
        {"stub thinner than two skins",
         {{0, 100}, {50, 100}, {50, -50}, {4.81, -50}, {4.81, -60}, {0, -60}},
         {{0, -55}}},
        {"stub wider than two skins",
         {{0, 100}, {50, 100}, {50, -50}, {5.2, -50}, {5.2, -60}, {0, -60}},
         {{0.2, -55}, {0, -55}}},
        {"two nodes", {{0, 100}, {0, -50}}, {{0, 95}, {0, -45}}},
    };
    for (const Row& row : rows) {
        UseSection(row.section);
        svc().logLines.clear();
        builder.CreateRtSkinPoly(kStation, 5);
        SCOPED_TRACE(row.what);
        const std::vector<Point>& outline = builder.pySkinRight.nodes();
        ASSERT_GE(outline.size(), row.lastNodes.size());
        EXPECT_EQ(outline.front(), (Point{0, 95}));
        ExpectNodesNear(
            {outline.end() - static_cast<std::ptrdiff_t>(row.lastNodes.size()), outline.end()},
            row.lastNodes);
        for (const Point& p : outline) {
            EXPECT_GE(p.X, 0.0);
        }
    }
    EXPECT_TRUE(svc().logLines.empty());  // the two-node section writes no log line
}

TEST_F(SectionSkinTest, StationIsHeldOffTheEnds) {
    builder.CreateRtSkinPoly(0, 5);
    EXPECT_GT(builder.apyRight[1].nodeCount(), 0);
    EXPECT_EQ(builder.apyRight[0].nodeCount(), 0);
    builder.CreateRtSkinPoly(kLength + 3, 5);
    EXPECT_GT(builder.apyRight[kLength - 1].nodeCount(), 0);
    EXPECT_EQ(builder.apyRight[kLength].nodeCount(), 0);
}

TEST_F(SectionSkinTest, NoThicknessIsReportedAndBuildsNothing) {
    builder.pySkinRight.nodes() = {{1, 2}};
    builder.CreateRtSkinPoly(1800, 0);
    EXPECT_EQ(builder.pySkinRight.nodeCount(), 0);
    EXPECT_GT(builder.apyRight[1800].nodeCount(), 0);
    EXPECT_EQ(svc().messages, (std::vector<std::string>{kNoSkinMessage}));
    EXPECT_EQ(Count(svc().logLines, "2025 § 03/26/25 1708 ¢ • " + Time() +
                                        " • CreateRtSkinPoly called and there is no skin "
                                        "thickness present"),
              1);
}

// Whether a skin fits is a matter of the section itself: a section 15 mm deep takes 7 mm (the
// inset box) and no more, without a message; the hull's seam half-breadth does not enter.
TEST_F(SectionSkinTest, ThicknessLimits) {
    Patch<int64_t> breadth(TableEntry(Hy::smB, kStation), 100);
    UseSection({{0, 10}, {50, 10}, {50, -5}, {0, -5}});
    builder.CreateRtSkinPoly(kStation, 7);
    ExpectNodesNear(builder.pySkinRight.nodes(), {{0, 3}, {43, 3}, {43, 2}, {0, 2}});
    builder.CreateRtSkinPoly(kStation, 8);
    EXPECT_EQ(builder.pySkinRight.nodeCount(), 0);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(SectionSkinTest, NoSectionGivesNoOutline) {
    Set("DeckType", 4);
    builder.pySkinRight.nodes() = {{1, 2}};
    builder.CreateRtSkinPoly(1800, 5);
    builder.CreateRtSkinPolyBisector(1800, 5);
    EXPECT_EQ(builder.pySkinRight.nodeCount(), 0);
    EXPECT_EQ(builder.pySkinRightBisector.nodeCount(), 0);
    EXPECT_EQ(svc().messages.size(), 1u);  // the failed build, once
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(SectionSkinTest, LengthsAreLeftAsTheyWere) {
    builder.pySkinRight.lenPolyline = 123;
    UseSection(kBox);
    builder.CreateRtSkinPoly(kStation, 5);
    EXPECT_EQ(builder.pySkinRight.lenPolyline, 123);
}

TEST_F(SectionSkinTest, BisectorMovesCornersAlongTheirBisectors) {
    UseSection(kBox);
    builder.CreateRtSkinPolyBisector(kStation, 5);
    const double d = 5 / std::sqrt(2.0);
    ExpectNodesNear(builder.pySkinRightBisector.nodes(),
                    {{0, 95}, {50 - d, 100 - d}, {50 - d, -50 + d}, {0, -45}});
}

TEST_F(SectionSkinTest, BisectorCases) {
    const double d = 5 / std::sqrt(2.0);  // a 45° corner moved by 5 mm
    const double e = d + 4e-6;            // lands 4e-6 from an axis
    struct Row {
        const char* what;
        std::vector<Point> section;
        int64_t thickness;
        std::vector<Point> outline;
    };
    const std::vector<Row> rows = {
        // Legs in opposite directions: the first leg turned a quarter turn, towards the inside.
        {"collinear nodes",
         {{0, 100}, {20, 100}, {40, 100}, {40, -50}, {0, -50}},
         5,
         {{0, 95}, {20, 95}, {40 - d, 100 - d}, {40 - d, -50 + d}, {0, -45}}},
        // A leg of length 0: the node stays where it is.
        {"repeated node",
         {{0, 100}, {50, 100}, {50, 100}, {0, -50}},
         5,
         {{0, 95}, {50, 100}, {50, 100}, {0, -45}}},
        {"snapped to the axes",
         {{0, 100}, {e, 100}, {e, -e}, {0, -e}},
         5,
         {{0, 95}, {0, 100 - d}, {0, 0}, {0, -e + 5}}},
        // Thicker than the section is wide: still one node per section node.
        {"thicker than the section",
         {{0, 100}, {10, 100}, {10, -50}, {0, -50}},
         30,
         {{0, 70},
          {10 - 30 / std::sqrt(2.0), 100 - 30 / std::sqrt(2.0)},
          {10 - 30 / std::sqrt(2.0), -50 + 30 / std::sqrt(2.0)},
          {0, -20}}},
    };
    for (const Row& row : rows) {
        UseSection(row.section);
        builder.CreateRtSkinPolyBisector(kStation, row.thickness);
        SCOPED_TRACE(row.what);
        ExpectNodesNear(builder.pySkinRightBisector.nodes(), row.outline);
    }
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(SectionSkinTest, BisectorWithoutThickness) {
    builder.CreateRtSkinPolyBisector(0, 0);
    EXPECT_EQ(builder.pySkinRightBisector.nodeCount(), 0);
    EXPECT_GT(builder.apyRight[1].nodeCount(), 0);
    EXPECT_EQ(svc().messages, (std::vector<std::string>{kNoSkinMessage}));
}

}  // namespace
