#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Point.h"

// Resampling a chain to an exact node count with more nodes where it bends: anchor nodes stay,
// every other node is replaced by new samples spaced evenly in curvature-weighted arc length.
namespace CurvatureResampling {

// A segment of length L leaving a node of curvature proxy kappa weighs L × (kappa^gamma × b + a).
struct Weighting {
    double a = 1.0;      // weight of a unit of straight length
    double b = 1.0;      // weight given to curvature
    double gamma = 1.0;  // exponent on the curvature proxy
};

// The weight of every segment (one fewer than the nodes). The curvature proxy of a node is its
// absolute turning angle over the mean length of its two segments (0 at the two ends); a segment
// takes the proxy of the node it leaves. A weight that is not a positive number counts as 0.
std::vector<double> segmentWeights(std::span<const Point> points, const Weighting& weighting);

// The chain resampled to n nodes. The normalised anchors (see AnchorStretches) are kept as they
// are; the remaining n - k nodes are shared among the stretches between them by weighted length
// and placed evenly by weight within each stretch. No result (std::nullopt) means the chain as
// it stands: an empty chain, or n equal to the anchor count when every node is an anchor.
// Refused with InvalidArgumentException: n <= 0, n below the anchor count, or more than one
// node asked of a one-node chain.
std::optional<std::vector<Point>> resample(std::span<const Point> points, int64_t n,
                                           std::span<const int64_t> anchors,
                                           const Weighting& weighting);

}  // namespace CurvatureResampling
