/*
 * Tests for the builders that turn the hull's hundredths tables into named polylines. Each test
 * fills a table such as smB or waL, sets design values with Set, calls one Hy::Poly* builder with
 * a step, and reads node X positions or counts off the Pyl polylines. The fixture calls
 * Pyl::Initialize after the base SetUp so that every builder finds its polylines, and Xs, Run and
 * Join build the expected X lists. Mirrored polylines are checked to follow their sources, and
 * failures are checked through the fixture's svc() messages, error reports and log lines.
 */
#include "hy_fixture_test.h"

namespace {

class PolylinesTest : public HullTest {
  protected:
    void SetUp() override {
        HullTest::SetUp();
        Pyl::Initialize();
    }

    // Copies only the X of each node, in node order, so a whole expected list can be compared with
    // one EXPECT_EQ.
    static std::vector<double> Xs(const std::shared_ptr<PolylineG>& polyline) {
        std::vector<double> xs;
        for (const Point& p : polyline->nodes()) {
            xs.push_back(p.X);
        }
        return xs;
    }

    // first, first + step, ... up to and including last.
    static std::vector<double> Run(double first, double step, double last) {
        std::vector<double> xs;
        // Adds the step repeatedly, so a last value that the sum overshoots is left out; Run(300,
        // 100, 4900) gives 47 values.
        for (double x = first; x <= last; x += step) {
            xs.push_back(x);
        }
        return xs;
    }

    // Concatenates the parts in the order given and keeps duplicates.
    static std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
        std::vector<double> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }
};

