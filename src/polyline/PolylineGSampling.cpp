#include <algorithm>

#include "geometry/Numbers.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Rounding.h"
#include "polyline/EqualSpacing.h"
#include "polyline/PolylineG.h"

// Resampling to equal arc-length spacing (whole polyline, a stretch, the stretches between fixed
// nodes, the older capped form) and node rounding.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

// n equally spaced new points along the whole chain; one copy of node 0 for n <= 1.
std::vector<Point> equallySpacedNodes(const std::vector<Point>& v, int64_t n) {
    std::vector<Point> result;
    if (v.empty()) {
        return result;
    }
    if (n <= 1) {
        result.push_back(v.front());
        return result;
    }
    EqualSpacing::appendEquallySpaced(v.data(), v.size(), n, result);
    return result;
}

// Appends n points spaced equally along nodes iStartIdx..iEndIdx; a stretch of fewer than four
// nodes, or n < 4, appends nothing. An index outside the nodes raises OutOfBoundsException.
void appendStretch(const std::vector<Point>& v, int64_t n, int64_t iStartIdx, int64_t iEndIdx,
                   std::vector<Point>& out) {
    if (iEndIdx - iStartIdx + 1 < 4 || n < 4) {
        return;
    }
    checked::at(v, iStartIdx);
    checked::at(v, iEndIdx);
    EqualSpacing::appendEquallySpaced(v.data() + iStartIdx,
                                      static_cast<std::size_t>(iEndIdx - iStartIdx + 1), n, out);
}

bool contains(const std::vector<int64_t>& list, int64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The fixed indices sorted, cut to 1 .. m - 1 without repeats, then m appended.
void cleanFixed(std::vector<int64_t>& fixed, int64_t m) {
    std::sort(fixed.begin(), fixed.end());
    std::vector<int64_t> kept;
    kept.reserve(fixed.size() + 2);
    for (int64_t index : fixed) {
        if (index >= 1 && index <= m - 1 && (kept.empty() || index > kept.back())) {
            kept.push_back(index);
        }
    }
    kept.push_back(m);
    fixed = std::move(kept);
}

// The skip list without repeats and without entries that are not fixed indices.
void cleanSkip(std::vector<int64_t>& skip, const std::vector<int64_t>& fixed) {
    skip.erase(std::unique(skip.begin(), skip.end()), skip.end());
    std::erase_if(skip, [&](int64_t index) { return !contains(fixed, index); });
}

}  // namespace

void PolylineG::NodesEquaDistant(int64_t n) {
    guarded(at("NodesEquaDistant"), [&] {
        const NodeArray& v = nodes();
        if (v.empty()) {
            return;
        }
        // A new array object: whoever still holds the old one keeps the old nodes.
        apNuck = std::make_shared<NodeArray>(equallySpacedNodes(v, n));
    });
}

std::vector<Point> PolylineG::NodesEquaDistantPoints(int64_t n) const {
    return guarded(at("NodesEquaDistant"), [&] { return equallySpacedNodes(nodes(), n); });
}

void PolylineG::Round_apNuck(int64_t decimals) {
    guarded(at("Round_apNuck"), [&] {
        const int64_t places = std::min<int64_t>(10, std::max<int64_t>(0, decimals));
        if (!apNuck) {
            return;
        }
        for (Point& p : *apNuck) {
            p.X = roundToDecimals(p.X, places);
            p.Y = roundToDecimals(p.Y, places);
        }
    });
}

std::optional<std::vector<Point>> PolylineG::NodesEquaDistantSubset(int64_t n, int64_t iStartIdx,
                                                                    int64_t iEndIdx) const {
    return guarded(
        at("NodesEquaDistantSubset"),
        [&]() -> std::optional<std::vector<Point>> {
            std::vector<Point> points;
            appendStretch(nodes(), n, iStartIdx, iEndIdx, points);
            return points;
        },
        std::optional<std::vector<Point>>{});
}

void PolylineG::NodesEquaDistSubInSitu(int64_t n, int64_t iStartIdx, int64_t iEndIdx) {
    guarded(at("NodesEquaDistSubInSitu"), [&] {
        NodeArray& v = nodes();
        std::vector<Point> points;
        appendStretch(v, n, iStartIdx, iEndIdx, points);
        if (points.empty()) {
            return;
        }
        // Every node is read before the array changes; the same array object is edited.
        const auto first = v.begin() + iStartIdx;
        v.erase(first, v.begin() + iEndIdx + 1);
        v.insert(v.begin() + iStartIdx, points.begin(), points.end());
    });
}

void PolylineG::NodesEquaDistFixedIdxInSitu(int64_t n, std::vector<int64_t>& aiFixedIdx,
                                            std::vector<int64_t>* aiSkipIdx) {
    guarded(at("NodesEquaDistFixedIdxInSitu"), [&] {
        resampleBetweenFixed(n, aiFixedIdx, aiSkipIdx, FixedIdxVariant::ZeroAfterSkipClean);
    });
}

