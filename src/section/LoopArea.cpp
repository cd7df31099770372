#include "section/LoopArea.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/RingArea.h"
#include "section/SectionContacts.h"

namespace LoopArea {

namespace {

struct Split {
    std::size_t first;   // the ring's segment from point first to point first + 1 ...
    std::size_t second;  // ... meets the later segment second, not its neighbour, ...
    Point point;         // ... here
};

// Two segments of the ring that meet other than where neighbours share their point.
std::optional<Split> findSplit(const std::vector<Point>& ring) {
    const std::size_t m = ring.size();
    for (std::size_t i = 0; i + 2 < m; ++i) {
        const std::size_t last = i == 0 ? m - 1 : m;  // segment m - 1 closes the ring onto point 0
        for (std::size_t j = i + 2; j < last; ++j) {
            if (auto contact = SectionContacts::SegmentsMeet(ring[i], ring[i + 1], ring[j],
                                                             ring[(j + 1) % m], i, j)) {
                return Split{i, j, contact->point};
            }
        }
    }
    return std::nullopt;
}

// The ring without points that repeat their predecessor, the last compared with the first too.
std::vector<Point> withoutRepeats(std::vector<Point> ring) {
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    while (ring.size() > 1 && ring.back() == ring.front()) {
        ring.pop_back();
    }
    return ring;
}

}  // namespace

double Net(const std::vector<Point>& ring) {
    return std::abs(TwiceSignedArea(ring)) / 2;
}

double Covered(const std::vector<Point>& ring) {
    // Each split leaves two pieces of fewer points than the ring they came from (the two segments
    // that meet are not neighbours), so the splitting ends.
    double covered = 0;
    std::vector<std::vector<Point>> pieces = {withoutRepeats(ring)};
    while (!pieces.empty()) {
        std::vector<Point> piece = std::move(pieces.back());
        pieces.pop_back();
        if (piece.size() < 3) {
            continue;
        }
        const std::optional<Split> split = findSplit(piece);
        if (!split) {
            covered += Net(piece);
            continue;
        }
        const auto from = piece.begin() + static_cast<std::ptrdiff_t>(split->first) + 1;
        const auto to = piece.begin() + static_cast<std::ptrdiff_t>(split->second) + 1;
        std::vector<Point> inner = {split->point};
        inner.insert(inner.end(), from, to);
        std::vector<Point> outer = {split->point};
        outer.insert(outer.end(), to, piece.end());
        outer.insert(outer.end(), piece.begin(), from);
        pieces.push_back(withoutRepeats(std::move(inner)));
        pieces.push_back(withoutRepeats(std::move(outer)));
    }
    return covered;
}

}  // namespace LoopArea