TEST_F(PolylinesTest, StepMustLieBetweenTwoAndAQuarterOfTheLastIndex) {
    Hy::smB.assign(5001, 0);
    // The table's last index is 5000, and a quarter of it is 1250. Steps below 2 or above 1250
    // leave the polyline empty and raise no message, and in each case the mirror's count matches
    // the source's.
    const std::pair<int64_t, bool> cases[] = {{-5, false}, {0, false},   {1, false},
                                              {2, true},   {1250, true}, {1251, false}};
    for (auto [step, accepted] : cases) {
        // Re-initialized each round, so a rejected step shows as an empty polyline rather than as
        // the previous round's nodes.
        Pyl::Initialize();
        Hy::PolySeamBird(step);
        EXPECT_EQ(Pyl::seamBird->nodeCount() > 0, accepted) << "step " << step;
        EXPECT_EQ(Pyl::seamBirdMirror->nodeCount(), Pyl::seamBird->nodeCount());
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PolylinesTest, WaterlineEndsExactlyAtLeave) {
    Hy::waL.assign(5001, 0);
    Set("Enter", 300);
    Set("Leave", 4950);
    // From Enter 300 in steps of 100 the run stops at 4900, and Leave 4950 is appended as the 48th
    // node.
    Hy::PolyWaterline(100);
    EXPECT_EQ(Xs(Pyl::waterline), Join({Run(300, 100, 4900), {4950}}));
    EXPECT_EQ(Pyl::waterline->nodeCount(), 48);

    // When Leave falls on the run itself it is not added a second time: 47 nodes, and 47 on the
    // mirror.
    Set("Leave", 4900);
    Hy::PolyWaterline(100);
    EXPECT_EQ(Xs(Pyl::waterline), Run(300, 100, 4900));
    EXPECT_EQ(Pyl::waterline->nodeCount(), 47);
    EXPECT_EQ(Pyl::waterlineMirror->nodeCount(), 47);
}

TEST_F(PolylinesTest, SeamBirdSpansTheWholeTable) {
    Hy::smB.assign(5001, 0);
    // Table values are hundredths: 12345 at station 20 becomes Y 123.45 on the second node and
    // -123.45 on its mirror.
    Hy::smB[20] = 12345;
    Hy::PolySeamBird(20);
    EXPECT_EQ(Pyl::seamBird->nodeCount(), 251);
    EXPECT_EQ(Pyl::seamBird->nodes()[1], (Point{20, 123.45}));
    EXPECT_EQ(Pyl::seamBirdMirror->nodes()[1], (Point{20, -123.45}));

    // With last index 5010, the run from 0 to 5000 in steps of 20 gives 251 nodes, and the table's
    // end, 5010, becomes the 252nd.
    Hy::smB.assign(5011, 0);
    Hy::PolySeamBird(20);
    EXPECT_EQ(Pyl::seamBird->nodeCount(), 252);
    EXPECT_EQ(Pyl::seamBird->nodes().back().X, 5010);
}

TEST_F(PolylinesTest, WaterlineWithEnterAfterLeaveIsReportedAndKeepsItsNodes) {
    Hy::waL.assign(5001, 0);
    Hy::PolyWaterline(100);
    const int64_t before = Pyl::waterline->nodeCount();
    Set("Enter", 4000);
    Set("Leave", 3000);
    // Enter past Leave logs one exception and leaves the nodes of the first build in place.
    Hy::PolyWaterline(100);
    EXPECT_EQ(Pyl::waterline->nodeCount(), before);
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.PolyWaterline"), 1);
}

TEST_F(PolylinesTest, DeckProfileNodes) {
    Hy::htDP.assign(5001, 0);
    Hy::PolyDeckProfile(50);
    // Spacing is 10 at both ends and the given step in between: 7 nodes from 0 to 60, 98 from 70
    // to 4920 and 8 from 4930 to 5000, 113 in all.
    const auto expected = Join({Run(0, 10, 60), Run(70, 50, 4920), Run(4930, 10, 5000)});
    EXPECT_EQ(Xs(Pyl::deckProfile), expected);
    EXPECT_EQ(expected.size(), 113u);

    // A Length of 5005 with a table reaching 5005 gives the same nodes, still ending at 5000.
    Set("Length", 5005);
    Hy::htDP.assign(5006, 0);
    Hy::PolyDeckProfile(50);
    EXPECT_EQ(Xs(Pyl::deckProfile), expected);
}

TEST_F(PolylinesTest, DeckTableNeedsFourStepsOfLength) {
    // Four steps of 50 make 200: a Length of 199 builds nothing, while 200 builds nodes.
    Set("Length", 199);
    Hy::htDP.assign(200, 0);
    Hy::PolyDeckProfile(50);
    EXPECT_EQ(Pyl::deckProfile->nodeCount(), 0);
    Set("Length", 200);
    Hy::htDP.assign(201, 0);
    Hy::PolyDeckProfile(50);
    EXPECT_GT(Pyl::deckProfile->nodeCount(), 0);
}

TEST_F(PolylinesTest, HullProfileHasFixedFlatKeelAndSternNodes) {
    Set("HullStartFlat", 1000);
    Set("HullEndFlat", 3000);
    Hy::htHP.assign(5001, -500);
    Hy::PolyHullProfile(20);
    const auto& nodes = Pyl::hullProfile->nodes();
    // The run to 980 holds 50 nodes, so the flat keel's nodes at HullStartFlat and HullEndFlat sit
    // at indexes 50 and 51, both at Y -98 whatever the table holds. After them the run restarts at
    // 3010, and the stern node (5000, 180) is node 152.
    EXPECT_EQ(Xs(Pyl::hullProfile),
              Join({Run(0, 20, 980), {1000, 3000}, Run(3010, 20, 4990), {5000}}));
    EXPECT_EQ(nodes.size(), 153u);
    EXPECT_EQ(nodes[50], (Point{1000, -98}));
    EXPECT_EQ(nodes[51], (Point{3000, -98}));
    EXPECT_EQ(nodes.back(), (Point{5000, 180}));
    // Its extremes are current at once.
    EXPECT_EQ(Pyl::hullProfile->maxY_Index, 152);
    EXPECT_EQ(Pyl::hullProfile->minY_Index, 50);
    EXPECT_EQ(Pyl::hullProfile->maxX_Index, 152);
}

TEST_F(PolylinesTest, HullProfileStartingWithTheFlatKeel) {
    Set("HullStartFlat", 9);
    Hy::htHP.assign(5001, 0);
    Hy::PolyHullProfile(20);
    // A HullStartFlat of 9 comes before the first step of 20, so the flat keel's node becomes node
    // 0.
    EXPECT_EQ(Pyl::hullProfile->nodes()[0], (Point{9, -98}));
}

TEST_F(PolylinesTest, SeamSideEndsAtTheLastStation) {
    // A run node closer than 10 to the last station is dropped: with 4910 as the last station 4900
    // stays, with 4909 it goes.
    const std::pair<int64_t, std::vector<double>> cases[] = {
        {5000, Join({Run(0, 100, 4900), {5000}})},
        {4910, Join({Run(0, 100, 4900), {4910}})},
        {4909, Join({Run(0, 100, 4800), {4909}})},
    };
    for (const auto& [last, expected] : cases) {
        Hy::smS.assign(last + 1, 0);
        Hy::PolySeamSide(100);
        EXPECT_EQ(Xs(Pyl::seamSide), expected) << last;
    }
}

TEST_F(PolylinesTest, EmptyTablesAndBadStepsLeaveThePolylinesAlone) {
    // Every table starts empty here, so each builder finds nothing to build; a step of 1 on a
    // filled table is refused as well.
    Hy::PolyDeckProfile(50);
    Hy::PolyHullProfile(20);
    Hy::PolySeamSide(100);
    Hy::PolySeamBird(20);
    Hy::PolyWaterline(100);
    Hy::smS.assign(5001, 0);
    Hy::PolySeamSide(1);
    for (auto* polyline : {&Pyl::deckProfile, &Pyl::hullProfile, &Pyl::seamSide, &Pyl::seamBird,
                           &Pyl::seamBirdMirror, &Pyl::waterline, &Pyl::waterlineMirror}) {
        EXPECT_EQ((*polyline)->nodeCount(), 0);
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(PolylinesTest, BuildersBeforeInitializeReportTheMissingPolyline) {
    // Reset leaves the polylines null, so the builder logs one exception instead of creating
    // seamSide.
    Pyl::Reset();
    Hy::smS.assign(5001, 0);
    Hy::PolySeamSide(100);
    EXPECT_EQ(Count(svc().logLines, "Exception - Hy.PolySeamSide"), 1);
    EXPECT_EQ(Pyl::seamSide, nullptr);
}

}  // namespace
