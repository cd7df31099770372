// The station-array model's outline point arrays and vertex lists.
#include <algorithm>
#include <string_view>
#include <vector>

#include "export/stations/DXF.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

Location at(std::string_view method) {
    return where::classMethod("DXF", method);
}

// Appends the vertex number and keeps the list ascending; equal numbers stand side by side.
void addVertex(std::vector<int64_t>& list, int64_t vertex) {
    // upper_bound puts a new number after any equal ones. For example, adding 5 to {2, 5, 5, 9}
    // inserts it at index 3, giving {2, 5, 5, 5, 9}.
    list.insert(std::upper_bound(list.begin(), list.end(), vertex), vertex);
}

const Point& pointAt(const std::vector<std::vector<Point>>& outline, int64_t first,
                     int64_t second) {
    // Both the outer index and the inner index pass through checked::at.
    return checked::at(checked::at(outline, first), second);
}

}  // namespace

// Each setter keeps its own list (VertexDK, VertexSD or VertexUW), and each list is sorted
// independently.
void DXF::SetNewVertexDK(int64_t vertex) {
    guarded(at("SetNewVertexDK"), [&] { addVertex(VertexDK, vertex); });
}

void DXF::SetNewVertexSD(int64_t vertex) {
    guarded(at("SetNewVertexSD"), [&] { addVertex(VertexSD, vertex); });
}

void DXF::SetNewVertexUW(int64_t vertex) {
    guarded(at("SetNewVertexUW"), [&] { addVertex(VertexUW, vertex); });
}

// The DK outline is read only for Y here, while the SD outline is read for both X and Y.
double DXF::GetDK_ValueY(int64_t first, int64_t second) const {
    return guarded(at("GetDK_ValueY"), [&] { return pointAt(DK, first, second).Y; });
}

double DXF::GetSD_ValueX(int64_t first, int64_t second) const {
    return guarded(at("GetSD_ValueX"), [&] { return pointAt(SD, first, second).X; });
}

double DXF::GetSD_ValueY(int64_t first, int64_t second) const {
    return guarded(at("GetSD_ValueY"), [&] { return pointAt(SD, first, second).Y; });
}
