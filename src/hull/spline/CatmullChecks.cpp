/*
 * Builds the refusal texts for the Catmull forms. The first failed test wins, and a run that
 * passes every test gives nullopt, which lets the caller go on to sample.
 */
#include "hull/spline/CatmullChecks.h"

#include "hull/spline/CatmullKernel.h"

namespace CatmullChecks {

namespace {

bool InXOrder(const std::vector<Point>& controlPoints) {
    for (std::size_t k = 1; k < controlPoints.size(); ++k) {
        if (controlPoints[k - 1].X > controlPoints[k].X) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> MultiSegmentRefusal(const std::vector<Point>& controlPoints,
                                               double alpha) {
    const std::string who = "CatmullMultiSegment";
    // Order is tested before count, so an empty or one-point run passes here and is refused for
    // its size. The order text is the same whichever pair is out of order.
    if (!InXOrder(controlPoints)) {
        return who + " passed values not in order along the x axis: x0 > x1";
    }
    if (controlPoints.size() < 3) {
        return who +
               " passed fewer than three control points: " + std::to_string(controlPoints.size()) +
               ".";
    }
    // Every consecutive pair is tested, including the shaping end points, and the text names the
    // indices of the first failing pair.
    for (std::size_t k = 1; k < controlPoints.size(); ++k) {
        if (auto problem =
                CatmullKernel::IntervalProblem(controlPoints[k - 1], controlPoints[k], alpha)) {
            return who + " passed " + *problem + " (control points " + std::to_string(k - 1) +
                   " and " + std::to_string(k) + ").";
        }
    }
    return std::nullopt;
}

std::optional<std::string> SegmentRefusal(const std::array<Point, 4>& p, double alpha) {
    static constexpr const char* kOrder[] = {
        "CatmullSegment passed values not in order along the x axis: x0 > x1",
        "CatmullSegment passed values not in order along the x axis: x1 > x2",
        "CatmullSegment passed values not in order along the x axis: x2 > x3"};
    // There are always four points, so there is no count test; a failure between k - 1 and k picks
    // text k - 1.
    for (std::size_t k = 1; k < 4; ++k) {
        if (p[k - 1].X > p[k].X) {
            return kOrder[k - 1];
        }
    }
    for (std::size_t k = 1; k < 4; ++k) {
        if (auto problem = CatmullKernel::IntervalProblem(p[k - 1], p[k], alpha)) {
            return "CatmullSegment passed " + *problem + " (P" + std::to_string(k - 1) + " and P" +
                   std::to_string(k) + ").";
        }
    }
    return std::nullopt;
}

}  // namespace CatmullChecks
