#include <string>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"
#include "polyline/ChainEditing.h"
#include "polyline/PolylinePix.h"

// Thinning the nodes at near-equal steps of node index: no distance or angle is looked at.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylinePix", method);
}

constexpr int64_t kFewestToThin = 8;

}  // namespace

void PolylinePix::ReduceNodeNum(int64_t targetCount) {
    guarded(at("ReduceNodeNum"), [&] {
        const NodeArray& v = nodes();
        const auto count = static_cast<int64_t>(v.size());
        if (count < kFewestToThin || targetCount > count - 4) {
            return;  // too few nodes, or at least four must go
        }
        if (targetCount < 3) {
            throw InvalidArgumentException(
                "ReduceNodeNum keeps the last three nodes, so it cannot thin to a count of " +
                std::to_string(targetCount) + ".");
        }
        const std::vector<int64_t> keep = ChainEditing::thinnedIndices(count, targetCount - 1);
        auto thinned = std::make_shared<NodeArray>();
        thinned->reserve(keep.size());
        for (int64_t oldIndex : keep) {
            thinned->push_back(checked::at(v, oldIndex));
        }
        apNuck = std::move(thinned);  // holders of the old array keep all the old nodes
    });
}

std::shared_ptr<PolylinePix::NodeArray> PolylinePix::reduceNodeNumNoUse(int64_t targetCount) const {
    return guarded(at("reduceNodeNumNoUse"), [&]() -> std::shared_ptr<NodeArray> {
        const NodeArray& v = nodes();
        const auto count = static_cast<int64_t>(v.size());
        if (count < kFewestToThin || targetCount > count - 4) {
            return apNuck;
        }
        const int64_t n = count - 1;
        const double step =
            static_cast<double>(count - 6) / (static_cast<double>(targetCount) - 6.0);
        auto chosen = std::make_shared<NodeArray>();
        chosen->assign(v.begin(), v.begin() + 3);
        double t = 3.0;
        for (int64_t j = 1; j + 6 <= targetCount; ++j) {
            t += step;
            const int64_t r = roundToInt64(t);
            if (r < n - 2) {  // the last pick lands on n - 2 and is always left out
                chosen->push_back(checked::at(v, r));
            }
        }
        chosen->insert(chosen->end(), v.end() - 3, v.end());
        return chosen;
    });
}
