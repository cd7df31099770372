#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "hull/outline/XSM.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXSTable.h"
#include "hy_fixture_test.h"

// The built-in 5000 mm design ("Enter" 229, "Leave" 4966) with hand-set station values: every
// hull table and the underwater table sized to the design and zero (records fresh), so that a
// test states exactly the stations it builds.
class XsmTest : public HullTest {
  protected:
    static constexpr int64_t kLength = 5000;
    static constexpr int64_t kEnter = 229;
    static constexpr int64_t kLeave = 4966;

    void SetUp() override {
        HullTest::SetUp();
        HUWV::InitializePointProperties();
        for (std::vector<int64_t>* table :
             {&Hy::htDP, &Hy::htHP, &Hy::smB, &Hy::smS, &Hy::waL, &Hy::uwA}) {
            table->assign(kLength + 1, 0);
        }
        UWXS::acUWA.assign(kLength + 1, UWXS::FreshRecord());
    }

    // Station values in millimetres, stored as the tables hold them (hundredths).
    struct StationValues {
        double seamBreadth = 0;
        double seamHeight = 0;
        double waterline = 0;
        double hullProfile = 0;
        double deckHeight = 0;
    };

    static int64_t Hundredths(double mm) { return std::llround(mm * 100.0); }

    static void SetStation(int64_t p, const StationValues& v) {
        Hy::smB[p] = Hundredths(v.seamBreadth);
        Hy::smS[p] = Hundredths(v.seamHeight);
        Hy::waL[p] = Hundredths(v.waterline);
        Hy::htHP[p] = Hundredths(v.hullProfile);
        Hy::htDP[p] = Hundredths(v.deckHeight);
    }

    // The station's record, marked as solved for the station with the given exit angle.
    static UWArea& Solved(int64_t p, int64_t bottomType, double exitAngle = 0.0) {
        UWArea& r = UWXS::acUWA[p];
        r.positionMM = p;
        r.bottomType = bottomType;
        r.exitAng = exitAngle;
        return r;
    }

    static std::vector<Point> Nodes(const std::shared_ptr<PolylineG>& poly) {
        return poly ? *poly->apNuck : std::vector<Point>{};
    }
};
