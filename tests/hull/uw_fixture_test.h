#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "design/WholeNumberList.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "hull/underwater/UWXSHeldArea.h"
#include "platform/core/ModuleState.h"
#include "support/TestEnvironment.h"

// Clean hull tables, underwater values and underwater table in every test (the fixture's reset).
class UnderwaterTest : public ServicesTest {
  protected:
    // The built-in 5000 mm design, stretched along the hull to `length`, with the control points a
    // loaded design receives.
    static void OpenBuiltInDesign(int64_t length = 5000) {
        App::Kavra = KayakInfo();
        App::Kavra.Fill_KD("", "", "");
        const double factor = static_cast<double>(length) / 5000.0;
        auto stretched = [&](int64_t station) {
            return std::llround(static_cast<double>(station) * factor);
        };
        for (const char* key : {"Length", "Enter", "Leave", "LocMaxArea", "LocMaxWtrWth",
                                "LocMaxSeamWth", "LocSeamHtLow", "HullStartFlat", "HullEndFlat",
                                "LocMaxDrftBow", "LocMaxDrftStern", "SternX", "Displacement_cm3"}) {
            App::Kavra.KD[key] = stretched(App::Kavra.riValue(key));
        }
        std::string deck;
        bool station = true;
        const std::string deckPts = App::Kavra.rsValue("DeckPts");
        for (auto piece : WholeNumberList::Pieces(deckPts)) {
            const int64_t number = WholeNumberList::ParseWholeNumber(piece).value_or(0);
            deck +=
                (deck.empty() ? "" : ",") + std::to_string(station ? stretched(number) : number);
            station = !station;
        }
        App::Kavra.KD["DeckPts"] = deck;
        ControlPointDefaults::AddMissing(App::Kavra.KD);
    }

    // The start-up road: hull curves, underwater points, the table's fill and the smoothing.
    static void StartUp() {
        Pyl::Initialize();
        Hy::FillAll();
        UWXS::SolveAllStations();
    }

    int64_t Count(const std::vector<std::string>& lines, const std::string& text) {
        return std::count(lines.begin(), lines.end(), text);
    }
};

// One inside station (2 of a 4 mm design entered at 0 and left at 4) built from hull-table
// values, so that HUWV::CalcValues derives every station value as it does for a real hull.
struct StationInput {
    double drft = -100;    // keel height, mm
    double halfWLW = 204;  // waterline half-breadth, mm
    double bottomDeg = 0;  // design angles, degrees
    double sideDeg = 0;
    double halfArea = 1000;  // required half area, mm² (stored to the hull table's resolution)
};

class StationTest : public UnderwaterTest {
  public:
    static constexpr int64_t kStation = 2;

    // Writes the design (entered at 0, left at `length`) and hull tables whose inside stations
    // all hold the input's values; the table is built, not filled.
    static void SetStation(const StationInput& in, int64_t length = 4) {
        App::Kavra = KayakInfo();
        auto& kd = App::Kavra.KD;
        kd = nlohmann::ordered_json::object();
        kd["Length"] = length;
        kd["Enter"] = 0;
        kd["Leave"] = length;
        kd["BottomAngleDegree"] = in.bottomDeg;
        kd["SideAngleDegree"] = in.sideDeg;
        for (auto* table : {&Hy::uwA, &Hy::waL, &Hy::htHP, &Hy::smB, &Hy::smS}) {
            table->assign(static_cast<std::size_t>(length) + 1, 0);
        }
        for (int64_t i = 1; i < length; ++i) {
            Hy::uwA[i] = std::llround(in.halfArea * 2 * 100);
            Hy::waL[i] = std::llround(in.halfWLW * 100);
            Hy::htHP[i] = std::llround(in.drft * 100);
            Hy::smB[i] = Hy::waL[i] + 2000;
            Hy::smS[i] = 20000;
        }
        HUWV::InitializePointProperties();
        UWXS::Initialize_acUWA(true);
    }

    // Solves the station through the table's fill and returns its record.
    static const UWArea& Solve(const StationInput& in) {
        SetStation(in);
        UWXS::Fill_acUWA(kStation);
        return UWXS::acUWA[kStation];
    }
};

// The limit areas of a station's geometry, as the ladder members report them.
struct LimitAreas {
    double minKeel, a2, a4, diagonal, a8, a10, max;
};

