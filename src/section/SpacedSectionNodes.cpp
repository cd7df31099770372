#include "section/SpacedSectionNodes.h"

#include <algorithm>
#include <cmath>

#include "geometry/Apportioning.h"
#include "geometry/Numbers.h"
#include "polyline/ChainMeasures.h"
#include "polyline/EqualSpacing.h"
#include "section/SpacedSectionParts.h"

namespace {

Point rounded(const Point& p) {
    return {SpacedSectionParts::Rounded(p.X), SpacedSectionParts::Rounded(p.Y)};
}

// Adds segments first .. last, running as across and upward say, to the runs: to the last run
// where they keep its way, as a run of their own where they do not.
void addRun(std::vector<OutlineRun>& runs, const OutlineRun& added) {
    if (!runs.empty()) {
        OutlineRun& run = runs.back();
        const bool keepsItsWay =
            (added.across == 0 || run.across == 0 || added.across == run.across) &&
            (added.upward == 0 || run.upward == 0 || added.upward == run.upward);
        if (keepsItsWay && run.last + 1 == added.first) {
            run.last = added.last;
            run.across = run.across != 0 ? run.across : added.across;
            run.upward = run.upward != 0 ? run.upward : added.upward;
            return;
        }
    }
    runs.push_back(added);
}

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
    provable_ = std::all_of(nodes.begin(), nodes.end(),
                            [](const Point& p) {
                                return std::isfinite(p.X) && std::isfinite(p.Y) && p.X >= 0;
                            }) &&
                roundsAsItsEnds();
}

// The walk's point at t along segment k.
Point SpacedPart::along(std::size_t k, double t) const {
    const Point& a = nodes[k];
    const Point& b = nodes[k + 1];
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// The walk's target lengths never pass the end of the segment they fall on, so t is at most what
// the end itself gives.
bool SpacedPart::roundsAsItsEnds() const {
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        if (lengths[k] <= 0.0) {
            continue;  // the walk takes the node itself
        }
        const double start = k == 0 ? 0.0 : ends[k - 1];
        const Point furthest = along(k, (ends[k] - start) / lengths[k]);
        const Point& end = nodes[k + 1];
        if (furthest.X == end.X && furthest.Y == end.Y) {
            continue;  // mostly so: then it rounds as the node does
        }
        const Point roundedFurthest = rounded(furthest);
        const Point roundedEnd = rounded(end);
        if (roundedFurthest.X != roundedEnd.X || roundedFurthest.Y != roundedEnd.Y) {
            return false;
        }
    }
    return true;
}

// The walk of EqualSpacing::appendEquallySpaced, for one node: the target length j times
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
    return rounded(along(k, (target - start) / lengths[k]));
}

// The first segment whose end reaches the length: guessed as if the segments were of one length,
// as a part's nearly are, then walked to.
std::size_t SpacedPart::firstReaching(double target) const {
    const std::size_t segments = ends.size();
    auto k = static_cast<std::size_t>(target / length * static_cast<double>(segments));
    k = std::min(k, segments - 1);
    while (k > 0 && ends[k - 1] >= target) {
        --k;
    }
    while (k < segments && ends[k] < target) {
        ++k;
    }
    return k;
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

SpacedSectionNodes::SpacedSectionNodes(const std::vector<SpacedPart>& parts,
                                       const std::vector<double>& lengths, int64_t gaps,
                                       int64_t n) {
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
            placed.skipped =
                MathRtrnBool::ArePointsEqual(last, first, SpacedSectionParts::kJoinTolerance) ? 1
                                                                                              : 0;
        }
        last = placed.count > 1 && placed.reversed ? front : back;
        size_ += static_cast<std::size_t>(placed.count - placed.skipped);
        placed_.at(placedCount_++) = placed;
    }
    closing_ = {0.0, SpacedSectionParts::Rounded(last.Y)};
    ++size_;
}

Point SpacedSectionNodes::placedNode(const Placed& placed, int64_t joined) const {
    const int64_t own = placed.reversed ? placed.count - 1 - joined : joined;
    return placed.part->Resampled(placed.count, own);
}

Point SpacedSectionNodes::worked(std::size_t node) const {
    if (node + 1 == size_) {
        return closing_;
    }
    std::size_t p = 0;
    while (p + 1 < placedCount_ && placed_[p + 1].offset <= node) {
        ++p;
    }
    const Placed& placed = placed_[p];
    return placedNode(placed, static_cast<int64_t>(node - placed.offset) + placed.skipped);
}

Point SpacedSectionNodes::operator[](std::size_t node) const {
    Known& known = known_[node % kKnownSlots];
    if (known.node != node) {
        known = {node, worked(node)};
    }
    return known.point;
}

// Adds the segments between resampled nodes from .. to - 1 of a part (in the order they are
// joined), which lie on one run of the part, and the segment that joins them to what comes before.
void SpacedSectionNodes::addPiece(const Placed& placed, int64_t from, int64_t to, int across,
                                  int upward, std::vector<OutlineRun>& runs) const {
    from = std::max(from, placed.skipped);
    if (from >= to) {
        return;
    }
    const auto first = placed.offset + static_cast<std::size_t>(from - placed.skipped);
    const auto last = placed.offset + static_cast<std::size_t>(to - 1 - placed.skipped);
    if (first > 0) {
        const Point a = (*this)[first - 1];
        const Point b = (*this)[first];
        addRun(runs, {first - 1, first - 1, Sign(b.X - a.X), Sign(b.Y - a.Y)});
    }
    if (last > first) {
        addRun(runs, {first, last - 1, across, upward});
    }
}

void SpacedSectionNodes::addRunsOf(const Placed& placed, std::vector<OutlineRun>& runs) const {
    const SpacedPart& part = *placed.part;
    const int64_t count = placed.count;
    if (part.runs.empty() || count <= 1) {
        addPiece(placed, 0, count, 0, 0, runs);
        return;
    }
    // Where each run of the part begins among its resampled nodes, in the part's own order.
    auto start = [&](std::size_t r) {
        return r < part.runs.size() ? part.ResampledBefore(count, part.runs[r].first) : count;
    };
    const std::size_t pieces = part.runs.size();
    for (std::size_t k = 0; k < pieces; ++k) {
        const std::size_t r = placed.reversed ? pieces - 1 - k : k;
        const OutlineRun& run = part.runs[r];
        if (placed.reversed) {
            addPiece(placed, count - start(r + 1), count - start(r), -run.across, -run.upward,
                     runs);
        } else {
            addPiece(placed, start(r), start(r + 1), run.across, run.upward, runs);
        }
    }
}

std::vector<OutlineRun> SpacedSectionNodes::Runs() const {
    std::vector<OutlineRun> runs;
    for (std::size_t p = 0; p < placedCount_; ++p) {
        addRunsOf(placed_[p], runs);
    }
    const Point a = (*this)[size_ - 2];
    addRun(runs, {size_ - 2, size_ - 2, Sign(closing_.X - a.X), Sign(closing_.Y - a.Y)});
    return runs;
}

std::vector<Point> SpacedSectionNodes::All() const {
    std::vector<Point> nodes;
    nodes.reserve(size_);
    for (std::size_t node = 0; node < size_; ++node) {
        nodes.push_back(worked(node));
    }
    return nodes;
}
