/*
 * Derives the data a polyline keeps beside its nodes: the indices of the extreme nodes, the length
 * of each segment and their total, and a walk of a given length along the stored segment lengths.
 * recomputeTotal and nextLengthAway first check, through lengthsCurrent, that the stored lengths
 * still hold one entry per segment. So segmentLengths must have run after the last change in the
 * node count. Any refusal goes through refuse, which beeps and then writes one system-log line,
 * leaving the caller's output arguments as they were.
 */
#include "polyline/ChainMeasures.h"

#include <string>

#include "platform/core/Services.h"
#include "polyline/EqualSpacing.h"

namespace ChainMeasures {

namespace {

// The search seeds are the program's own, and are not each other's negatives.
constexpr double kMinimumSeed = 1999999999.0;
constexpr double kMaximumSeed = -2147483648.0;

void refuse(std::string_view owner, std::string_view method, std::string_view reason) {
    services().beep();
    services().systemLog(std::string(owner) + "." + std::string(method) + ": " +
                         std::string(reason));
}

}  // namespace

ExtremeIndices extremeIndices(const std::vector<Point>& nodes) {
    double minX = kMinimumSeed;
    double minY = kMinimumSeed;
    double maxX = kMaximumSeed;
    double maxY = kMaximumSeed;
    ExtremeIndices e;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Point& p = nodes[i];
        const auto index = static_cast<int64_t>(i);
        // Strict comparisons keep the earlier index on a tie, and any comparison with NaN is
        // false. E.g. nodes (5,1), (2,1), (2,7) give minX 1, minY 0, maxX 0, maxY 2.
        if (minX > p.X) {
            minX = p.X;
            e.minX = index;
        }
        if (minY > p.Y) {
            minY = p.Y;
            e.minY = index;
        }
        if (p.X > maxX) {
            maxX = p.X;
            e.maxX = index;
        }
        if (p.Y > maxY) {
            maxY = p.Y;
            e.maxY = index;
        }
    }
    return e;
}

double segmentLengths(const std::vector<Point>& nodes, std::vector<double>& lengths) {
    // An empty chain gives zero segments here, rather than size() - 1 wrapping round to the
    // largest size_t.
    const std::size_t segments = nodes.empty() ? 0 : nodes.size() - 1;
    lengths.resize(segments);
    double total = 0.0;
    for (std::size_t i = 0; i < segments; ++i) {
        lengths[i] = EqualSpacing::distance(nodes[i], nodes[i + 1]);
        total = lengths[i] + total;
    }
    return total;
}

bool lengthsCurrent(const std::vector<double>& lengths, int64_t nodeCount) {
    // For an empty chain nodeCount - 1 is -1, which no vector size matches, so no lengths are ever
    // current for it.
    return static_cast<int64_t>(lengths.size()) == nodeCount - 1;
}

void recomputeTotal(std::string_view owner, int64_t nodeCount, const std::vector<double>& lengths,
                    double& total) {
    // On refusal the total is left untouched, so the caller keeps its old value.
    if (!lengthsCurrent(lengths, nodeCount)) {
        refuse(owner, "CalcLengthPolyline", "Not appropriate because lenSeg() not up to date.");
        return;
    }
    total = 0.0;
    for (double length : lengths) {
        total = length + total;
    }
}

void nextLengthAway(std::string_view owner, int64_t nodeCount, const std::vector<double>& lengths,
                    int64_t startNuck, double startFrac, double jump, int64_t& endNuck,
                    double& endFrac) {
    constexpr std::string_view kMethod = "NextLengthAway";
    // With one node, empty lengths count as current, but lastSegment is -1. Every startNuck then
    // fails the range check below, so length() is never read out of range.
    const int64_t lastSegment = nodeCount - 2;
    if (!lengthsCurrent(lengths, nodeCount)) {
        refuse(owner, kMethod, "Not appropriate because lenSeg() not up to date.");
        return;
    }
    // The negated form makes a NaN fraction fail the test and be refused.
    if (!(startFrac >= 0.0 && startFrac <= 1.0)) {
        refuse(owner, kMethod, "given inappropiate startFrac value");
        return;
    }
    if (startNuck < 0 || startNuck > lastSegment) {
        refuse(owner, kMethod, "given inappropiate startNuckValue");
        return;
    }
    const auto length = [&](int64_t k) { return lengths[static_cast<std::size_t>(k)]; };
    // This check reads lengths[startNuck], so it must come after the index check above.
    if (!(jump >= length(startNuck) * 0.001 / 2.0)) {
        refuse(owner, kMethod, "given inappropriate jump value. It is too small");
        return;
    }

    int64_t k = startNuck;
    double segment = length(k);
    // reach is the distance from the start of segment k to the target, and over is how far it
    // passes that segment's end. E.g. lengths {2, 3, 4}, startNuck 0, startFrac 0.5, jump 3: reach
    // is 4 and over is 2. The walk moves to k = 1 with reach 2 and over -1, and the answer is
    // segment 1 at fraction 2/3.
    double reach = startFrac * segment + jump;
    double over = reach - segment;
    while (over > 0.0) {
        if (k == lastSegment) {
            endNuck = lastSegment + 1;
            endFrac = 0.0;
            return;
        }
        ++k;
        reach = over;
        segment = length(k);
        over = reach - segment;
    }
    // A zero-length start segment with a zero jump would divide 0 by 0: its end node is the same
    // position, so answer that node.
    if (segment <= 0.0 || (segment - reach) / segment < 0.0001) {
        // An exact hit on the far end, where over is 0 and the loop stops, also lands here. It is
        // answered as the next node with fraction 0, not fraction 1 of segment k.
        endNuck = k + 1;
        endFrac = 0.0;
    } else {
        endNuck = k;
        endFrac = reach / segment;
    }
}

}  // namespace ChainMeasures
