/*
 * Defines the hull tables and totals, registers Reset with ModuleState when the program loads, and
 * holds the conversions every fill stores values with.
 */
#include "hull/curves/HyTables.h"

#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/ModuleState.h"
#include "platform/core/Rounding.h"

namespace Hy {

std::vector<int64_t> htDP;
std::vector<int64_t> htHP;
std::vector<int64_t> smB;
std::vector<int64_t> smS;
std::vector<int64_t> waL;
std::vector<int64_t> uwA;
std::vector<int64_t> uwHalfSlab;
int64_t maxUnderwaterCrossX_Area = 0;
int64_t slabVolume = 0;
std::vector<double> angChange;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

void Reset() {
    // clear empties the tables but keeps their capacity.
    for (auto* table : {&htDP, &htHP, &smB, &smS, &waL, &uwA, &uwHalfSlab}) {
        table->clear();
    }
    angChange.clear();
    maxUnderwaterCrossX_Area = 0;
    slabVolume = 0;
}

// Examples: 2.5 stores 3 and -2.5 stores -3. The 9.2e18 bound stays under 2^63, so the cast below
// cannot overflow.
int64_t StoreWhole(double value) {
    const double rounded = roundHalfAway(value);
    // 2^63 and beyond does not fit; NaN fails every comparison.
    if (!(std::abs(rounded) < 9.2e18)) {
        return 0;
    }
    return static_cast<int64_t>(rounded);
}

int64_t StoreHundredths(double value) {
    return StoreWhole(value * 100.0);
}

void SizeTable(std::vector<int64_t>& table, int64_t lastIndex) {
    if (lastIndex < -1) {
        throw OutOfBoundsException("A hull curve table cannot have the last index " +
                                   std::to_string(lastIndex) + ".");
    }
    // A last index of -1 gives an empty table. A last index of n gives n + 1 entries, stations 0
    // to n.
    table.resize(static_cast<std::size_t>(lastIndex + 1), 0);
}

}  // namespace Hy
