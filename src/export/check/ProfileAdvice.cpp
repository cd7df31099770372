#include "export/check/ProfileAdvice.h"

#include <cmath>
#include <vector>

#include "design/OpenDesign.h"
#include "hull/curves/HyHullProfile.h"
#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"

namespace ProfileAdvice {

namespace {

struct Span {
    int64_t first;
    int64_t last;
};

Span spanOf(End end) {
    if (end == End::Stem) {
        return {1, App::Kavra.riValue("Enter") - 1};
    }
    return {App::Kavra.riValue("Leave") + 1, App::Kavra.riValue("Length") - 1};
}

// Hundredths of a millimetre by which a profile entry at station p rises above the seam beyond
// the held band; zero or less within it.
int64_t beyondBand(int64_t profile, int64_t p) {
    return profile - checked::at(Hy::smS, p) - Hy::kHeldProfileRise;
}

bool withinBand(const std::string& key, double height, Span span) {
    const std::vector<int64_t> profile =
        Hy::HullProfileWithControlHeight(key, height, span.first, span.last);
    for (int64_t p = span.first; p <= span.last; ++p) {
        if (beyondBand(profile[static_cast<std::size_t>(p - span.first)], p) > 0) {
            return false;
        }
    }
    return true;
}

// How far, in hundredths of a millimetre, the profile at the station rises when the control
// point rises by a metre: large enough to show in the table's hundredths wherever the curve runs.
int64_t moveAt(const std::string& key, int64_t p) {
    constexpr double kProbe = 1000;
    const double height = App::Kavra.rdValue(key);
    return Hy::HullProfileWithControlHeight(key, height + kProbe, p, p).front() -
           Hy::HullProfileWithControlHeight(key, height, p, p).front();
}

// The end's outer control point (next to the bow or the stern) unless its inner one, next to the
// waterline, moves the profile more at the station.
std::string controlPointAt(End end, int64_t p) {
    const std::string outer = end == End::Stem ? "CP_HullBowY" : "CP_HullSternY";
    const std::string inner = end == End::Stem ? "CP_HullEnterY" : "CP_HullLeaveY";
    return moveAt(inner, p) > moveAt(outer, p) ? inner : outer;
}

// A height in whole hundredths of a millimetre, rounded up, past the error of a double that holds
// a height with two decimals (1.1 × 100 comes out 110.00000000000001). Kept in a double: a design
// may hold a height whose hundredths no 64-bit integer holds.
double hundredthsAtLeast(double millimetres) {
    constexpr double kSlack = 1e-6;
    return std::ceil(millimetres * 100 - kSlack);
}

}  // namespace

std::optional<int64_t> HighestBeyondBand(End end) {
    const Span span = spanOf(end);
    std::optional<int64_t> highest;
    int64_t most = 0;
    for (int64_t p = span.first; p <= span.last; ++p) {
        const int64_t beyond = beyondBand(checked::at(Hy::htHP, p), p);
        if (beyond > most) {
            highest = p;
            most = beyond;
        }
    }
    return highest;
}

Lowering For(End end, int64_t station) {
    const Span span = spanOf(end);
    Lowering lowering;
    lowering.key = controlPointAt(end, station);
    lowering.height = App::Kavra.rdValue(lowering.key);
    if (!withinBand(lowering.key, 0, span)) {
        return lowering;
    }
    // The profile rises with every control point height (each is weighed by a Bernstein
    // polynomial, never negative, at a curve parameter its X alone sets), so the heights within
    // the band run from 0 up to one greatest height: bisected in the hundredths every figure is
    // given in, so that the height named is a height tried.
    double within = 0;
    double beyond = hundredthsAtLeast(lowering.height);  // the end rises beyond the band now
    for (;;) {
        const double middle = std::floor((within + beyond) / 2);
        if (middle <= within || middle >= beyond) {
            break;
        }
        (withinBand(lowering.key, middle / 100, span) ? within : beyond) = middle;
    }
    lowering.to = within / 100;
    const double by = (hundredthsAtLeast(lowering.height) - within) / 100;
    if (withinBand(lowering.key, lowering.height - by, span)) {
        lowering.by = by;
    }
    return lowering;
}

}  // namespace ProfileAdvice
