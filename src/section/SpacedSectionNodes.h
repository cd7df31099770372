#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Point.h"
#include "section/OutlineRuns.h"

// One outline part of a station's near-equally spaced sections, measured once: its nodes, the
// lengths of its segments, their running sums (in the order the resampling adds them) and its
// runs.
struct SpacedPart {
    std::vector<Point> nodes;
    std::vector<double> lengths;
    std::vector<double> ends;  // ends[k]: the length of the part up to the end of segment k
    double length = 0;
    std::vector<OutlineRun> runs;

    explicit SpacedPart(std::vector<Point> partNodes);

    // Node j of the part resampled to `count` equally spaced nodes, as the resampling walk gives
    // it, rounded to 0.01 mm.
    Point Resampled(int64_t count, int64_t j) const;
    // How many of the resampled nodes lie on the segments before `segment`.
    int64_t ResampledBefore(int64_t count, std::size_t segment) const;

    // Whether the resampled nodes that lie on one run of the part never turn back either, at any
    // count: every node is a number right of the centre line, and the order survives rounding.
    // Along a segment the walk's points follow one another, as rounding them in floating point
    // keeps their order. Past a node the last point before it can overshoot the node by the last
    // bits of a double, at most as far as the point the walk would place at the segment's very
    // end; the first point after the node lies at or beyond it. So the order holds where that
    // furthest point rounds as the node does, which is checked at every node.
    bool Provable() const { return provable_; }

  private:
    std::size_t firstReaching(double target) const;
    Point along(std::size_t segment, double t) const;
    bool roundsAsItsEnds() const;

    bool provable_ = false;
};

// The nodes of a station's near-equally spaced section of n segments, each worked out when asked
// for: node for node what SpacedSections::Take builds, without building the others. The section is
// cut into runs from the runs of its parts: the resampled nodes that lie on one run of a part
// never turn back either (resampling keeps their order along the part, and rounding keeps the
// order of their coordinates, as long as no node of the part lies within a hair of a rounding tie,
// where a walk that overshoots a node by the last bits of a double could round the other way; see
// SpacedSections); the segments that join one run to the next, one part to the next and the last
// part to the centre line are runs of their own.
class SpacedSectionNodes {
  public:
    // The deck, the side and the underwater part at most.
    static constexpr std::size_t kMostParts = 3;

    // The parts (at most kMostParts) with their lengths, and how many of their ends will not meet.
    SpacedSectionNodes(const std::vector<SpacedPart>& parts, const std::vector<double>& lengths,
                       int64_t gaps, int64_t n);

    std::size_t size() const { return size_; }
    Point operator[](std::size_t node) const;

    std::vector<OutlineRun> Runs() const;

    // Every node in order: the section itself.
    std::vector<Point> All() const;

  private:
    // A part as it is joined into the section: from node offset on, count resampled nodes,
    // turned round or not, the first of them left out where it repeats the section's last node.
    struct Placed {
        const SpacedPart* part = nullptr;
        int64_t count = 0;
        bool reversed = false;
        int64_t skipped = 0;
        std::size_t offset = 0;
    };
    // The resampled node of a placed part at the index it is joined at.
    Point placedNode(const Placed& placed, int64_t joined) const;
    Point worked(std::size_t node) const;
    void addRunsOf(const Placed& placed, std::vector<OutlineRun>& runs) const;
    void addPiece(const Placed& placed, int64_t from, int64_t to, int across, int upward,
                  std::vector<OutlineRun>& runs) const;

    std::array<Placed, kMostParts> placed_;
    std::size_t placedCount_ = 0;
    std::size_t size_ = 0;
    Point closing_;
    // The nodes worked out last, by their number's last bits: the search reads some of them
    // more than once.
    static constexpr std::size_t kKnownSlots = 64;
    struct Known {
        std::size_t node = SIZE_MAX;
        Point point;
    };
    mutable std::array<Known, kKnownSlots> known_;
};
