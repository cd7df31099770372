#include "section/SkinOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "section/SkinOutlineParts.h"

namespace SkinOutline {

namespace {

constexpr double kSamePoint = 1e-9;  // mm between two nodes that are one

bool samePoint(Point a, Point b) {
    return Length(Sub(a, b)) <= kSamePoint;
}

std::vector<Point> withoutRepeats(const std::vector<Point>& nodes) {
    std::vector<Point> distinct;
    distinct.reserve(nodes.size());
    for (const Point& p : nodes) {
        if (distinct.empty() || !samePoint(distinct.back(), p)) {
            distinct.push_back(p);
        }
    }
    return distinct;
}

bool finite(const std::vector<Point>& nodes) {
    return std::all_of(nodes.begin(), nodes.end(),
                       [](const Point& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
}

// A chain joins the outline when it runs from the centre line, below where the outline stands,
// back to the centre line; the outline comes down the centre line to its start. (A chain that
// stops beside the centre line could only be joined across the hull; it is left out.)
void appendChain(std::vector<Point>& outline, const std::vector<Point>& chain) {
    if (chain.front().Y > outline.back().Y + kSamePoint || chain.back().X != 0.0) {
        return;
    }
    const auto from = samePoint(outline.back(), chain.front()) ? chain.begin() + 1 : chain.begin();
    outline.insert(outline.end(), from, chain.end());
}

}  // namespace

std::vector<Point> Build(const std::vector<Point>& halfSection, double thickness) {
    const std::vector<Point> section = withoutRepeats(halfSection);
    if (section.size() < 2 || !finite(section)) {
        return {};
    }
    const Point top{0.0, section.front().Y - thickness};
    const Point bottom{0.0, section.back().Y + thickness};
    if (top.Y <= bottom.Y) {
        return {};
    }
    std::vector<std::vector<Point>> chains =
        ValidChains(RawOffset(section, thickness), section, thickness);
    std::stable_sort(chains.begin(), chains.end(),
                     [](const auto& a, const auto& b) { return a.front().Y > b.front().Y; });
    std::vector<Point> outline{top};
    for (const std::vector<Point>& chain : chains) {
        appendChain(outline, chain);
    }
    if (outline.back().Y > bottom.Y + kSamePoint) {
        outline.push_back(bottom);
    }
    return withoutRepeats(outline);
}

}  // namespace SkinOutline
