// Every bottom type reached through the table's fill from small stations, with the area of the
// solved outline measured independently of the solvers.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "diagnostics/Dbug.h"
#include "uw_fixture_test.h"

namespace {

constexpr double kPiArea = 3.14159265358979;

struct Geometry {
    const char* name;
    StationInput input;
};

// A station's area chosen from its limit areas, and the bottom type it must take.
struct AreaCase {
    int64_t expectedType;
    std::function<double(const LimitAreas&)> area;
};

const AreaCase kLadderCases[] = {
    {0, [](const LimitAreas& l) { return 0.5 * l.minKeel; }},
    {1, [](const LimitAreas& l) { return (l.minKeel + l.a2) / 2; }},
    {2, [](const LimitAreas& l) { return l.a2; }},
    {3, [](const LimitAreas& l) { return (l.a2 + l.a4) / 2; }},
    {4, [](const LimitAreas& l) { return l.a4; }},
    {5, [](const LimitAreas& l) { return (l.a4 + l.diagonal) / 2; }},
    {6, [](const LimitAreas& l) { return l.diagonal; }},
    {7, [](const LimitAreas& l) { return (l.diagonal + l.a8) / 2; }},
    {8, [](const LimitAreas& l) { return l.a8; }},
    {9, [](const LimitAreas& l) { return (l.a8 + l.a10) / 2; }},
    {10, [](const LimitAreas& l) { return l.a10; }},
    {11, [](const LimitAreas& l) { return (l.a10 + l.max) / 2; }},
    {12, [](const LimitAreas& l) { return l.max; }},
    {13, [](const LimitAreas& l) { return 1.1 * l.max; }},
};

// Wide (width past the keel above the depth) and deep stations, with and without design angles.
const Geometry kLadderGeometries[] = {
    {"wide", {-100, 204, 0, 0}},
    {"deep", {-200, 104, 0, 0}},
    {"wide with angles", {-100, 204, 8, 5}},
    {"deep with angles", {-200, 104, 5, 8}},
    {"shallow with angles", {-40, 124, 3, 10}},
};

using BottomTypeTest = StationTest;

// Solves every ladder case at every geometry and hands each solved record to the check, with
// the type the case asks for and a label naming both.
template <class Check>
void ForEachLadderStation(const std::vector<Geometry>& geometries, Check check) {
    for (const Geometry& g : geometries) {
        const LimitAreas limits = LimitsOf(g.input);
        for (const AreaCase& c : kLadderCases) {
            StationInput in = g.input;
            in.halfArea = c.area(limits);
            const UWArea& rec = StationTest::Solve(in);
            check(rec, c.expectedType,
                  std::string(g.name) + ", type " + std::to_string(c.expectedType));
        }
    }
}

TEST_F(BottomTypeTest, LimitAreasIncreaseInTheOrderTheChoiceAssumes) {
    for (const Geometry& g : kLadderGeometries) {
        const LimitAreas l = LimitsOf(g.input);
        EXPECT_LT(l.minKeel, l.a2) << g.name;
        EXPECT_LT(l.a2, l.a4) << g.name;
        EXPECT_LT(l.a4, l.diagonal) << g.name;
        EXPECT_LT(l.diagonal, l.a8) << g.name;
        EXPECT_LT(l.a8, l.a10) << g.name;
        EXPECT_LT(l.a10, l.max) << g.name;
    }
}

TEST_F(BottomTypeTest, EveryTypeOfTheLadderHoldsTheRequiredArea) {
    ForEachLadderStation({std::begin(kLadderGeometries), std::end(kLadderGeometries)},
                         [](const UWArea& rec, int64_t type, const std::string& label) {
                             EXPECT_EQ(rec.bottomType, type) << label;
                             ExpectOutlineHoldsTheArea(rec, label);
                         });
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().logLines.empty());
}

TEST_F(BottomTypeTest, LegsFollowTheShapeOfTheStation) {
    struct Row {
        const char* name;
        StationInput geometry;
        int64_t type;
        bool keelLeg;
        bool waterLeg;
    };
    // Wide stations put the leg on the waterline, deep ones on the keel; types 9 and 10 follow the
    // smaller available angle (the keel-leg case at these wide stations).
    const Row rows[] = {
        {"wide", {-100, 204}, 2, false, true},  {"deep", {-200, 104}, 2, true, false},
        {"wide", {-100, 204}, 3, false, true},  {"deep", {-200, 104}, 3, true, false},
        {"wide", {-100, 204}, 9, true, false},  {"deep", {-200, 104}, 9, false, true},
        {"wide", {-100, 204}, 10, true, false}, {"deep", {-200, 104}, 10, false, true},
        {"wide", {-100, 204}, 11, true, true},  {"wide", {-100, 204}, 1, true, true},
    };
    for (const Row& row : rows) {
        StationInput in = row.geometry;
        in.halfArea = kLadderCases[row.type].area(LimitsOf(in));
        const UWArea& rec = Solve(in);
        ASSERT_EQ(rec.bottomType, row.type) << row.name;
        EXPECT_EQ(rec.hasLegKeel, row.keelLeg) << row.name << " " << row.type;
        EXPECT_EQ(rec.hasLegWater, row.waterLeg) << row.name << " " << row.type;
        EXPECT_EQ(IsNoPoint(rec.pJK), !row.keelLeg) << row.name << " " << row.type;
        EXPECT_EQ(IsNoPoint(rec.pJW), !row.waterLeg) << row.name << " " << row.type;
    }
}

