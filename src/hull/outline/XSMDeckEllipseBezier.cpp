/*
 * Builds the two smooth deck shapes of a station's right half. Each clamps the count and reads the
 * seam half-breadth, seam height and deck height at the station. deckFromSeam then computes point
 * i counting from the seam and stores it at n - 1 - i, so the list runs from the centre line to
 * the seam.
 */
#include "hull/outline/XSMDeckEllipseBezier.h"

#include <algorithm>
#include <cmath>

#include "design/OpenDesign.h"
#include "geometry/Bezier.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSMState.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace XSM {

namespace {

constexpr double kQuarterTurn = 1.570796326794897;
constexpr int64_t kEllipseLogIndex = 31;

int64_t heldCount(int64_t n) {
    return std::clamp<int64_t>(n, 10, 200);
}

struct DeckValues {
    double b;  // seam half-breadth
    double s;  // seam height
    double d;  // deck centre-line height
};

DeckValues readDeckValues(int64_t p) {
    return {station::Millimetres(Hy::smB, p), station::Millimetres(Hy::smS, p),
            station::Millimetres(Hy::htDP, p)};
}

// Point i of the deck is made seam first; stored from the back, so the array runs from the
// centre line to the seam, with the centre-line point's X exactly 0.
template <class PointAt>
std::vector<Point> deckFromSeam(int64_t n, PointAt pointAt) {
    std::vector<Point> deck(static_cast<std::size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
        deck[static_cast<std::size_t>(n - 1 - i)] = pointAt(i);
    }
    // n is at least 10 here, so front() exists; the top point's computed X (cos of a quarter turn,
    // or a Bezier evaluation) need not come out exactly 0.
    deck.front().X = 0.0;
    return deck;
}

}  // namespace

std::vector<Point> CreateDeckEllipseRt(int64_t station, int64_t n) {
    return guarded(where::moduleMethod("XSM", "CreateDeckEllipseRt"), [&] {
        iPositionMostRecent = station;
        n = heldCount(n);
        const DeckValues v = readDeckValues(station);
        // n - 1 steps run from angle 0 at the seam to a quarter turn at the top; n = 10 gives
        // steps of 10°. Because n is at least 10, the division never sees zero.
        const double q = kQuarterTurn / static_cast<double>(n - 1);
        return deckFromSeam(n, [&](int64_t i) {
            if (i == kEllipseLogIndex) {
                services().systemLog("2026 § 01/08/26 2018 ¢  START");
            }
            const double a = static_cast<double>(i) * q;
            return Point{v.b * std::cos(a), v.s + std::sin(a) * (v.d - v.s)};
        });
    });
}

std::vector<Point> CreateDeckBezierRt(int64_t station, int64_t n) {
    return guarded(where::moduleMethod("XSM", "CreateDeckBezierRt"), [&] {
        iPositionMostRecent = station;
        n = heldCount(n);
        const DeckValues v = readDeckValues(station);
        // A value of 0 puts control1 on the seam point and control2 on the top point, giving a
        // straight line; 10 puts both controls on the corner (b, d).
        const double k = App::Kavra.rdValue("DeckBezierShallow") / 10.0;
        const Point end1{v.b, v.s};
        const Point control1{v.b, v.s + k * (v.d - v.s)};
        const Point control2{k * v.b, v.d};
        const Point end2{0.0, v.d};
        double ax3, ax2, ax1, ax0, ay3, ay2, ay1, ay0;
        MathByRef::Bezier(ax3, ax2, ax1, ax0, end1.X, end2.X, control1.X, control2.X);
        MathByRef::Bezier(ay3, ay2, ay1, ay0, end1.Y, end2.Y, control1.Y, control2.Y);
        return deckFromSeam(n, [&](int64_t i) {
            // t runs from 0 to 1 in n - 1 equal steps; n = 11 gives steps of 0.1.
            const double t = static_cast<double>(i) / static_cast<double>(n - 1);
            return Point{MathRtrnDou::BezierX_1Ax2Bx3Cx4Dx5t(ax3, ax2, ax1, ax0, t),
                         MathRtrnDou::BezierY_1Ay2By3Cy4Dy5t(ay3, ay2, ay1, ay0, t)};
        });
    });
}

}  // namespace XSM