inline LimitAreas LimitsOf(StationInput in) {
    in.halfArea = 0;  // no ladder member takes a station that needs no area
    StationTest::SetStation(in);
    HUWV::CalcValues(2);
    bool taken = false;
    LimitAreas limits{};
    limits.minKeel = HUWV::halfMinArea;
    limits.a2 = UWXS::Bottom02(2, taken);
    limits.a4 = UWXS::Bottom04(2, taken);
    limits.diagonal = HUWV::diagonalAreaPlus;
    limits.a8 = UWXS::Bottom08(2, taken);
    limits.a10 = UWXS::Bottom10(2, taken);
    limits.max = HUWV::halfMaxAreaPossible;
    return limits;
}

// The closed right-half outline a record describes, from the centre line at the keel round to the
// centre line on the waterline: minimum keel, keel leg, the arc sampled finely, water leg,
// waterline. The arc is generated as the outline parts draw it: from the mirrored start angle
// clockwise through the sweep. `arcGap` receives the largest distance between an arc end and the
// outline point it should meet.
inline std::vector<Point> OutlineOf(const UWArea& rec, double drft, double halfWLW,
                                    double* arcGap = nullptr, int arcSteps = 20000) {
    const Point keelEdge{4, drft};
    const Point waterlineEdge{halfWLW, 0};
    std::vector<Point> outline{{0, drft}};
    switch (rec.bottomType) {
        case 0:
            outline.push_back(keelEdge);
            outline.push_back({4, 0});
            break;
        case 6:
            outline.push_back(keelEdge);
            outline.push_back(waterlineEdge);
            break;
        case 12:
            outline.push_back(keelEdge);
            outline.push_back(rec.pJK);
            outline.push_back(waterlineEdge);
            break;
        case 13:
            outline.push_back(rec.pJK);
            outline.push_back(waterlineEdge);
            break;
        default: {
            outline.push_back(keelEdge);
            const Point keelEnd = rec.hasLegKeel ? rec.pJK : keelEdge;
            const Point waterEnd = rec.hasLegWater ? rec.pJW : waterlineEdge;
            if (rec.hasLegKeel) {
                outline.push_back(rec.pJK);
            }
            const int steps = arcSteps;
            std::vector<Point> arc;
            arc.reserve(steps + 1);
            const double start = 6.283185307 - rec.arshStartAngle;
            for (int i = 0; i <= steps; ++i) {
                const double angle = start - rec.arshArcAngle * i / steps;
                arc.push_back({rec.pCircleCtr.X + rec.radius * std::cos(angle),
                               rec.pCircleCtr.Y + rec.radius * std::sin(angle)});
            }
            auto dist = [](Point a, Point b) { return std::hypot(a.X - b.X, a.Y - b.Y); };
            if (dist(arc.front(), waterEnd) < dist(arc.front(), keelEnd)) {
                std::reverse(arc.begin(), arc.end());
            }
            if (arcGap) {
                *arcGap = std::max(dist(arc.front(), keelEnd), dist(arc.back(), waterEnd));
            }
            outline.insert(outline.end(), arc.begin(), arc.end());
            if (rec.hasLegWater) {
                outline.push_back(rec.pJW);
            }
            outline.push_back(waterlineEdge);
        }
    }
    outline.push_back({0, 0});
    return outline;
}

// Shoelace area of a closed polygon.
inline double PolygonArea(const std::vector<Point>& points) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return std::abs(twice) / 2;
}

// The measured outline may differ from the required area by the tolerance its solver works to.
inline double AllowedError(const UWArea& rec) {
    const double sampling = 1e-6 * HUWV::halfUnderWA;  // the arc is measured as a fine polygon
    return UWXS::SolverTolerance(rec) + sampling;
}

// Checks a solved record against the HUWV values of its station (computed last).
inline void ExpectOutlineHoldsTheArea(const UWArea& rec, const std::string& label,
                                      int arcSteps = 20000) {
    double arcGap = 0;
    const double measured =
        PolygonArea(OutlineOf(rec, HUWV::drft, HUWV::halfWLW, &arcGap, arcSteps));
    EXPECT_LT(arcGap, 1e-6 * HUWV::diagonalLength) << label << ": the arc does not meet its ends";
    if (rec.bottomType == 0) {
        // The minimum-keel rectangle stands for every area up to 1 % beyond it.
        EXPECT_NEAR(measured, HUWV::halfMinArea, 1e-9 * HUWV::halfMinArea) << label;
        EXPECT_LE(HUWV::halfUnderWA, 1.01 * HUWV::halfMinArea) << label;
        return;
    }
    EXPECT_NEAR(measured, HUWV::halfUnderWA, AllowedError(rec)) << label;
    EXPECT_LE(rec.exitAng, rec.bottomType == 9 ? 1.6 : 1.047) << label;
}
