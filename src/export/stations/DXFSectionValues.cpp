// The station-array model's cross-section values: TOTAL_VERTEX_NUMBER values per bulkhead.
#include <string_view>
#include <vector>

#include "export/stations/DXF.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"

namespace {

// GetActUW_Y returns this after its message when the bulkhead lies outside the underwater range.
constexpr double kOutsideUnderwater = -99999.0;

Location at(std::string_view method) {
    return where::classMethod("DXF", method);
}

}  // namespace

// Each array is flat, holding TOTAL_VERTEX_NUMBER values per bulkhead in bulkhead order, and the
// bound passed is one below that total. The underwater array is sized by TotUW, not TotBulk.
void DXF::DimensionXS_Arrays() {
    guarded(at("DimensionXS_Arrays"), [&] {
        resizeToUpperBound(XSActDK, TotBulk * TOTAL_VERTEX_NUMBER - 1);
        resizeToUpperBound(XSActSD, TotBulk * TOTAL_VERTEX_NUMBER - 1);
        resizeToUpperBound(XSActUW, TotUW * TOTAL_VERTEX_NUMBER - 1);
    });
}

void DXF::SetActDK_Y(int64_t bulkhead, int64_t vertex, double value) {
    // A value's index is bulkhead × TOTAL_VERTEX_NUMBER + vertex, and checked::at guards it. The
    // arrays must first be sized by DimensionXS_Arrays.
    guarded(at("SetActDK_Y"),
            [&] { checked::at(XSActDK, bulkhead * TOTAL_VERTEX_NUMBER + vertex) = value; });
}

double DXF::GetActDK_Y(int64_t bulkhead, int64_t vertex) const {
    return guarded(at("GetActDK_Y"),
                   [&] { return checked::at(XSActDK, bulkhead * TOTAL_VERTEX_NUMBER + vertex); });
}

void DXF::SetActSD_Y(int64_t bulkhead, int64_t vertex, double value) {
    guarded(at("SetActSD_Y"),
            [&] { checked::at(XSActSD, bulkhead * TOTAL_VERTEX_NUMBER + vertex) = value; });
}

double DXF::GetActSD_Y(int64_t bulkhead, int64_t vertex) const {
    // Unlike the other accessors, this getter is not wrapped in guarded.
    return checked::at(XSActSD, bulkhead * TOTAL_VERTEX_NUMBER + vertex);
}

void DXF::SetActUW_Y(int64_t bulkhead, int64_t vertex, double value) {
    guarded(at("SetActUW_Y"), [&] {
        // A bulkhead outside [OffsetUW, OffsetUW + TotUW) is dropped without a message. Rows count
        // from OffsetUW, so with OffsetUW 3, bulkhead 5 writes row 2.
        if (bulkhead < OffsetUW || bulkhead >= OffsetUW + TotUW) {
            return;
        }
        checked::at(XSActUW, (bulkhead - OffsetUW) * TOTAL_VERTEX_NUMBER + vertex) = value;
    });
}

double DXF::GetActUW_Y(int64_t bulkhead, int64_t vertex) const {
    return guarded(at("GetActUW_Y"), [&] {
        // Unlike the setter, the getter reports the out-of-range side (bow below OffsetUW, stern
        // at or past the end) and returns a marker value instead of reading.
        if (bulkhead < OffsetUW) {
            services().messageBox("Error:GetActUW_Y at bow");
            return kOutsideUnderwater;
        }
        if (bulkhead >= OffsetUW + TotUW) {
            services().messageBox("Error:GetActUW_Y at stern");
            return kOutsideUnderwater;
        }
        return checked::at(XSActUW, (bulkhead - OffsetUW) * TOTAL_VERTEX_NUMBER + vertex);
    });
}

void DXF::FreeXSMemory() {
    // Clears the outlines, the vertex lists and the flat value arrays. DimensionXS_Arrays must run
    // again before the Set and Get accessors can reach any index.
    DK = {};
    SD = {};
    UW = {};
    VertexDK = {};
    VertexSD = {};
    VertexUW = {};
    XSActDK = {};
    XSActSD = {};
    XSActUW = {};
}
