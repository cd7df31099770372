// The station-array model's bulkhead list and the counts derived from it.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "export/stations/DXF.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

void DXF::PrepareBulkhead() {
    guarded(where::classMethod("DXF", "PrepareBulkhead"), [&] {
        std::sort(bulkLoc.begin(), bulkLoc.end());
        bulkLoc.erase(std::unique(bulkLoc.begin(), bulkLoc.end()), bulkLoc.end());
        TotBulk = static_cast<int64_t>(bulkLoc.size());
        // Found afresh on every call: indices kept from an earlier list would describe stations
        // that are no longer there.
        EnterNB = 0;
        LeaveNB = 0;
        for (int64_t i = 0; i < TotBulk; ++i) {
            if (bulkLoc[i] == zEnter) {
                EnterNB = i;
            }
            if (bulkLoc[i] == zLeave) {
                LeaveNB = i;
            }
        }
        TotUW = LeaveNB - EnterNB - 1;
        OffsetUW = EnterNB + 1;
    });
}

void DXF::DimensionBZ(int64_t lastIndex) {
    resizeToUpperBound(bulkLoc, lastIndex);
}

void DXF::SetBZ(int64_t index, int64_t station) {
    checked::at(bulkLoc, index) = station;
}

int64_t DXF::GetBZ(int64_t index) const {
    return guarded(where::classMethod("DXF", "GetBZ"), [&] { return checked::at(bulkLoc, index); });
}

int64_t DXF::BulkGapNum(int64_t length) const {
    return guarded(where::classMethod("DXF", "BulkGapNum"), [&]() -> int64_t {
        const int64_t spacing = bulkGap * 10;
        if (spacing <= 0) {
            return 0;
        }
        const auto t = static_cast<double>(spacing);
        const auto span = static_cast<double>(length);
        if (t > 1.5 * span) {
            return 0;
        }
        if (2 * t > 1.5 * span) {
            return 1;
        }
        if (3 * t > 1.5 * span) {
            return 2;
        }
        // Two at least: the rounded count falls back to 1 at twice the spacing, and a longer
        // span (or a smaller spacing) must never get fewer bulkheads than a shorter one.
        return std::max<int64_t>(2, std::llround(span / t) - 1);
    });
}
