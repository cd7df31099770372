// Ordering of the tripled number array.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/ErrorHandling.h"
#include "util/Dou3Array.h"

void Dou3Array::Sort() {
    guarded(where::classMethod("Dou3Array", "Sort"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        // With zero or one row there is nothing to reorder.
        if (last < 1) {
            return;
        }
        // Every column must reach row last, or reading row order[i] of a shorter column below
        // would run past its end.
        DouColumns::requireRow(columns(), last);
        const auto rows = static_cast<std::size_t>(last) + 1;
        std::vector<std::size_t> order(rows);
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Not-a-number keys go last, so the order stays well defined.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const double ka = ar1[a];
            const double kb = ar1[b];
            // Two NaN keys compare equal, so the stable sort keeps their original order. Keys {3,
            // NaN, 1} give order {2, 0, 1}.
            return ka < kb || (!std::isnan(ka) && std::isnan(kb));
        });
        std::vector<double> sorted(rows);
        for (DouColumns::Column* c : columns()) {
            for (std::size_t i = 0; i < rows; ++i) {
                sorted[i] = (*c)[order[i]];
            }
            std::copy(sorted.begin(), sorted.end(), c->begin());
        }
    });
}
