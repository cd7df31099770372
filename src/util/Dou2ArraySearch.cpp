// Searching, ordering and cleaning of the paired number array.
#include <algorithm>
#include <cmath>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/core/UlpEquality.h"
#include "util/Dou2Array.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("Dou2Array", method);
}

// A failed search must not answer a row that looks like a match.
constexpr int64_t kNoRow = -1;

constexpr int64_t kSearchUlps = 5;
constexpr double kSameAsMeTolerance = 1e-6;
constexpr double kTooBigMargin = 1e-5;
constexpr double kAdjacentTolerance = 1e-5;

int64_t lowestRowWithin5Ulps(const std::vector<double>& column, int64_t lastIndex, double value) {
    for (int64_t row = 0; row <= lastIndex; ++row) {
        if (equalWithinUlps(checked::at(column, row), value, kSearchUlps)) {
            return row;
        }
    }
    return kNoRow;
}

}  // namespace

int64_t Dou2Array::HasThisValue_ar1(double value) const {
    return guarded(
        at("HasThisValue_ar1"),
        [&] { return lowestRowWithin5Ulps(ar1, DouColumns::lastIndexOf(ar1), value); }, kNoRow);
}

int64_t Dou2Array::HasThisValue(int64_t column, double value) const {
    return guarded(
        at("HasThisValue"),
        [&] {
            const int64_t last = DouColumns::lastIndexOf(ar1);
            switch (column) {
                case 1:
                    return lowestRowWithin5Ulps(ar1, last, value);
                case 2:
                    return lowestRowWithin5Ulps(ar2, last, value);
                default:
                    services().messageBox(
                        "Unexpected result: Passed array that does not exist. "
                        "Dou2Array.HasThisValue");
                    return kNoRow;
            }
        },
        kNoRow);
}

int64_t Dou2Array::SameAsMe_ar1(int64_t row) const {
    return guarded(
        at("SameAsMe_ar1"),
        [&] {
            const double mine = checked::at(ar1, row);
            const int64_t last = DouColumns::lastIndexOf(ar1);
            // Earlier rows match within a tolerance, later rows only exactly; earlier wins.
            for (int64_t n = 0; n < row; ++n) {
                if (std::fabs(mine - ar1[static_cast<std::size_t>(n)]) < kSameAsMeTolerance) {
                    return n;
                }
            }
            if (row + 1 > last) {
                return kNoRow;
            }
            auto found = std::find(ar1.begin() + row + 1, ar1.end(), mine);
            return found == ar1.end() ? kNoRow : static_cast<int64_t>(found - ar1.begin());
        },
        kNoRow);
}

void Dou2Array::RemoveTooBigValue_ar1(double limit) {
    guarded(at("RemoveTooBigValue_ar1"), [&] {
        const double highest = limit + kTooBigMargin;
        DouColumns::keepRows(columns(), DouColumns::lastIndexOf(ar1), [&](int64_t row) {
            return !(ar1[static_cast<std::size_t>(row)] > highest);
        });
    });
}

void Dou2Array::RemoveAdjacentSameValue() {
    guarded(at("RemoveAdjacentSameValue"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        if (last < 1) {
            return;
        }
        DouColumns::requireRow(columns(), last);
        // Walking down from the end, each row is compared with the nearest row after it that
        // stays, so a run of near-equal rows shrinks to its last row. The rows that stay are
        // gathered at the end and then moved to the front.
        auto keptFrom = static_cast<std::size_t>(last);
        for (auto row = static_cast<std::size_t>(last); row-- > 0;) {
            const bool same = std::fabs(ar1[keptFrom] - ar1[row]) < kAdjacentTolerance &&
                              std::fabs(ar2[keptFrom] - ar2[row]) < kAdjacentTolerance;
            if (!same) {
                --keptFrom;
                ar1[keptFrom] = ar1[row];
                ar2[keptFrom] = ar2[row];
            }
        }
        const auto drop = static_cast<std::ptrdiff_t>(keptFrom);
        ar1.erase(ar1.begin(), ar1.begin() + drop);
        ar2.erase(ar2.begin(), ar2.begin() + drop);
    });
}

void Dou2Array::Sort() {
    guarded(at("Sort"), [&] {
        const int64_t rows = DouColumns::lastIndexOf(ar1) + 1;
        if (rows < 2) {
            return;
        }
        DouColumns::requireRow(columns(), rows - 1);
        // A shell sort with halving gaps. Equal keys are never exchanged with each other, yet
        // they can change places through exchanges at a larger gap: the sort is not stable.
        for (int64_t gap = rows / 2; gap >= 1; gap /= 2) {
            for (int64_t i = gap; i < rows; ++i) {
                for (int64_t j = i - gap, k = i; j >= 0 && ar1[j] > ar1[k]; k = j, j -= gap) {
                    std::swap(ar1[j], ar1[k]);
                    std::swap(ar2[j], ar2[k]);
                }
            }
        }
    });
}

int64_t Dou2Array::PutMeInOrder(int64_t row) {
    return guarded(
        at("PutMeInOrder"),
        [&] {
            const double mine = checked::at(ar1, row);
            const int64_t last = DouColumns::lastIndexOf(ar1);
            if (last < 1) {
                return row;
            }
            auto key = [&](int64_t r) { return ar1[static_cast<std::size_t>(r)]; };
            int64_t current = row;
            auto moveTowardEnd = [&] {
                while (current < last && mine > key(current + 1)) {
                    DouColumns::swapRows(columns(), current, current + 1);
                    ++current;
                }
                return current;
            };
            auto moveTowardStart = [&] {
                while (current > 0 && key(current - 1) > mine) {
                    DouColumns::swapRows(columns(), current, current - 1);
                    --current;
                }
                return current;
            };
            if (row == 0) {
                return moveTowardEnd();
            }
            if (row == last) {
                return moveTowardStart();
            }
            // The lower neighbour is tested first.
            if (key(row - 1) > mine) {
                return moveTowardStart();
            }
            if (mine > key(row + 1)) {
                return moveTowardEnd();
            }
            return row;
        },
        kNoRow);
}