TEST_F(BottomTypeTest, SquareKeelStationsBelowTheDiagonal) {
    const StationInput square{-100, 104, 0, 0};  // width past the keel = depth = 100
    const double d = 100;
    const double reference = 4 * d + d * d - kPiArea * d * d / 4;
    const double diagonal = 4 * d + d * d / 2;
    const struct {
        double area;
        int64_t type;
    } rows[] = {
        {reference, 4},
        {(4 * d + reference) / 2, 1},
        {(reference + diagonal) / 2, 5},
    };
    for (const auto& row : rows) {
        StationInput in = square;
        in.halfArea = row.area;
        Dbug::Reset();
        const UWArea& rec = Solve(in);
        ASSERT_EQ(rec.bottomType, row.type);
        const double measured = PolygonArea(OutlineOf(rec, HUWV::drft, HUWV::halfWLW));
        const double allowed = row.type == 4   ? 0.01 * d * d
                               : row.type == 5 ? 0.001 * (diagonal - HUWV::halfUnderWA)
                                               : 1e-9 * HUWV::halfUnderWA;
        EXPECT_NEAR(measured, HUWV::halfUnderWA, allowed + 1e-7 * HUWV::halfUnderWA) << row.type;
        EXPECT_LE(rec.exitAng, 1.047);
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(BottomTypeTest, SquareKeelQuarterCircleAndItsDigest) {
    Dbug::Reset();
    const UWArea& rec = Solve({-100, 104, 0, 0, 400 + 10000 - kPiArea * 10000 / 4});
    ASSERT_EQ(rec.bottomType, 4);
    EXPECT_EQ(rec.pCircleCtr, (Point{104, -100}));
    EXPECT_EQ(rec.radius, 100);
    EXPECT_EQ(rec.arshStartAngle, 3.141592653589793);
    EXPECT_EQ(rec.arshArcAngle, 1.570796326794897);
    EXPECT_EQ(rec.exitAng, 1.047);
    EXPECT_NE(Dbug::debugDigest().find("Using Bottom02_04Square"), std::string::npos);
    EXPECT_NE(Dbug::debugDigest().find("B5Chosen"), std::string::npos);
}

// Equal available angles above the diagonal's area: the arc tangent to both angle lines decides.
TEST_F(BottomTypeTest, SameAvailableAngleStations) {
    const double sideDeg = (std::atan(1.2) - std::atan(1 / 1.2)) / 0.017453293;
    const Geometry geometries[] = {
        {"square", {-100, 104, 0, 0}},
        {"wide with a side angle", {-100, 124, 0, sideDeg}},
    };
    for (const Geometry& g : geometries) {
        const LimitAreas l = LimitsOf(g.input);
        // The diagonal's area plus the segment of the arc whose chord angle is the available angle.
        const double t = HUWV::medialAvailAng;
        const double r = HUWV::diagonalLength / (2 * std::sin(t));
        const double arcArea = l.diagonal + r * r / 2 * (2 * t - std::sin(2 * t));
        const struct {
            double area;
            int64_t type;
        } rows[] = {{arcArea, 8}, {(l.diagonal + arcArea) / 2, 7}, {(arcArea + l.max) / 2, 11}};
        for (const auto& row : rows) {
            StationInput in = g.input;
            in.halfArea = row.area;
            const UWArea& rec = Solve(in);
            const std::string label = std::string(g.name) + ", type " + std::to_string(row.type);
            ASSERT_EQ(rec.bottomType, row.type) << label;
            ExpectOutlineHoldsTheArea(rec, label);
            if (row.type == 8) {
                EXPECT_EQ(rec.arshStartAngle, HUWV::angSideRad) << label;
                EXPECT_NEAR(rec.exitAng, HUWV::angSideRad, 1e-9) << label;
            }
        }
    }
    EXPECT_TRUE(svc().messages.empty());
}

// Available angles equal within 1 % but not exactly (a nearly square station): the circle
// tangent at the keel edge point misses the waterline edge point, so the same-angle shapes would
// not hold the area; the ladder shapes the station instead, within its tolerance.
TEST_F(BottomTypeTest, NearlyEqualAvailableAnglesAreShapedByTheLadder) {
    const StationInput nearlySquare{-98.94, 103.39, 0, 0};
    const LimitAreas l = LimitsOf(nearlySquare);
    for (double area : {(l.diagonal + l.a8) / 2, l.a8, (l.a8 + l.a10) / 2, l.a10,
                        (l.a10 + l.max) / 2, 8132.555}) {
        StationInput in = nearlySquare;
        in.halfArea = area;
        const UWArea& rec = Solve(in);
        const std::string label =
            "area " + std::to_string(area) + ", type " + std::to_string(rec.bottomType);
        ExpectOutlineHoldsTheArea(rec, label);
        EXPECT_TRUE(UWXS::HeldArea(kStation).holds) << label;
    }
    EXPECT_TRUE(svc().messages.empty());
}

// A station whose hull tables give no depth has nothing to shape: it keeps the minimum keel
// instead of a trapezoid whose keel corner lies at infinity.
TEST_F(BottomTypeTest, StationWithoutDepthIsTheFlatMinimumKeel) {
    for (double area : {0.0, 0.5, 50.0}) {
        const UWArea& rec = Solve({0, 104, 0, 0, area});
        EXPECT_EQ(rec.bottomType, 0) << area;
        EXPECT_EQ(rec.pJK, (Point{4, 0})) << area;
        EXPECT_EQ(rec.exitAng, 1.047) << area;
        EXPECT_TRUE(std::isfinite(rec.pJK.X)) << area;
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(BottomTypeTest, StationsWithTheSameValuesTakeTheSameType) {
    const StationInput in{-120, 180, 3, 4, 9000};
    const UWArea first = Solve(in);
    const UWArea& second = Solve(in);
    EXPECT_EQ(first.bottomType, second.bottomType);
    EXPECT_EQ(first.radius, second.radius);
    EXPECT_EQ(first.pCircleCtr, second.pCircleCtr);
}

// The area an outline holds, its arc counted as an arc, is the area of the outline drawn with a
// very fine arc; every solved type holds its station's area by that measure.
TEST_F(BottomTypeTest, OutlineAreaCountsTheArcAsAnArc) {
    std::vector<Geometry> geometries(std::begin(kLadderGeometries), std::end(kLadderGeometries));
    geometries.push_back({"square", {-100, 104, 0, 0}});
    ForEachLadderStation(geometries, [](const UWArea& rec, int64_t, const std::string& label) {
        const UWXS::AreaHeld held = UWXS::HeldArea(kStation);
        EXPECT_TRUE(held.holds) << label;
        EXPECT_EQ(held.asked, HUWV::halfUnderWA) << label;
        if (rec.bottomType == 0 || rec.bottomType == 13) {
            return;  // the least section, and the trapezoid drawn like type 12
        }
        const double fine = PolygonArea(OutlineOf(rec, HUWV::drft, HUWV::halfWLW, nullptr, 20000));
        EXPECT_NEAR(UWXS::OutlineArea(rec), fine, 1e-7 * fine) << label;
    });
}

TEST_F(BottomTypeTest, AnOutlineOutsideItsSolversToleranceDoesNotHold) {
    StationInput in = kLadderGeometries[0].input;
    in.halfArea = LimitsOf(in).a10;
    UWArea rec = Solve(in);
    ASSERT_EQ(rec.bottomType, 10);
    EXPECT_TRUE(UWXS::HeldArea(kStation).holds);
    UWXS::acUWA[kStation].radius *= 1.2;  // a larger arc on the same centre
    const UWXS::AreaHeld held = UWXS::HeldArea(kStation);
    EXPECT_FALSE(held.holds);
    EXPECT_GT(std::abs(held.held - held.asked), held.tolerance);

    UWXS::acUWA[kStation].bottomType = -1;  // unsolved
    EXPECT_FALSE(UWXS::HeldArea(kStation).holds);
}

TEST_F(BottomTypeTest, ArcSamplingLossOfAPolygonInAnArc) {
    // A half circle through 3 points (2 chords) misses the half disc less the triangle.
    EXPECT_NEAR(UWXS::ArcSamplingLoss(2, kPiArea, 2), kPiArea * 2 - 4, 1e-12);
    EXPECT_EQ(UWXS::ArcSamplingLoss(2, kPiArea, 0), 0);
    EXPECT_LT(UWXS::ArcSamplingLoss(100, 1.0, 31), UWXS::ArcSamplingLoss(100, 1.0, 7));
}

}  // namespace