void PolylineG::NodesEquaDistFixedIdxInSitu1(int64_t n, std::vector<int64_t>& aiFixedIdx,
                                             std::vector<int64_t>* aiSkipIdx) {
    guarded(at("NodesEquaDistFixedIdxInSitu1"), [&] {
        resampleBetweenFixed(n, aiFixedIdx, aiSkipIdx, FixedIdxVariant::ZeroBeforeSkipClean);
    });
}

void PolylineG::resampleBetweenFixed(int64_t n, std::vector<int64_t>& aiFixedIdx,
                                     std::vector<int64_t>* aiSkipIdx, FixedIdxVariant variant) {
    if (n < 4) {
        return;
    }
    const int64_t m = lastIndex();
    if (aiFixedIdx.empty()) {
        if (aiSkipIdx) {
            std::sort(aiSkipIdx->begin(), aiSkipIdx->end());
        }
        throw InvalidArgumentException("The list of fixed node indices holds no entry.");
    }
    cleanFixed(aiFixedIdx, m);
    if (aiSkipIdx) {
        std::sort(aiSkipIdx->begin(), aiSkipIdx->end());
    }
    if (variant == FixedIdxVariant::ZeroBeforeSkipClean) {
        aiFixedIdx.insert(aiFixedIdx.begin(), 0);
    }
    if (aiSkipIdx) {
        cleanSkip(*aiSkipIdx, aiFixedIdx);
    }
    if (variant == FixedIdxVariant::ZeroAfterSkipClean) {
        aiFixedIdx.insert(aiFixedIdx.begin(), 0);
    } else {
        CalcAllSegLength();
    }

    const NodeArray& v = nodes();
    std::vector<Point> fresh;
    int64_t lastContributedEnd = -1;
    for (std::size_t i = 1; i < aiFixedIdx.size(); ++i) {
        const int64_t from = aiFixedIdx[i - 1];
        const int64_t to = aiFixedIdx[i];
        if ((aiSkipIdx && contains(*aiSkipIdx, to)) || to < from) {
            continue;
        }
        const std::size_t before = fresh.size();
        if (to - from + 1 < 4) {
            // Too short to resample: the stretch keeps its own nodes rather than vanishing.
            fresh.insert(fresh.end(), v.begin() + from, v.begin() + to + 1);
        } else {
            appendStretch(v, n, from, to, fresh);
        }
        // The fixed node that ends one contribution also starts the next: keep it once.
        if (before > 0 && lastContributedEnd == from) {
            fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(before));
        }
        lastContributedEnd = to;
    }
    nodes() = std::move(fresh);  // the same array object, refilled
}

void PolylineG::ResamplePolylineEqualSegments(int64_t count) {
    guarded(at("ResamplePolylineEqualSegments"), [&] {
        NodeArray& v = nodes();
        const auto nodeCount = static_cast<int64_t>(v.size());
        if (nodeCount < 2 || count < 2) {
            return;
        }
        const int64_t wanted = std::min<int64_t>(count, 500);
        const std::vector<Point> copies = v;
        const std::size_t m = copies.size() - 1;

        lenSeg.clear();
        lenSeg.reserve(m);
        double total = 0.0;
        for (std::size_t i = 0; i < m; ++i) {
            lenSeg.push_back(EqualSpacing::distance(copies[i], copies[i + 1]));
        }
        for (double length : lenSeg) {
            total += length;
        }

        v.clear();
        v.reserve(static_cast<std::size_t>(wanted));
        v.push_back(copies[0]);
        if (total > 0.0) {
            const double spacing = total / static_cast<double>(wanted - 1);
            const std::size_t lastSegment = m - 1;
            double target = spacing;
            double startLength = 0.0;
            std::size_t k = 0;
            for (int64_t j = 1; j <= wanted - 2; ++j) {
                // k stops at the last segment at the latest.
                while (k < lastSegment && target > startLength + lenSeg[k]) {
                    startLength = lenSeg[k] + startLength;
                    ++k;
                }
                const double t = (target - startLength) / lenSeg[k];
                const Point& a = copies[k];
                const Point& b = copies[k + 1];
                v.push_back(Point{(b.X - a.X) * t + a.X, (b.Y - a.Y) * t + a.Y});
                target += spacing;
            }
        } else {
            // A chain of zero length has all its nodes at one position: the interior nodes
            // take it too, instead of 0 / 0.
            v.insert(v.end(), static_cast<std::size_t>(wanted - 2), copies[0]);
        }
        v.push_back(copies[m]);
    });
}

void PolylineG::ReplacePointByClosestYThenX(std::vector<Point>&, const Point&) {}
