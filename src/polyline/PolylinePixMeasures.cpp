/*
 * Fills the derived data from the current nodes and answers queries on them, with the arithmetic
 * done by ChainMeasures, EqualSpacing and ChainLookup. Segment lengths and the total are stored by
 * CalcAllSegLength, and the extreme indices by CalcMaxMinXY_Point; CalcAncillaryData runs both.
 * The walk, the total recomputation and the lookups read those stored values, so they describe the
 * nodes only after a refresh. kOwner names the class to the ChainMeasures helpers.
 */
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "polyline/ChainLookup.h"
#include "polyline/EqualSpacing.h"
#include "polyline/PolylinePix.h"

// Derived data (extremes, segment lengths), the walk along the segments, and coordinate lookups.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylinePix", method);
}

constexpr std::string_view kOwner = "PolylinePix";

}  // namespace

void PolylinePix::CalcMaxMinXY_Point() {
    guarded(at("CalcMaxMinXY_Point"), [&] {
        const ExtremeIndices e = ChainMeasures::extremeIndices(nodes());
        maxX_Index = e.maxX;
        minX_Index = e.minX;
        maxY_Index = e.maxY;
        minY_Index = e.minY;
    });
}

double PolylinePix::CalcOneSegLength(int64_t index) const {
    return guarded(at("CalcOneSegLength"), [&] {
        const NodeArray& v = nodes();
        // Valid indices are segment starts, 0 to size - 2; for 5 nodes, 0 to 3. The size is cast
        // before subtracting, so a chain of one node or none gives -1 or -2 and rejects every
        // index instead of wrapping. A rejected index beeps, logs and yields 0.
        if (index < 0 || index > static_cast<int64_t>(v.size()) - 2) {
            services().beep();
            services().systemLog(
                "PolylinePix.CalcLengthPolyline: Passed incorrect parameter value.");
            return 0.0;
        }
        const auto i = static_cast<std::size_t>(index);
        return EqualSpacing::distance(v[i], v[i + 1]);
    });
}

void PolylinePix::CalcAllSegLength() {
    guarded(at("CalcAllSegLength"), [&] {
        lenPolyline = 0.0;  // what a missing node array leaves
        // segmentLengths refills lenSeg from the nodes and returns the total, which is stored.
        lenPolyline = ChainMeasures::segmentLengths(nodes(), lenSeg);
    });
}

void PolylinePix::CalcLengthPolyline() {
    guarded(at("CalcLengthPolyline"), [&] {
        const auto count = static_cast<int64_t>(nodes().size());
        // Rebuilds lenPolyline from the stored lenSeg rather than from the nodes; the node count
        // is passed alongside.
        ChainMeasures::recomputeTotal(kOwner, count, lenSeg, lenPolyline);
    });
}

void PolylinePix::NextLengthAway(int64_t startNuck, double startFrac, double jump, int64_t& endNuck,
                                 double& endFrac) {
    guarded(at("NextLengthAway"), [&] {
        const auto count = static_cast<int64_t>(nodes().size());
        // Moves jump along the stored segment lengths from node startNuck at fraction startFrac,
        // writing the end position into endNuck and endFrac.
        ChainMeasures::nextLengthAway(kOwner, count, lenSeg, startNuck, startFrac, jump, endNuck,
                                      endFrac);
    });
}

void PolylinePix::CalcAncillaryData() {
    guarded(at("CalcAncillaryData"), [&] {
        CalcAllSegLength();
        CalcMaxMinXY_Point();
    });
}

double PolylinePix::rxKnowingYNotArch(double y) const {
    // Both lookups bisect using the stored extreme indices, so CalcMaxMinXY_Point must have run
    // since the nodes last changed.
    return guarded(at("rxKnowingYNotArch"),
                   [&] { return ChainLookup::xKnowingYNotArch(nodes(), extremes(), y); });
}

double PolylinePix::ryKnowingX(double x) const {
    return guarded(at("ryKnowingX"),
                   [&] { return ChainLookup::yKnowingX(nodes(), extremes(), x); });
}

double PolylinePix::rxKnowingYLimitedRange(double y, int64_t firstIndex, int64_t secondIndex) {
    return guarded(at("rxKnowingYLimitedRange"), [&] {
        // The callback lets the lookup write a property report under a title it chooses, to a file
        // named PolylinePix; that call refreshes data and is why this method is not const.
        return ChainLookup::xKnowingYLimitedRange(
            nodes(), extremes(), y, firstIndex, secondIndex,
            [&](const std::string& title) { DiskPolylineProperties(title, "PolylinePix"); });
    });
}
