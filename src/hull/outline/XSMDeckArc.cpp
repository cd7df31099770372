/*
 * Builds the deck arc of one station's cross-section from the deck height, seam height and seam
 * half-breadth stored in the hull tables. CalcDeckArcPoly derives the rise h above the seam, the
 * width w and a corner radius r. It then picks one of four shapes and returns the whole arc from
 * the left seam point to the right one. CreateDeckArcRt keeps the right half, starting from the
 * centre-line point.
 */
#include "hull/outline/XSMDeckArc.h"

#include <algorithm>
#include <cmath>

#include "hull/curves/HyTables.h"
#include "hull/outline/XSMStationValues.h"
#include "platform/core/ErrorHandling.h"

namespace XSM {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTallQuarterTurn = 1.570796326794895;
constexpr double kBridgeSlope = 50.0;

double round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

Point onCircle(const Point& centre, double radius, double angle) {
    return {centre.X + radius * std::cos(angle), centre.Y + radius * std::sin(angle)};
}

Point rounded3(const Point& p) {
    return {round3(p.X), round3(p.Y)};
}

// An odd count gives the top a middle index, (top - 1) / 2, for the centre-line point; 10 becomes
// 11.
int64_t oddTopCount(int64_t n) {
    return n % 2 == 0 ? n + 1 : n;
}

}  // namespace

DeckArcCounts DeckArcCountsFor(int64_t n) {
    if (n == 21) {
        return {4, 21};
    }
    // Example: n 40 gives quarter 10, corner 8 after clamping to 3..8, and top 30, made odd as 31.
    const int64_t quarter = n / 4;
    const int64_t corner = std::clamp<int64_t>(quarter, 3, 8);
    const int64_t top = std::clamp<int64_t>(n - quarter, 10, 200);
    return {corner, oddTopCount(top)};
}

std::vector<Point> DeckArcSemicirclePts(int64_t k, double radius, double baseHeight) {
    std::vector<Point> points;
    if (k < 1) {
        return points;
    }
    if (k == 1) {
        points.push_back({-radius, baseHeight});
        return points;
    }
    points.reserve(static_cast<std::size_t>(k));
    // Points run from angle kPi down to 0, left seam end to right. With k odd, index (k - 1) / 2
    // is at kPi / 2, on the centre line.
    const double step = kPi / static_cast<double>(k - 1);
    for (int64_t i = 0; i < k; ++i) {
        const double t = kPi - static_cast<double>(i) * step;
        points.push_back(rounded3({radius * std::cos(t), radius * std::sin(t) + baseHeight}));
    }
    return points;
}

std::vector<Point> DeckArcTall(double w, double s, double r, double h) {
    // theta is the direction from the right corner centre (x0, s) to the apex (0, s + h). g is
    // theta minus the angle to where a line from the apex touches the corner circle. The nine
    // points are four on the left corner, the apex, and four on the right corner.
    const double x0 = w / 2.0 - r;
    const double len = std::sqrt(x0 * x0 + h * h);
    double theta = kTallQuarterTurn;
    if (x0 < 0.0) {
        theta = std::atan(h / -x0);
    } else if (x0 > 0.0) {
        theta = kPi + std::atan(h / -x0);
    }
    const double beta = std::acos(std::min(r / len, 1.0));
    const double g = theta - beta;

    std::vector<Point> points;
    points.reserve(9);
    for (int i = 0; i <= 3; ++i) {
        points.push_back(rounded3(onCircle({-x0, s}, r, kPi - i * g / 3.0)));
    }
    points.push_back({0.0, round3(s + h)});
    for (int j = 0; j <= 3; ++j) {
        points.push_back(rounded3(onCircle({x0, s}, r, g - j * g / 3.0)));
    }
    return points;
}

void DeckArcCalculateBridgeParameters(double w, double h, double r, double slope, double& phi,
                                      double& e, double& f) {
    phi = e = f = -1.0;
    // Rejected shapes leave phi, e and f at -1. Since e = h - f, the top circle centred at s + e
    // with radius f peaks at s + h, the deck height.
    if (r >= w / 4.0 + 1e-4 || r + 1e-4 >= h / 2.0 || h <= w / 2.0 + 1e-4 || h >= 100.0 * w) {
        return;
    }
    const double angle = std::atan(1.0 / slope);
    const double q = std::sqrt(slope * slope + 1.0);
    if (q <= 1.000001) {
        return;
    }
    const double x0 = w / 2.0 - r;
    phi = angle;
    f = (r * std::sin(angle) + slope * (r * std::cos(angle) + x0) - h) / (q - 1.0);
    e = h - f;
}

