/*
 * Tests how CalcUW_PolyRt turns the solver's underwater record of a station into the polyUW
 * outline. The outline runs from the waterline point, through any legs and arc, down to the keel
 * edge at (4, -100), and ends on the centre line at (0, -100). The fixture sets up station 1000
 * before each test, and each test then writes the solved record it needs. Unsolved, mismatched or
 * out-of-table stations make the call return false.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "xsm_fixture_test.h"

namespace {

constexpr int64_t kInside = 1000;
// A full turn in radians, used as the origin from which the solver measures the stored start
// angle.
constexpr double kFullTurn = 6.283185307;
// The log line expected once for each unsolved station passed in.
const std::string kUnsolvedLog = "debug 2025 § 02/02/25 0030 ¢ ";

// Station 1000: waterline half-breadth 250, keel 100 mm below the waterline.
class XsmUnderwaterTest : public XsmTest {
  protected:
    void SetUp() override {
        XsmTest::SetUp();
        SetStation(kInside, {300, 150, 250, -100, 300});
        Hy::uwA[kInside] = Hundredths(2 * 20000.0);
    }

    // An arc about (120, 0) of radius 60 running counter-clockwise from 200° to 340°, stored as
    // the solver stores it; no legs.
    static UWArea& ArcRecord(int64_t bottomType) {
        // Arc angle 340° - 200° = 140° in radians; the start angle is stored as a full turn minus
        // the end angle, 360° - 340° = 20°.
        UWArea& r = Solved(kInside, bottomType, 0.2);
        const double a = 200.0 / 180.0 * 3.141592653589793;
        const double b = 340.0 / 180.0 * 3.141592653589793;
        r.pCircleCtr = {120, 0};
        r.radius = 60;
        r.arshArcAngle = b - a;
        r.arshStartAngle = kFullTurn - b;
        MarkNoPoint(r.pJK);
        MarkNoPoint(r.pJW);
        return r;
    }
};

TEST_F(XsmUnderwaterTest, ArcPointCountIsHeld) {
    struct Row {
        int64_t n;
        int64_t arcPoints;
    };
    // The three fixed nodes (waterline point, keel edge, centre line) come on top of the arc
    // points. Here the arc count follows n at 32, is held to 90 at n 120 and to 8 at n 3.
    const std::vector<Row> rows = {{32, 32}, {120, 90}, {3, 8}};
    ArcRecord(3);
    for (const Row& row : rows) {
        EXPECT_TRUE(XSM::CalcUW_PolyRt(kInside, row.n));
        EXPECT_EQ(XSM::polyUW->nodeCount(), 3 + row.arcPoints) << row.n;
    }
}

TEST_F(XsmUnderwaterTest, FixedOutlines) {
    struct Row {
        int64_t bottomType;
        double waterline;
        std::vector<Point> outline;
    };
    // Bottom type 6 joins the waterline point straight to the keel edge. Type 0 adds (4, 0) above
    // the keel edge. A waterline narrower than 6 mm is moved out to 6, e.g. 2.5 and 5.99 both give
    // (6, 0).
    const std::vector<Row> rows = {
        {6, 250, {{250, 0}, {4, -100}, {0, -100}}},
        // A narrower waterline ends where the solver ends the section: at its least 6 mm.
        {6, 2.5, {{6, 0}, {4, -100}, {0, -100}}},
        {6, 5.99, {{6, 0}, {4, -100}, {0, -100}}},
        {6, 6.01, {{6.01, 0}, {4, -100}, {0, -100}}},
        {0, 250, {{250, 0}, {4, 0}, {4, -100}, {0, -100}}},
        {0, 4, {{6, 0}, {4, 0}, {4, -100}, {0, -100}}},
        {0, 3, {{6, 0}, {4, 0}, {4, -100}, {0, -100}}},
    };
    for (const Row& row : rows) {
        SetStation(kInside, {300, 150, row.waterline, -100, 300});
        Solved(kInside, row.bottomType);
        EXPECT_TRUE(XSM::CalcUW_PolyRt(kInside, 32));
        EXPECT_EQ(Nodes(XSM::polyUW), row.outline)
            << "type " << row.bottomType << " waterline " << row.waterline;
    }
}

// Types 12 and 13 put HUWV::pOppositeIntersect between the waterline point and the keel edge, and
// raise no error report.
TEST_F(XsmUnderwaterTest, OppositeIntersectionOutline) {
    for (int64_t type : {12, 13}) {
        Solved(kInside, type);
        EXPECT_TRUE(XSM::CalcUW_PolyRt(kInside, 32));
        const std::vector<Point> outline = Nodes(XSM::polyUW);
        ASSERT_EQ(outline.size(), 4u);
        EXPECT_EQ(outline[0], (Point{250, 0}));
        EXPECT_EQ(outline[1], HUWV::pOppositeIntersect);
        EXPECT_EQ(outline[2], (Point{4, -100}));
        EXPECT_EQ(outline[3], (Point{0, -100}));
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(XsmUnderwaterTest, ArcWithLegs) {
    UWArea& r = ArcRecord(3);
    r.pJK = {30, -100};
    r.pJW = {200, -20};
    EXPECT_TRUE(XSM::CalcUW_PolyRt(kInside, 32));
    const std::vector<Point> outline = Nodes(XSM::polyUW);
    // The two legs add one node each: pJW right after the waterline point, and pJK just before the
    // keel edge.
    ASSERT_EQ(outline.size(), 5u + 32u);
    EXPECT_EQ(outline[1], (Point{200, -20}));
    EXPECT_EQ(outline[outline.size() - 3], (Point{30, -100}));
    EXPECT_EQ(outline.front(), (Point{250, 0}));
    EXPECT_EQ(outline.back(), (Point{0, -100}));
}

TEST_F(XsmUnderwaterTest, KeelJunctionOnTheKeelEdgeOccursOnce) {
    UWArea& r = ArcRecord(3);
    // A keel junction lying on the keel edge must not repeat that node, so the count stays at 3 +
    // 32.
    r.pJK = {4, -100};
    EXPECT_TRUE(XSM::CalcUW_PolyRt(kInside, 32));
    const std::vector<Point> outline = Nodes(XSM::polyUW);
    EXPECT_EQ(outline.size(), 3u + 32u);
    EXPECT_EQ(std::count(outline.begin(), outline.end(), Point{4, -100}), 1);
}

TEST_F(XsmUnderwaterTest, ArcTypesDifferOnlyInTheArcsDirection) {
    ArcRecord(3);
    XSM::CalcUW_PolyRt(kInside, 32);
    const std::vector<Point> forward = Nodes(XSM::polyUW);
    ArcRecord(9);
    XSM::CalcUW_PolyRt(kInside, 32);
    std::vector<Point> reversed = Nodes(XSM::polyUW);
    ASSERT_EQ(forward.size(), reversed.size());
    // Reversing only the 32 arc nodes, between the first node and the last two, must give type 3's
    // outline. Every arc node lies 60 from (120, 0).
    std::reverse(reversed.begin() + 1, reversed.end() - 2);  // the 32 arc points
    EXPECT_EQ(reversed, forward);
    for (std::size_t i = 1; i + 2 < forward.size(); ++i) {
        EXPECT_NEAR(std::hypot(forward[i].X - 120, forward[i].Y), 60, 1e-9);
    }
}

// A fresh record at 2000 and a copy of station 1000's record at 2001 both count as unsolved.
// polyUW then holds a new empty outline, while the object held earlier keeps its 3 nodes. Each
// such call logs one line and raises no error report.
TEST_F(XsmUnderwaterTest, UnsolvedStationLeavesNoOutline) {
    Solved(kInside, 6);
    ASSERT_TRUE(XSM::CalcUW_PolyRt(kInside, 32));
    const auto before = XSM::polyUW;
    const int64_t unsolved = 2000;  // fresh record
    const int64_t misplaced = 2001;
    UWXS::acUWA[misplaced] = UWXS::acUWA[kInside];  // a record of another station
    for (int64_t station : {unsolved, misplaced}) {
        EXPECT_FALSE(XSM::CalcUW_PolyRt(station, 32));
        EXPECT_EQ(XSM::polyUW->nodeCount(), 0) << station;
        EXPECT_EQ(XSM::iPositionMostRecent, station);
    }
    EXPECT_EQ(before->nodeCount(), 3);  // the earlier outline object is left as it was
    EXPECT_EQ(Count(svc().logLines, kUnsolvedLog), 2);
    EXPECT_TRUE(svc().errorReports.empty());
}

// A station past the table's length is caught and logged as an exception of CalcUW_PolyRt.
TEST_F(XsmUnderwaterTest, StationOutsideTheTableIsReported) {
    EXPECT_FALSE(XSM::CalcUW_PolyRt(kLength + 1, 32));
    EXPECT_EQ(Count(svc().logLines, "Exception - XSM.CalcUW_PolyRt"), 1);
}

}  // namespace
