#include "section/SpacedSectionNodes.h"

#include <algorithm>
#include <cmath>

#include "geometry/Apportioning.h"
#include "geometry/Numbers.h"
#include "polyline/ChainMeasures.h"
#include "polyline/EqualSpacing.h"
#include "section/SpacedSectionParts.h"

namespace {

constexpr double kJoinTolerance = 1e-4;

Point rounded(const Point& p) {
    return {SpacedSectionParts::Rounded(p.X), SpacedSectionParts::Rounded(p.Y)};
}

// A stretch of resampled nodes, from .. to - 1, that lies on one run of its part.
struct Piece {
    int64_t from = 0;
    int64_t to = 0;
    int across = 0;
    int upward = 0;
};

}  // namespace

SpacedPart::SpacedPart(std::vector<Point> partNodes) : nodes(std::move(partNodes)) {
    length = ChainMeasures::segmentLengths(nodes, lengths);
    ends.reserve(lengths.size());
    double end = 0.0;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        end = k == 0 ? lengths[0] : lengths[k] + end;
        ends.push_back(end);
    }
    if (nodes.size() >= 2) {
        runs = OutlineRunsOf(nodes);
    }
}

// The walk of EqualSpacing::appendEquallySpacedAlong, for one node: the target length j times
// the spacing, on the first segment whose end reaches it.
Point SpacedPart::Resampled(int64_t count, int64_t j) const {
    const std::size_t segments = nodes.size() - 1;
    if (count <= 1 || length <= 0.0 || j == 0) {
        return rounded(nodes.front());
    }
    if (j == count - 1) {
        return rounded(nodes[segments]);
    }
    const double spacing = length / static_cast<double>(count - 1);
    const double target = static_cast<double>(j) * spacing;
    const auto k =
        static_cast<std::size_t>(std::lower_bound(ends.begin(), ends.end(), target) - ends.begin());
    if (k >= segments) {
        return rounded(nodes[segments]);
    }
    if (lengths[k] <= 0.0) {
        return rounded(nodes[k + 1]);
    }
    const double start = k == 0 ? 0.0 : ends[k - 1];
    const double t = (target - start) / lengths[k];
    const Point& a = nodes[k];
    const Point& b = nodes[k + 1];
    return rounded({a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t});
}

int64_t SpacedPart::ResampledBefore(int64_t count, std::size_t segment) const {
    if (count <= 1 || length <= 0.0 || segment == 0) {
        return segment == 0 ? 0 : count;
    }
    // Node 0 is the part's first node; nodes 1 to count - 2 lie before the segment where their
    // target length is reached by the end of the segment before it; the last node is the part's
    // last.
    const double reach = ends[segment - 1];
    const double spacing = length / static_cast<double>(count - 1);
    auto before = [&](int64_t j) { return static_cast<double>(j) * spacing <= reach; };
    int64_t j = std::clamp<int64_t>(static_cast<int64_t>(reach / spacing), 0, count - 2);
    while (j + 1 <= count - 2 && before(j + 1)) {
        ++j;
    }
    while (j > 0 && !before(j)) {
        --j;
    }
    return j + 1;
}

SpacedSectionNodes::SpacedSectionNodes(const std::vector<SpacedPart>& parts, int64_t gaps,
                                       int64_t n) {
    std::vector<double> lengths;
    for (const SpacedPart& part : parts) {
        lengths.push_back(part.length);
    }
    const std::vector<int64_t> counts = MathArrayNum::SegmentMultipleLines(
        lengths, SpacedSectionParts::SegmentsToShare(n, gaps, parts.size()));
    Point last;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Placed placed{&parts[i], counts[i] + 1, false, 0, size_};
        const Point front = parts[i].Resampled(placed.count, 0);
        const Point back = parts[i].Resampled(placed.count, placed.count - 1);
        if (size_ > 0 && placed.count > 1) {
            placed.reversed =
                EqualSpacing::distance(last, front) > EqualSpacing::distance(last, back);
            const Point first = placed.reversed ? back : front;
            placed.skipped = MathRtrnBool::ArePointsEqual(last, first, kJoinTolerance) ? 1 : 0;
        }
        last = placed.count > 1 && placed.reversed ? front : back;
        size_ += static_cast<std::size_t>(placed.count - placed.skipped);
        placed_.push_back(placed);
    }
    closing_ = {0.0, SpacedSectionParts::Rounded(last.Y)};
    ++size_;
}

Point SpacedSectionNodes::placedNode(const Placed& placed, int64_t joined) const {
    const int64_t own = placed.reversed ? placed.count - 1 - joined : joined;
    return placed.part->Resampled(placed.count, own);
}

Point SpacedSectionNodes::operator[](std::size_t node) const {
    if (node + 1 == size_) {
        return closing_;
    }
    const Placed* placed = &placed_.front();
    for (const Placed& p : placed_) {
        if (p.offset <= node) {
            placed = &p;
        }
    }
    return placedNode(*placed, static_cast<int64_t>(node - placed->offset) + placed->skipped);
}

void SpacedSectionNodes::addRunsOf(const Placed& placed, std::vector<OutlineRun>& runs) const {
    const SpacedPart& part = *placed.part;
    const int64_t count = placed.count;
    std::vector<Piece> pieces;
    if (part.runs.empty() || count <= 1) {
        pieces.push_back({0, count, 0, 0});
    } else {
        for (std::size_t r = 0; r < part.runs.size(); ++r) {
            const int64_t from = part.ResampledBefore(count, part.runs[r].first);
            const int64_t to = r + 1 < part.runs.size()
                                   ? part.ResampledBefore(count, part.runs[r + 1].first)
                                   : count;
            pieces.push_back({from, to, part.runs[r].across, part.runs[r].upward});
        }
    }
    if (placed.reversed) {
        std::reverse(pieces.begin(), pieces.end());
        for (Piece& piece : pieces) {
            piece = {count - piece.to, count - piece.from, -piece.across, -piece.upward};
        }
    }
    for (const Piece& piece : pieces) {
        const int64_t from = std::max(piece.from, placed.skipped);
        if (from >= piece.to) {
            continue;
        }
        const auto first = placed.offset + static_cast<std::size_t>(from - placed.skipped);
        const auto last = placed.offset + static_cast<std::size_t>(piece.to - 1 - placed.skipped);
        if (first > 0) {  // the segment that joins it to what comes before
            const Point a = (*this)[first - 1];
            const Point b = (*this)[first];
            runs.push_back({first - 1, first - 1, Sign(b.X - a.X), Sign(b.Y - a.Y)});
        }
        if (last > first) {
            runs.push_back({first, last - 1, piece.across, piece.upward});
        }
    }
}

std::vector<OutlineRun> SpacedSectionNodes::Runs() const {
    std::vector<OutlineRun> runs;
    for (const Placed& placed : placed_) {
        addRunsOf(placed, runs);
    }
    const Point a = (*this)[size_ - 2];
    runs.push_back({size_ - 2, size_ - 2, Sign(closing_.X - a.X), Sign(closing_.Y - a.Y)});
    return runs;
}
