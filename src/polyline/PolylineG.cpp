/*
 * Implements the PolylineG members for node access, extremes, segment lengths, total length,
 * clearing and the length walk. Each member runs its body inside guarded, with the location
 * PolylineG.<method>. The numeric work goes to ChainMeasures and EqualSpacing, which read the
 * nodes through nodes(), and the results are written into the derived fields.
 */
#include "polyline/PolylineG.h"

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "polyline/EqualSpacing.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

void beepAndLog(const std::string& line) {
    services().beep();
    services().systemLog(line);
}

}  // namespace

// Allocating an empty array here keeps apNuck non-null, so nodes() can be used from the start.
PolylineG::PolylineG() : apNuck(std::make_shared<NodeArray>()) {}

PolylineG::NodeArray& PolylineG::nodes() {
    return checked::deref(apNuck);
}

const PolylineG::NodeArray& PolylineG::nodes() const {
    return checked::deref(apNuck);
}

int64_t PolylineG::nodeCount() const {
    return static_cast<int64_t>(nodes().size());
}

int64_t PolylineG::lastIndex() const {
    return nodeCount() - 1;
}

void PolylineG::CalcMaxMinXY_Point() {
    guarded(at("CalcMaxMinXY_Point"), [&] {
        const ExtremeIndices e = ChainMeasures::extremeIndices(nodes());
        maxX_Index = e.maxX;
        minX_Index = e.minX;
        maxY_Index = e.maxY;
        minY_Index = e.minY;
    });
}

double PolylineG::CalcOneSegLength(int64_t segmentIndex) const {
    return guarded(at("CalcOneSegLength"), [&] {
        const NodeArray& v = nodes();
        // Valid segments run from 0 to lastIndex() - 1. With fewer than two nodes no index passes,
        // and the refusal answers 0.
        if (segmentIndex < 0 || segmentIndex > lastIndex() - 1) {
            beepAndLog("PolylineG.CalcOneSegLength: given a segment index " +
                       std::to_string(segmentIndex) + " that names no segment");
            return 0.0;
        }
        const auto i = static_cast<std::size_t>(segmentIndex);
        return EqualSpacing::distance(v[i], v[i + 1]);
    });
}

void PolylineG::CalcAllSegLength() {
    guarded(at("CalcAllSegLength"), [&] {
        lenPolyline = 0.0;  // what a missing node array leaves
        lenPolyline = ChainMeasures::segmentLengths(nodes(), lenSeg);
    });
}

void PolylineG::CalcLengthPolyline() {
    guarded(at("CalcLengthPolyline"),
            [&] { ChainMeasures::recomputeTotal("PolylineG", nodeCount(), lenSeg, lenPolyline); });
}

void PolylineG::CalcAncillaryData() {
    guarded(at("CalcAncillaryData"), [&] {
        // Both steps read only the current nodes, and neither uses the other's results.
        CalcAllSegLength();
        CalcMaxMinXY_Point();
    });
}

void PolylineG::EmptyAll() {
    // Clears the shared array object itself, so every polyline holding it sees it empty. The
    // segment lengths, total and extreme indices are left as they were.
    guarded(at("EmptyAll"), [&] { nodes().clear(); });
}

void PolylineG::NextLengthAway(int64_t startSegment, double startFrac, double jump,
                               int64_t& resultSegment, double& resultFrac) {
    guarded(at("NextLengthAway"), [&] {
        // Passing "PolylineG" as the owner makes a refusal log as "PolylineG.NextLengthAway: …".
        // On refusal, resultSegment and resultFrac keep whatever the caller had in them.
        ChainMeasures::nextLengthAway("PolylineG", nodeCount(), lenSeg, startSegment, startFrac,
                                      jump, resultSegment, resultFrac);
    });
}
