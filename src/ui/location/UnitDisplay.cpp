/*
 * Converts whole millimetres to inch texts or feet-and-inch texts. It also keeps two unit-choice
 * values that Reset sets back to 0; Reset is registered with ModuleState when the module is
 * initialised.
 */
#include "ui/location/UnitDisplay.h"

#include <cmath>

#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"
#include "platform/core/NumberFormat.h"

namespace UnitDisplay {

int64_t whichImperial = 0;
int64_t whichImperialSqu = 0;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

namespace {

constexpr double kInchesPerMM = 0.03937008;

// Double prime and thin space; prime and thin space; apostrophe and space.
constexpr const char* kInchMark = "\u2033\u2009";
constexpr const char* kFootMarkBeforeInches = "\u2032\u2009";
constexpr const char* kFootMarkWholeFeet = "' ";

std::string feetAndInches(double inches) {
    // Whole feet come from the truncated inches: 70.87 inches give 70 / 12 = 5 feet and a rest of
    // 10.87.
    const double feet = static_cast<double>(static_cast<int64_t>(std::trunc(inches)) / 12);
    const double rest = inches - feet * 12;
    if (rest < 0.5) {
        return plainText(feet) + kFootMarkWholeFeet;
    }
    // A rest of 11.5 or more counts as the next foot: 1820 mm is 71.65 inches, rest 11.65, shown
    // as 6 whole feet.
    if (rest >= 11.5) {
        return plainText(feet + 1) + kFootMarkWholeFeet;
    }
    return plainText(feet) + kFootMarkBeforeInches + " " + formatNumber(rest, "###,##0") +
           kInchMark;
}

}  // namespace

std::string FeetInch(int64_t mm) {
    static constexpr Location kWhere = where::make(
        {"UnitDisplay", "FeetInch"}, {{"MODULE: ", "UnitDisplay"}, {"METHOD: ", "sFeetInch"}});
    return guarded(
        kWhere,
        [&]() -> std::string {
            const double inches = static_cast<double>(mm) * kInchesPerMM;
            if (mm == 0) {
                return "";
            }
            // Every negative length takes this branch too, since it is below 30.
            if (mm < 30) {
                return formatNumber(inches, "-###,##0.00") + kInchMark;
            }
            if (mm < 1500) {
                return formatNumber(inches, "###,##0.0") + kInchMark;
            }
            return feetAndInches(inches);
        },
        std::string());
}

void Reset() {
    whichImperial = 0;
    whichImperialSqu = 0;
}

}  // namespace UnitDisplay
