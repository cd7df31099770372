/*
 * Sends the polyline's exact-count simplifications to CurvatureResampling::resample and to the
 * RamerDouglasPeucker count searches, each call run inside guarded and tagged with the method's
 * name. The returning forms work on either a given chain or the polyline's nodes, and turn a
 * library's empty answer into a copy of that chain through orInput. The in-situ forms replace
 * apNuck with a new array only when the library gives a result. Holders of the old array keep the
 * old nodes, and an empty answer leaves the polyline untouched.
 */
#include "platform/core/ErrorHandling.h"
#include "polyline/CurvatureResampling.h"
#include "polyline/PolylineG.h"
#include "polyline/RamerDouglasPeucker.h"

// Simplification to an exact node count: the polyline's entries to the curvature resampling and
// the Ramer-Douglas-Peucker reduction, on a given chain or on the polyline's own nodes.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

using Chain = std::vector<Point>;

// A simplification's answer where "no result" stands for the chain as it was given.
Chain orInput(std::optional<Chain> result, const Chain& input) {
    return result ? std::move(*result) : input;
}

}  // namespace

// Works on the chain passed in, not on the polyline's nodes, which this overload leaves as they
// are; a, b and gamma reach the resampler as one braced parameter set, in that order.
std::optional<Chain> PolylineG::ResampleByCurvature_WithAnchors(const Chain& points, int64_t n,
                                                                const std::vector<int64_t>& anchors,
                                                                double a, double b,
                                                                double gamma) const {
    return guarded(at("ResampleByCurvature_WithAnchors"), [&]() -> std::optional<Chain> {
        return orInput(CurvatureResampling::resample(points, n, anchors, {a, b, gamma}), points);
    });
}

std::optional<Chain> PolylineG::ResampleByCurvature_WithAnchors(int64_t n,
                                                                const std::vector<int64_t>& anchors,
                                                                double a, double b,
                                                                double gamma) const {
    return guarded(at("ResampleByCurvature_WithAnchors"), [&]() -> std::optional<Chain> {
        // The same resampling on the polyline's own nodes; with no result the answer is a copy of
        // those nodes as they stand.
        const Chain& own = nodes();
        return orInput(CurvatureResampling::resample(own, n, anchors, {a, b, gamma}), own);
    });
}

void PolylineG::ResampleByCurvatureWithAnchorsInSitu(int64_t n, const std::vector<int64_t>& anchors,
                                                     double a, double b, double gamma) {
    guarded(at("ResampleByCurvatureWithAnchorsInSitu"), [&] {
        std::optional<Chain> result =
            CurvatureResampling::resample(nodes(), n, anchors, {a, b, gamma});
        // Only a result replaces the array, and as a new array: anyone holding the old one keeps
        // the old nodes, and nothing else on the polyline is recomputed here.
        if (result) {
            apNuck = std::make_shared<NodeArray>(std::move(*result));
        }
    });
}

// Anchors are node indices that must appear in the result; refusals raised by the library, such as
// n <= 0 or n below the anchor count, are raised inside the guarded lambda.
std::optional<Chain> PolylineG::SimplifyRDP_ToCountExact_Anchored(
    const Chain& points, int64_t n, const std::vector<int64_t>& anchors) const {
    return guarded(at("SimplifyRDP_ToCountExact_Anchored"), [&]() -> std::optional<Chain> {
        return orInput(RamerDouglasPeucker::toCountExactAnchored(points, n, anchors), points);
    });
}

// limit is the last step of the tolerance bisection; a chain of n nodes or fewer gives no result,
// so the caller gets the input back.
std::optional<Chain> PolylineG::SimplifyRDP_ToCountExact(const Chain& points, int64_t n,
                                                         int64_t limit) const {
    return guarded(at("SimplifyRDP_ToCountExact"), [&]() -> std::optional<Chain> {
        return orInput(RamerDouglasPeucker::toCountExact(points, n, limit), points);
    });
}

void PolylineG::SimplifyRDP_ToCountExact_AnchoredInSitu(int64_t n,
                                                        const std::vector<int64_t>& anchors) {
    guarded(at("SimplifyRDP_ToCountExact_AnchoredInSitu"), [&] {
        std::optional<Chain> result =
            RamerDouglasPeucker::toCountExactAnchored(nodes(), n, anchors);
        // As with the resampling, the array is swapped only on a result, so an empty answer keeps
        // the current nodes.
        if (result) {
            apNuck = std::make_shared<NodeArray>(std::move(*result));
        }
    });
}
