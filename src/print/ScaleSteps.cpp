/*
 * Maps a scale step to its label, its print factor and an exact scaled length through one table
 * indexed by step minus one, with any step outside 1 to 10 falling back to the life-size row.
 * LengthLabel then writes a scaled length in centimetres.
 */
#include "print/ScaleSteps.h"

#include <array>
#include <cmath>

#include "geometry/Numbers.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

namespace PP {

namespace {

// Each row holds the label shown, the factor the print run multiplies in, and the same ratio as a
// whole-number numerator and denominator for exact lengths.
struct Step {
    const char* label;
    double factor;
    int64_t numerator;
    int64_t denominator;
};

// The factors are stored as the print run has always used them (1/6 and 2/3 to double
// precision); the scaled length divides the whole-number product instead.
constexpr std::array<Step, 10> kSteps = {{{"1/16 Size", 0.0625, 1, 16},
                                          {"1/10 Size", 0.1, 1, 10},
                                          {"1/8 Size", 0.125, 1, 8},
                                          {"1/6 Size", 0.16666666666666666, 1, 6},
                                          {"1/5 Size", 0.2, 1, 5},
                                          {"1/4 Size", 0.25, 1, 4},
                                          {"1/2 Size", 0.5, 1, 2},
                                          {"2/3 Size", 0.6666666666666666, 2, 3},
                                          {"3/4 Size", 0.75, 3, 4},
                                          {"Lifesize", 1, 1, 1}}};

// An unknown step is replaced, not clamped to the nearest: step 0 and step 11 both read kSteps[9],
// life size. Step 3 reads kSteps[2], 1/8.
const Step& stepOf(int64_t step) {
    const bool known = step >= kSmallestScaleStep && step <= kLifeSizeStep;
    return kSteps[static_cast<std::size_t>((known ? step : kLifeSizeStep) - 1)];
}

}  // namespace

std::string ScaleLabel(int64_t step) {
    return stepOf(step).label;
}

double ScaleFactor(int64_t step) {
    return stepOf(step).factor;
}

double ScaledLength(int64_t length, int64_t step) {
    const Step& s = stepOf(step);
    // Multiplying before dividing keeps the product whole: length 5203 at step 8 gives 10406 / 3 ≈
    // 3468.67, with no stored 2/3 involved.
    return static_cast<double>(s.numerator * length) / static_cast<double>(s.denominator);
}

std::string LengthLabel(double scaledLengthMm) {
    const double whole = roundHalfAway(scaledLengthMm);
    // A length within 0.00001 mm of its nearest whole (rounded half away from zero) counts as
    // whole and writes as that whole over ten; 3468.67 is not whole and gets two decimals in the
    // user's number format, 346.87.
    const bool isWhole = MathRtrnBool::AreDoublesEqual(scaledLengthMm, whole, 0.00001);
    // Whole millimetres divided by ten write centimetres without a floating-point residue.
    const std::string centimetres =
        isWhole ? plainText(whole / 10.0)
                : formatNumber(scaledLengthMm * 0.1, "0.00", NumberLocale::User);
    return "Length: " + centimetres + " cm";
}

}  // namespace PP