std::vector<Point> DeckArcModerateTall(int64_t c, int64_t n, double w, double s, double r,
                                       double phi, double e, double f) {
    std::vector<Point> points;
    const int64_t top = oddTopCount(n);
    if (c < 2 || top < 3) {
        return points;
    }
    const int64_t middle = (top - 1) / 2;
    points.reserve(static_cast<std::size_t>(2 * c + top));
    // Each corner's inner end is at angle phi from the horizontal, where the top arc begins. The
    // seam points and the top's middle point are set exactly, giving 2c + top points in all.
    const double cornerStep = phi / static_cast<double>(c - 1);
    for (int64_t k = 0; k < c; ++k) {
        points.push_back(k == 0 ? Point{-w / 2.0, s}
                                : onCircle({-w / 2.0 + r, s}, r, kPi - k * cornerStep));
    }
    const double topStep = (kPi - 2.0 * phi) / static_cast<double>(top - 1);
    for (int64_t j = 0; j < top; ++j) {
        points.push_back(j == middle ? Point{0.0, s + e + f}
                                     : onCircle({0.0, s + e}, f, (kPi - phi) - j * topStep));
    }
    for (int64_t i = 0; i < c; ++i) {
        points.push_back(i == c - 1 ? Point{w / 2.0, s}
                                    : onCircle({w / 2.0 - r, s}, r, phi - i * cornerStep));
    }
    return points;
}

std::vector<Point> DeckArcMoreFlat(int64_t c, int64_t n, double w, double s, double r, double h) {
    std::vector<Point> points;
    const int64_t top = oddTopCount(n);
    if (c < 2 || top < 3) {
        return points;
    }
    // If h equalled r, the bigR formula below would divide by zero.
    if (h == r) {
        h += 0.000001;
    }
    const int64_t middle = (top - 1) / 2;
    const double x0 = w / 2.0 - r;
    // The top circle is centred on the centre line with its top at s + h. Its radius bigR solves
    // x0² + (h - bigR)² = (bigR - r)², so it touches each corner circle from inside.
    const double bigR = (x0 * x0 + h * h - r * r) / (2.0 * (h - r));
    const Point topCentre{0.0, s + h - bigR};
    // tau is the direction of a touching point, which lies on both circles. The top loop starts at
    // j = 1 and the right corner at i = 1 to skip the repeats, giving 2c + top - 2 points.
    const double tau = std::atan((bigR - h) / x0);
    points.reserve(static_cast<std::size_t>(2 * c + top - 2));
    const double cornerStep = tau / static_cast<double>(c - 1);
    for (int64_t k = 0; k < c; ++k) {
        points.push_back(k == 0 ? Point{-w / 2.0, s} : onCircle({-x0, s}, r, kPi - k * cornerStep));
    }
    const double topStep = (kPi - 2.0 * tau) / static_cast<double>(top - 1);
    for (int64_t j = 1; j < top; ++j) {
        points.push_back(j == middle ? Point{0.0, s + h}
                                     : onCircle(topCentre, bigR, (kPi - tau) - j * topStep));
    }
    for (int64_t i = 1; i < c; ++i) {
        points.push_back(i == c - 1 ? Point{w / 2.0, s}
                                    : onCircle({x0, s}, r, tau - i * cornerStep));
    }
    return points;
}

std::optional<std::vector<Point>> CalcDeckArcPoly(int64_t station, int64_t n) {
    return guarded(
        where::moduleMethod("XSM", "CalcDeckArcPoly"),
        [&]() -> std::optional<std::vector<Point>> {
            const DeckArcCounts counts = DeckArcCountsFor(n);
            const double d = station::Millimetres(Hy::htDP, station);
            const double s = station::Millimetres(Hy::smS, station);
            const double b = station::Millimetres(Hy::smB, station);
            const double h = d - s;
            const double w = 2.0 * b;
            const double r = std::min({20.0, w / 4.0, h / 2.0});
            if (h <= 0.0 || w <= 0.0) {
                return std::nullopt;
            }
            // Examples with b 250: h 250 gives a semicircle, h 300 moderate tall, and h 100 more
            // flat. With b 5, h 300 gives tall, since 300 ≥ 250.
            if (b - 0.001 <= h && h <= b + 0.001) {
                return DeckArcSemicirclePts(counts.top, h, s);
            }
            if (h >= 50.0 * b - 1e-4) {
                return DeckArcTall(w, s, r, h);
            }
            if (h > b) {
                double phi = 0.0;
                double e = 0.0;
                double f = 0.0;
                DeckArcCalculateBridgeParameters(w, h, r, kBridgeSlope, phi, e, f);
                return DeckArcModerateTall(counts.corner, counts.top, w, s, r, phi, e, f);
            }
            return DeckArcMoreFlat(counts.corner, counts.top, w, s, r, h);
        },
        std::nullopt);
}

std::vector<Point> CreateDeckArcRt(int64_t station, int64_t n) {
    return guarded(where::moduleMethod("XSM", "CreateDeckArcRt"), [&] {
        const double deckHeight = station::Millimetres(Hy::htDP, station);
        std::optional<std::vector<Point>> whole = CalcDeckArcPoly(station, n);
        if (!whole) {
            // No rise, no breadth or a failure yields a single point on the centre line at deck
            // height.
            return std::vector<Point>{{0.0, deckHeight}};
        }
        std::vector<Point>& deck = *whole;
        if (deck.empty()) {
            return deck;
        }
        // Every shape has an odd point count with its centre-line point at index (size - 1) / 2;
        // the tall shape has 9 points with the apex at index 4. Dropping that many points leaves
        // the right half starting on the centre line.
        const auto dropped = static_cast<std::ptrdiff_t>((deck.size() - 1) / 2);
        deck.erase(deck.begin(), deck.begin() + dropped);
        deck.front().X = 0.0;
        return deck;
    });
}

}  // namespace XSM
