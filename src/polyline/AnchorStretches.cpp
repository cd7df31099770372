#include "polyline/AnchorStretches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "platform/core/Exceptions.h"

namespace AnchorStretches {

namespace {

double usable(double weight) {
    return weight > 0.0 ? weight : 0.0;  // negatives and NaN give nothing
}

// Orders the largest fraction first; a fraction that is not a number sorts last, so the
// comparison stays a strict weak order and the sort is well defined.
bool largerFraction(double a, double b) {
    const double ka = std::isnan(a) ? -std::numeric_limits<double>::infinity() : a;
    const double kb = std::isnan(b) ? -std::numeric_limits<double>::infinity() : b;
    return ka > kb;
}

}  // namespace

std::vector<int64_t> normalize(std::span<const int64_t> anchors, int64_t nodeCount) {
    std::vector<int64_t> kept;
    kept.reserve(anchors.size() + 2);
    kept.push_back(0);
    for (int64_t a : anchors) {
        if (a >= 0 && a <= nodeCount - 1) {
            kept.push_back(a);
        }
    }
    kept.push_back(nodeCount - 1);
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

std::vector<int64_t> apportion(std::span<const double> weights, int64_t budget) {
    const std::size_t stretches = weights.size();
    std::vector<int64_t> allocation(stretches, 0);
    if (budget <= 0) {
        return allocation;
    }
    if (stretches == 0) {
        throw InvalidArgumentException("no stretch to share " + std::to_string(budget) +
                                       " nodes among");
    }
    double total = 0.0;
    for (double w : weights) {
        total = usable(w) + total;
    }
    const bool proportional = total > 0.0 && std::isfinite(total);
    const double m = static_cast<double>(budget);
    const double equalShare = m / static_cast<double>(stretches);

    std::vector<double> fraction(stretches);
    int64_t allocated = 0;
    for (std::size_t t = 0; t < stretches; ++t) {
        const double share = proportional ? (usable(weights[t]) / total) * m : equalShare;
        const double whole = std::floor(share);
        allocation[t] = static_cast<int64_t>(whole);
        fraction[t] = share - whole;
        allocated += allocation[t];
    }

    std::vector<std::size_t> order(stretches);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return largerFraction(fraction[a], fraction[b]);
    });
    // Shares that add up to the budget leave fewer leftovers than stretches; the wrap keeps the
    // count exact even if rounding ever left more.
    for (int64_t r = 0; r < budget - allocated; ++r) {
        ++allocation[order[static_cast<std::size_t>(r) % stretches]];
    }
    return allocation;
}

}  // namespace AnchorStretches
