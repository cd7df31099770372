/*
 * Each lookup hands the node array and the four stored extreme indices to a ChainLookup routine
 * inside guarded, and nothing here recomputes those indices. The limited-range form also passes a
 * callback that writes the polyline's properties to disk under a title the routine supplies.
 */
#include "platform/core/ErrorHandling.h"
#include "polyline/ChainLookup.h"
#include "polyline/PolylineG.h"

// Coordinate lookups by bisection over the nodes (see ChainLookup).

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

}  // namespace

ExtremeIndices PolylineG::extremes() const {
    return {maxX_Index, maxY_Index, minX_Index, minY_Index};
}

double PolylineG::ryKnowingX(double x) {
    return guarded(at("ryKnowingX"),
                   [&] { return ChainLookup::yKnowingX(nodes(), extremes(), x); });
}

double PolylineG::rxKnowingYNotArch(double y) {
    return guarded(at("rxKnowingYNotArch"),
                   [&] { return ChainLookup::xKnowingYNotArch(nodes(), extremes(), y); });
}

double PolylineG::rxKnowingYLimitedRange(double y, int64_t startIndex, int64_t endIndex) {
    return guarded(at("rxKnowingYLimitedRange"), [&] {
        return ChainLookup::xKnowingYLimitedRange(
            nodes(), extremes(), y, startIndex, endIndex,
            [&](const std::string& title) { DiskPolylineProperties(title, "PolylineG"); });
    });
}
