/*
 * Builds an arched deck's right half from three arcs. archGeometry places a fair circle at the
 * seam, another under the top, and a main circle touching both, and finds the angles where they
 * meet. CreateDeckArchRt samples the seam fair arc, the main arc and the top fair arc in that
 * order, then reverses the list so it starts on the centre line.
 */
#include "hull/outline/XSMDeckArch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/OpenDesign.h"
#include "geometry/CircularSegments.h"
#include "geometry/PointsAndLines.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSMState.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"

namespace XSM {

namespace {

constexpr double kQuarterTurn = 1.570796326794897;
constexpr double kArcTolerance = 0.01;

double distance(const Point& a, const Point& b) {
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

struct ArchCounts {
    int64_t fair;
    int64_t main;
};

ArchCounts splitBudget(int64_t n) {
    // n = 40 gives 10 fair and 30 main points; n = 8 gives 2 and 6, clamped to 3 and 10.
    const int64_t quarter = n / 4;
    return {std::clamp<int64_t>(quarter, 3, 20), std::clamp<int64_t>(n - quarter, 10, 200)};
}

// The three arcs and the angles where they meet, in section coordinates.
struct ArchGeometry {
    Point seamCentre;  // C2
    Point topCentre;   // C1
    double fairRadius;
    Point mainCentre;
    double mainRadius;
    double aSeam;
    double aTop;
};

ArchGeometry archGeometry(double b, double s, double d) {
    const double h = d - s;
    const bool wide = b > h;
    // The fair radius is capped by a third of the half-breadth and three quarters of the rise,
    // e.g. fair circle 100, b 600, rise 300 gives r 100.
    const double r =
        std::min(std::min(static_cast<double>(GetDeckArchFairCircle()), b / 3.0), 3.0 * h / 4.0);
    const Point c1{0.0, d - r};
    const Point c2{b - r, s};
    const double len = distance(c1, c2);
    const double dx = b - r;
    const double dy = h - r;
    // q puts c3 on the centre line (wide) or at seam height (tall), q away from both c1 and c2.
    // With r 100, b 600, s 0, d 300: dx 500, dy 200, len² 290000, so q = 290000 / 400 = 725 and c3
    // = (0, -525), 725 from (500, 0). bigR = q + r touches both fair circles.
    const double q = wide ? (len / 2.0) * len / dy : (len / 2.0) * len / dx;
    const Point c3 = wide ? Point{0.0, (d - r) - q} : Point{(b - r) - q, s};
    const double bigR = q + r;
    const int64_t f = App::Kavra.riValue("ArchFlatness");
    const double shift = static_cast<double>(f) * (bigR / 10.0);
    // The shift is perpendicular to the chord c1-c2, down and away from the deck, so c4 stays
    // equally far from c1 and c2, and r4 + r still touches both fair circles.
    const Point c4{c3.X - shift * dy / len, c3.Y - shift * dx / len};
    const double r4 = distance(c4, c1);

    // The main arc defaults to 0 through a quarter turn about c3; each branch below replaces only
    // the angle that c3's placement changes.
    ArchGeometry g{c2, c1, r, c3, bigR, 0.0, kQuarterTurn};
    if (f != 0) {
        g.mainCentre = c4;
        g.mainRadius = r4 + r;
        g.aTop = std::atan((c1.Y - c4.Y) / (c1.X - c4.X));
        g.aSeam = std::atan((c2.Y - c4.Y) / (c2.X - c4.X));
    } else if (std::abs(h - b) < 0.01) {
        // both fair arcs collapse: the main arc alone, close to a quarter circle
    } else if (wide) {
        g.aSeam = std::atan((s - c3.Y) / (b - r));
    } else {
        g.aTop = std::atan((h - r) / (0.0 - c3.X));
    }
    return g;
}

// Appends an arc's points, leaving out the first when it repeats the previous arc's last.
void appendArc(std::vector<Point>& deck, const std::vector<Point>& arc, bool skipFirst) {
    deck.insert(deck.end(), arc.begin() + (skipFirst && !arc.empty() ? 1 : 0), arc.end());
}

}  // namespace

int64_t GetDeckArchFairCircle() {
    return guarded(where::moduleMethod("XSM", "GetDeckArchFairCircle"), [] {
        const int64_t sharpness = App::Kavra.riValue("ArchSharpness");
        int64_t radius = 0;
        // An overflowing product throws, which guarded reports, and the caller gets 0.
        if (__builtin_mul_overflow(sharpness, int64_t{5}, &radius)) {
            throw InvalidArgumentException(
                "ArchSharpness is too large: " + std::to_string(sharpness) + ".");
        }
        return radius;
    });
}

std::vector<Point> CreateDeckArchRt(int64_t station, int64_t n) {
    return guarded(where::moduleMethod("XSM", "CreateDeckArchRt"), [&] {
        iPositionMostRecent = station;
        const ArchCounts counts = splitBudget(n);
        std::vector<Point> deck;
        // The station is held within 0 and "Length" and truncated, so a negative station gives p 0
        // and no points; design values are read at p.
        double held = std::max(static_cast<double>(station), 0.0);
        held = std::min(held, App::Kavra.rdValue("Length"));
        const auto p = static_cast<int64_t>(held);
        if (p == 0 || p == App::Kavra.riValue("Length")) {
            return deck;
        }
        const double b = station::Millimetres(Hy::smB, p);
        const double s = station::Millimetres(Hy::smS, p);
        const double d = station::Millimetres(Hy::htDP, p);
        if (!(d - s > 0.0) || !(b > 0.0)) {
            // No arch stands on the seam: the deck is the straight line from the top to the seam.
            return std::vector<Point>{{0.0, d}, {b, s}};
        }
        const ArchGeometry g = archGeometry(b, s, d);
        deck.reserve(
            static_cast<std::size_t>(2 * counts.fair + std::min<int64_t>(counts.main, 100)));
        // The seam fair arc runs from angle 0, the seam point met vertically, to aSeam; later arcs
        // drop their first point, the tangent point they share with the arc before.
        appendArc(deck,
                  MathByRef::PointOnArc(counts.fair, 0.0, g.aSeam, g.seamCentre, g.fairRadius,
                                        kArcTolerance),
                  false);
        appendArc(deck,
                  MathByRef::PointOnArc(counts.main, g.aSeam, g.aTop, g.mainCentre, g.mainRadius,
                                        kArcTolerance),
                  true);
        appendArc(deck,
                  MathByRef::PointOnArc(counts.fair, g.aTop, kQuarterTurn, g.topCentre,
                                        g.fairRadius, kArcTolerance),
                  true);
        // The deck is built seam first, so reversing it puts the top first; the top point's X is
        // forced to exactly 0.
        MathByRef::ReverseInPlacePtArray(deck);
        deck.front().X = 0.0;
        return deck;
    });
}

}  // namespace XSM
