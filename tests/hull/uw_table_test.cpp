// The underwater table's sizing, its flags and the underwater record itself.
#include "uw_fixture_test.h"

namespace {

using TableTest = UnderwaterTest;

// Replaces the whole design with a fresh one whose data holds only "Length", so no value from an
// earlier test is read.
void SetLength(int64_t length) {
    App::Kavra = KayakInfo();
    App::Kavra.KD = nlohmann::ordered_json::object();
    App::Kavra.KD["Length"] = length;
}

TEST_F(TableTest, BuildsLengthPlusOneFreshRecords) {
    SetLength(12);
    UWXS::Initialize_acUWA(false);
    // Length 12 gives 13 records, one for each station from 0 to 12 inclusive, each marked
    // unsolved with −1 and a zero centre.
    ASSERT_EQ(UWXS::acUWA.size(), 13u);
    for (const UWArea& rec : UWXS::acUWA) {
        EXPECT_EQ(rec.positionMM, -1);
        EXPECT_EQ(rec.bottomType, -1);
        EXPECT_EQ(rec.exitAng, -1.0);
        EXPECT_EQ(rec.radius, -1.0);
        EXPECT_EQ(rec.arshArcAngle, -1.0);
        EXPECT_EQ(rec.arshStartAngle, -1.0);
        EXPECT_EQ(rec.exitWaterSeam, 0);
        EXPECT_EQ(rec.pCircleCtr, (Point{0, 0}));
        EXPECT_FALSE(rec.hasLegKeel);
    }
    // Building sets isInitialized but leaves both up-to-date flags false, since no record is
    // filled yet.
    EXPECT_TRUE(UWXS::isInitialized);
    EXPECT_FALSE(UWXS::isUptoDate_acUWA);
    EXPECT_FALSE(UWXS::isUptoDate_acUWA_cm);
}

TEST_F(TableTest, ABuiltTableIsKeptUnlessForced) {
    SetLength(12);
    UWXS::Initialize_acUWA(false);
    UWXS::acUWA[5].bottomType = 7;
    // Without force, an already built table is kept with its edits; force rebuilds it with fresh
    // records.
    UWXS::Initialize_acUWA(false);
    EXPECT_EQ(UWXS::acUWA[5].bottomType, 7);
    UWXS::Initialize_acUWA(true);
    EXPECT_EQ(UWXS::acUWA[5].bottomType, -1);
}

TEST_F(TableTest, ALengthThatNoLongerFitsClearsTheFlags) {
    SetLength(12);
    UWXS::Initialize_acUWA(false);
    UWXS::isUptoDate_acUWA = true;
    UWXS::isUptoDate_acUWA_cm = true;
    EXPECT_FALSE(UWXS::NeedsInitialization());
    App::Kavra.KD["Length"] = 20;
    // NeedsInitialization compares the table with the new length and, when it answers yes, clears
    // all three flags.
    EXPECT_TRUE(UWXS::NeedsInitialization());
    EXPECT_FALSE(UWXS::isInitialized);
    EXPECT_FALSE(UWXS::isUptoDate_acUWA);
    EXPECT_FALSE(UWXS::isUptoDate_acUWA_cm);
    UWXS::Initialize_acUWA(false);
    EXPECT_EQ(UWXS::acUWA.size(), 21u);
}

TEST_F(TableTest, MissingLengthIsReported) {
    SetLength(12);
    UWXS::Initialize_acUWA(false);
    App::Kavra.KD.erase("Length");
    EXPECT_FALSE(UWXS::NeedsInitialization());  // its default answer after the report
    EXPECT_EQ(UWXS::acUWA.size(), 13u);
    UWXS::isInitialized = false;
    // Clearing isInitialized makes the next build run. With no length, the build empties the
    // table, logs once and leaves the flag false.
    UWXS::Initialize_acUWA(false);
    EXPECT_TRUE(UWXS::acUWA.empty());
    EXPECT_FALSE(UWXS::isInitialized);
    EXPECT_EQ(Count(svc().logLines, "Exception - UWXS.NeedsInitialization"), 1);
    EXPECT_EQ(Count(svc().logLines, "Exception - UWXS.Initialize_acUWA"), 1);
    // The fill of an empty table visits nothing and still counts as done.
    UWXS::FillAll_acUWA();
    EXPECT_TRUE(UWXS::isUptoDate_acUWA);
}

// The record's own arc-shape conversion, reached through a subclass.
struct ArcShapeRecord : UWArea {
    using UWArea::TranslateToArcShapeAngles;
};

TEST_F(TableTest, RecordEmptyingAndArcShapeAngles) {
    UWArea rec;
    // On a default record, emptying zeroes positionMM, sets bottomType, arshArcAngle and exitAng
    // to −1, and sets the three points to a large marker.
    rec.PropertiesToEmptyValues();
    EXPECT_EQ(rec.positionMM, 0);
    EXPECT_EQ(rec.radius, 0);
    EXPECT_EQ(rec.arshStartAngle, 0);
    EXPECT_EQ(rec.bottomType, -1);
    EXPECT_EQ(rec.arshArcAngle, -1.0);
    EXPECT_EQ(rec.exitAng, -1.0);
    for (const Point& p : {rec.pCircleCtr, rec.pJK, rec.pJW}) {
        EXPECT_EQ(p, (Point{99999999, 99999999}));
    }
    UWArea solved;
    solved.radius = 12.5;
    solved.arshStartAngle = 2;
    solved.exitWaterSeam = 0.3;
    solved.hasLegKeel = true;
    solved.localAngSideRad = 0.1;
    // Emptying does not touch radius, arshStartAngle or exitWaterSeam, so the zeros on the first
    // record came from its construction. It does clear hasLegKeel and localAngSideRad.
    solved.PropertiesToEmptyValues();
    const UWArea once = solved;
    solved.PropertiesToEmptyValues();
    EXPECT_EQ(solved.radius, 12.5);
    EXPECT_EQ(solved.arshStartAngle, 2);
    EXPECT_EQ(solved.exitWaterSeam, 0.3);
    EXPECT_FALSE(solved.hasLegKeel);
    EXPECT_EQ(solved.localAngSideRad, 0);
    // A second emptying changes nothing the property line shows, and an emptied record has no
    // wetted surface.
    EXPECT_EQ(solved.PropertyLine(), once.PropertyLine());
    EXPECT_EQ(solved.WettedSurfaceCalculate(), 0.0);

    double arc = 0, start = 0;
    // The arc angle is the second angle less the first, and the start is 2π less the second: (0,
    // 1.5) gives 1.5 and 2π − 1.5, while (1.5, 1.0) gives −0.5 and 2π − 1.0.
    ArcShapeRecord::TranslateToArcShapeAngles(0, 1.5, arc, start);
    EXPECT_EQ(arc, 1.5);
    // The exact comparison holds only because the conversion uses 2π truncated to 6.283185307.
    EXPECT_EQ(start, 6.283185307 - 1.5);
    ArcShapeRecord::TranslateToArcShapeAngles(1.5, 1.0, arc, start);
    EXPECT_EQ(arc, -0.5);
    EXPECT_EQ(start, 6.283185307 - 1.0);
}

}  // namespace
