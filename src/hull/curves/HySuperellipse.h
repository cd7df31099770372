#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The two-zone superellipse of the waterline and seam half-breadths: a shape factor v that is 0
// at the start station S, 1 at the peak P and 0 at the end station F. Each zone is
// v = (1 - t^(K_M / 50))^(50 / K_E): K_M the shape value next to the peak, K_E the one at the
// end; q = 100 / K is the exponent base each shape value enters through.
namespace Hy::Superellipse {

inline double ExponentBase(double shapeValue) {
    return 100.0 / shapeValue;
}

// Fore zone, S <= x < P: t runs from 1 at S to 0 at P.
inline double ForeZone(int64_t s, int64_t p, double qB, double qMB, double x) {
    const double span = static_cast<double>(p - s);
    const double t = 1.0 + (static_cast<double>(s) - x) / span;
    const double u = std::pow(t, 2.0 / qMB);
    return std::pow(1.0 - u, qB / 2.0);
}

// Aft zone, P <= x <= F: t runs from 0 at P to 1 at F.
inline double AftZone(int64_t p, int64_t f, double qMS, double qS, double x) {
    const double span = static_cast<double>(f - p);
    const double t = 1.0 + (x - static_cast<double>(f)) / span;
    const double u = std::pow(t, 2.0 / qMS);
    return std::pow(1.0 - u, qS / 2.0);
}

// The peak test: x and the peak station are equal or neighbouring doubles.
inline bool WithinOneUlp(double x, double peak) {
    return x == peak || x == std::nextafter(peak, std::numeric_limits<double>::infinity()) ||
           x == std::nextafter(peak, -std::numeric_limits<double>::infinity());
}

}  // namespace Hy::Superellipse
