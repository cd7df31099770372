#include "hull/spline/CatmullJoints.h"

#include <cmath>

namespace CatmullJoints {

void RemoveJoints(std::vector<Point>& curve) {
    if (curve.empty()) {
        return;
    }
    // Walking down, element c is always compared with the untouched element c - 1, so each
    // test depends on the original neighbours alone and a forward compaction gives the same.
    std::size_t kept = 1;
    double previousX = curve[0].X;
    for (std::size_t c = 1; c < curve.size(); ++c) {
        const double x = curve[c].X;
        if (!(std::abs(x - previousX) < 1e-5)) {
            curve[kept++] = curve[c];
        }
        previousX = x;
    }
    curve.resize(kept);
}

}  // namespace CatmullJoints
