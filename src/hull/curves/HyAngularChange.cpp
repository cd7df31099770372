/*
 * Samples the deck and hull profile tables every ten entries and finds, for each inner sample, how
 * much the chord angle turns. It stores the larger of the two turns in angChange as rounded
 * milliradians, then zeroes the first six and last four entries.
 */
#include "hull/curves/HyAngularChange.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"

namespace Hy {
namespace {

constexpr int64_t kSampleSpacing = 10;

// Turn at each inner sample: the change of chord angle from one 10 mm chord to the next.
std::vector<double> Turns(const std::vector<double>& heights) {
    std::vector<double> chordAngles;
    chordAngles.reserve(heights.size());
    // n heights give n-1 chord angles and n-2 turns, so 101 samples give 99 entries.
    for (std::size_t k = 0; k + 1 < heights.size(); ++k) {
        chordAngles.push_back(std::atan2(heights[k + 1] - heights[k], 10.0));
    }
    std::vector<double> turns;
    turns.reserve(heights.size());
    for (std::size_t k = 0; k + 1 < chordAngles.size(); ++k) {
        turns.push_back(chordAngles[k + 1] - chordAngles[k]);
    }
    return turns;
}

double TurnInMilliradians(double deckTurn, double hullTurn) {
    double g = std::max(std::abs(deckTurn), std::abs(hullTurn));
    // Turns under 0.005 rad count as none, and the rest become rounded milliradians capped at 50:
    // 0.0123 gives 12 and 0.08 gives 50.
    if (g < 0.005) {
        g = 0.0;
    }
    return std::min(roundHalfAway(1000.0 * g), 50.0);
}

}  // namespace

void AngularChange() {
    guarded(where::moduleMethod("Hy", "AngularChange"), [&] {
        std::vector<double> deck;
        std::vector<double> hull;
        const int64_t last = static_cast<int64_t>(htDP.size()) - 1;
        for (int64_t s = 0; s <= last; s += kSampleSpacing) {
            // Both tables are read at the same indices, so the deck and hull turn lists have equal
            // length and are matched by m.
            deck.push_back(static_cast<double>(htDP[s]) / 100.0);
            hull.push_back(static_cast<double>(checked::at(htHP, s)) / 100.0);
        }
        const std::vector<double> deckTurns = Turns(deck);
        const std::vector<double> hullTurns = Turns(hull);
        angChange.resize(deckTurns.size());
        for (std::size_t m = 0; m < deckTurns.size(); ++m) {
            angChange[m] = TurnInMilliradians(deckTurns[m], hullTurns[m]);
        }
        const int64_t lastEntry = static_cast<int64_t>(angChange.size()) - 1;
        // The zeroing needs angChange to hold at least six entries, and it runs after every turn
        // has been set.
        for (int64_t m = 0; m <= 5; ++m) {
            checked::at(angChange, m) = 0.0;
        }
        for (int64_t m = lastEntry - 3; m <= lastEntry; ++m) {
            checked::at(angChange, m) = 0.0;
        }
    });
}

}  // namespace Hy
