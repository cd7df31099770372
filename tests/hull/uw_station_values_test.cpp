// The station values of module HUWV, computed from the hull tables and the design's angles.
#include <cmath>

#include "hull/underwater/UWXSSolvers.h"
#include "uw_fixture_test.h"

namespace {

using StationValuesTest = StationTest;

TEST_F(StationValuesTest, NarrowShallowStationWithTheFloorOfTheWaterlineWidth) {
    // uwA 600, waL 250 and htHP -120 hundredths.
    SetStation({-1.2, 2.5, 0, 0, 3});
    // From the values read back, the row gives drft, halfWLW, the bottom and side design angles in
    // degrees, and halfUnderWA.
    HUWV::CalcValues(kStation);
    EXPECT_EQ(HUWV::halfUnderWA, 3);
    // Set to 2.5 but read back as 6, the floor the test name refers to; wthPastMinKeel is then 6 −
    // 4 = 2.
    EXPECT_EQ(HUWV::halfWLW, 6);
    EXPECT_EQ(HUWV::drft, -1.2);
    EXPECT_EQ(HUWV::halfMinKeel, 4);
    EXPECT_EQ(HUWV::wthPastMinKeel, 2);
    // Zero because the draft of 1.2 is shallower than the 10 the angles need, and the design
    // angles are zero as well.
    EXPECT_EQ(HUWV::angBottomRad, 0);
    EXPECT_EQ(HUWV::angSideRad, 0);
    // halfMinArea is halfMinKeel times depth, 4 × 1.2. halfUWA_PastMinKeel is halfUnderWA less
    // that, 3 − 4.8. halfMaxAreaPossible is the rectangle 6 × 1.2, and diagonalAreaPlus adds the
    // triangle 2 × 1.2 / 2 to halfMinArea.
    EXPECT_DOUBLE_EQ(HUWV::halfMinArea, 4.8);
    EXPECT_DOUBLE_EQ(HUWV::halfUWA_PastMinKeel, -1.8);
    EXPECT_DOUBLE_EQ(HUWV::halfMaxAreaPossible, 7.2);
    EXPECT_DOUBLE_EQ(HUWV::diagonalAreaPlus, 6);
    // With both angles zero, the opposite angle is a right angle and medialAvailAng is the
    // diagonal's angle, atan(1.2 / 2).
    EXPECT_EQ(HUWV::oppositeAngle, 1.570796326794897);
    EXPECT_DOUBLE_EQ(HUWV::medialAvailAng, std::atan(0.6));
    // The vertical side and the flat bottom meet at (6, −1.2), and the diagonal from (4, −1.2) to
    // (6, 0) has its middle at (5, −0.6).
    EXPECT_EQ(HUWV::pDraftEdgeMinArea, (Point{4, -1.2}));
    EXPECT_EQ(HUWV::pWaterlineEdgeMinArea, (Point{4, 0}));
    EXPECT_EQ(HUWV::pLateralEdgeWaterline, (Point{6, 0}));
    EXPECT_NEAR(HUWV::pOppositeIntersect.X, 6, 1e-12);
    EXPECT_NEAR(HUWV::pOppositeIntersect.Y, -1.2, 1e-12);
    EXPECT_DOUBLE_EQ(HUWV::pMiddleDiagonal.X, 5);
    EXPECT_DOUBLE_EQ(HUWV::pMiddleDiagonal.Y, -0.6);
}

TEST_F(StationValuesTest, DesignAnglesAboveHalfTheDiagonalsAnglesAreCapped) {
    SetStation({-100, 204, 40, 40, 1000});
    HUWV::CalcValues(kStation);
    // Past the minimum keel the section is 200 wide and 100 deep, so each 40 degree design angle
    // is capped at half the diagonal's angle to its own side: atan(0.5)/2 is about 0.232 radians
    // and atan(2)/2 about 0.554.
    EXPECT_EQ(HUWV::angBottomRad, std::atan(100.0 / 200.0) * 0.5);
    EXPECT_EQ(HUWV::angSideRad, std::atan(200.0 / 100.0) * 0.5);
    // The caps add to half of π/2 whatever the sizes, since atan(a/b) + atan(b/a) is π/2 for
    // positive a and b.
    EXPECT_NEAR(HUWV::angBottomRad + HUWV::angSideRad, 0.7853981633974483, 1e-12);
    // The actual-angle accessors return the capped values, not the design ones.
    EXPECT_EQ(UWXS::AngBottomRadActual(), HUWV::angBottomRad);
    EXPECT_EQ(UWXS::AngSideRadActual(), HUWV::angSideRad);
}

TEST_F(StationValuesTest, AnglesAreComputedFromTenMillimetresOn) {
    const struct {
        double drft, halfWLW;
        bool angled;
    } rows[] = {{-10, 14, true}, {-9.99, 14, false}, {-10, 13.99, false}, {-50, 104, true}};
    // Angles come in only with a depth of at least 10 and at least 10 of width past the minimum
    // keel of 4. So halfWLW 14 passes, while 13.99 or a draft of −9.99 zeroes both angles.
    for (const auto& r : rows) {
        SetStation({r.drft, r.halfWLW, 5, 3, 100});
        HUWV::CalcValues(kStation);
        // The expectation uses the truncated degree-to-radian factor 0.017453293 for an exact
        // match.
        EXPECT_EQ(HUWV::angBottomRad, r.angled ? 5 * 0.017453293 : 0) << r.drft << " " << r.halfWLW;
        EXPECT_EQ(HUWV::angSideRad, r.angled ? 3 * 0.017453293 : 0) << r.drft << " " << r.halfWLW;
    }
}

// The largest straight-sided section is the quadrangle that the station's own angle lines bound
// (keel edge, (4, 0), waterline edge, their meeting point), whether the station keeps the design
// angles, caps them or zeroes them: the bottom types built on it then hold the area asked.
TEST_F(StationValuesTest, TheLargestAreaIsBoundedByTheStationsOwnAngleLines) {
    struct Row {
        const char* what;
        StationInput in;
    };
    const std::vector<Row> rows = {
        {"kept", {-100, 204, 10, 10, 100}},
        {"side angle capped", {-100, 204, 0, 80, 100}},
        {"bottom angle capped", {-300, 60, 60, 0, 100}},
        {"both capped", {-98, 80, 89, 89, 100}},
        {"zeroed: too shallow", {-8, 104, 10, 10, 100}},
        {"zeroed: too narrow", {-100, 12, 30, 30, 100}},
    };
    for (const Row& row : rows) {
        SetStation(row.in);
        HUWV::CalcValues(kStation);
        const double quadrangle = PolygonArea({HUWV::pDraftEdgeMinArea,
                                               {4, 0},
                                               HUWV::pLateralEdgeWaterline,
                                               HUWV::pOppositeIntersect});
        // The quadrangle must equal the area past the minimum keel, within a relative 1e-6, in
        // every row.
        EXPECT_NEAR(HUWV::halfMaxAreaPossible - HUWV::halfMinArea, quadrangle, 1e-6 * quadrangle)
            << row.what;
    }
    SetStation({-8, 104, 10, 10, 100});  // both station angles 0: the whole rectangle
    HUWV::CalcValues(kStation);
    // With both angles zeroed the quadrangle is the rectangle past the keel, so the total is
    // halfWLW times depth, 104 × 8, written here as 100 × 8 plus the keel's 4 × 8.
    EXPECT_EQ(HUWV::halfMaxAreaPossible, 100 * 8.0 + 4 * 8.0);
}

TEST_F(StationValuesTest, OutsideStationsChangeNothing) {
    SetStation({-100, 204, 0, 0, 1000});
    HUWV::CalcValues(kStation);
    const double area = HUWV::halfUnderWA;
    App::Kavra.KD.erase("Leave");  // not read for a station at or before "Enter"
    // Station 0 returns without any report despite the missing "Leave". Stations 4 and 7, at and
    // beyond the restored "Leave" of 4, return too, so halfUnderWA keeps the value from kStation.
    HUWV::CalcValues(0);
    App::Kavra.KD["Leave"] = 4;
    HUWV::CalcValues(4);
    HUWV::CalcValues(7);
    EXPECT_EQ(HUWV::halfUnderWA, area);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(StationValuesTest, MissingDesignAngleStopsBeforeTheReferenceAreas) {
    SetStation({-100, 204, 4, 4, 1000});
    HUWV::CalcValues(kStation);
    const double bottom = HUWV::angBottomRad;
    App::Kavra.KD.erase("BottomAngleDegree");
    // The new area of 300000 hundredths halves to 1500, which shows whether the first steps ran.
    Hy::uwA[kStation] = 300000;
    HUWV::CalcValues(kStation);
    EXPECT_EQ(HUWV::halfUnderWA, 1500);
    EXPECT_EQ(HUWV::angBottomRad, bottom);  // kept from the station before
    // The steps before the failing angle still run: 1500 less halfMinArea 4 × 100 gives 1100. The
    // failure is logged once by the accessor and once by CalcValues.
    EXPECT_EQ(HUWV::halfUWA_PastMinKeel, 1100);
    EXPECT_EQ(Count(svc().logLines, "Exception - HUWV.AngBottomRadActual"), 1);
    EXPECT_EQ(Count(svc().logLines, "Exception - HUWV.CalcValues"), 1);
}

TEST_F(StationValuesTest, PointsMustExistBeforeTheFirstStation) {
    SetStation({-100, 204, 0, 0, 1000});
    // Reset leaves the points unbuilt. CalcValues still sets every number but logs one exception
    // and leaves pDraftEdgeMinArea at its default.
    HUWV::Reset();
    HUWV::CalcValues(kStation);
    EXPECT_EQ(HUWV::halfUnderWA, 1000);  // every number is set
    // 200 × 100 / 2 is the diagonal triangle past the keel, and 400 is halfMinArea, 4 × 100.
    EXPECT_DOUBLE_EQ(HUWV::diagonalAreaPlus, 200 * 100 / 2 + 400);
    EXPECT_EQ(HUWV::pDraftEdgeMinArea, (Point{}));
    EXPECT_EQ(Count(svc().logLines, "Exception - HUWV.CalcValues"), 1);
    // Building the points first lets the same call fill them, here the keel edge at (halfMinKeel,
    // drft).
    HUWV::InitializePointProperties();
    HUWV::CalcValues(kStation);
    EXPECT_EQ(HUWV::pDraftEdgeMinArea, (Point{4, -100}));
    HUWV::InitializePointProperties();  // a second call keeps the points
    EXPECT_EQ(HUWV::pDraftEdgeMinArea, (Point{4, -100}));
}

TEST_F(StationValuesTest, TableWithoutTheStationIsReported) {
    SetStation({-100, 204, 0, 0, 1000});
    Hy::uwA.clear();
    // With the table emptied there is no row for the station, so halfUnderWA stays 0 and one
    // exception is logged.
    HUWV::CalcValues(kStation);
    EXPECT_EQ(HUWV::halfUnderWA, 0);
    EXPECT_EQ(Count(svc().logLines, "Exception - HUWV.CalcValues"), 1);
}

}  // namespace
