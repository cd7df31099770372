#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "hull/curves/HyStationDesign.h"
#include "hull/curves/HyTables.h"
#include "hull/underwater/UWConstants.h"
#include "hull/underwater/UWXSTable.h"
#include "platform/core/Checked.h"

// Reading one station's hull values and design values for the outline builders. A hull table
// holds hundredths of a millimetre; a station outside it raises OutOfBoundsException.
namespace XSM::station {

inline double Millimetres(const std::vector<int64_t>& table, int64_t p) {
    return static_cast<double>(checked::at(table, p)) / 100.0;
}

// The waterline span of the side: "Enter" <= p <= "Leave" ("Leave" read only when needed).
inline bool InWaterlineSpan(int64_t p) {
    if (p < Hy::DesignEnter()) {
        return false;
    }
    return p <= Hy::DesignLeave();
}

// The underwater span: "Enter" < p < "Leave", both strict ("Leave" read only when needed).
inline bool InUnderwaterSpan(int64_t p) {
    if (p <= Hy::DesignEnter()) {
        return false;
    }
    return p < Hy::DesignLeave();
}

// Where the section meets the waterline: the waterline half-breadth, held inside the underwater
// span at the least half-breadth the underwater solver works with, so that the side ends where
// the solved underwater section begins.
inline double WaterlineEdge(int64_t p) {
    const double halfBreadth = Millimetres(Hy::waL, p);
    return InUnderwaterSpan(p) ? std::max(halfBreadth, UW::kLeastHalfWaterline) : halfBreadth;
}

// The station's record of the underwater table.
inline const UWArea& UnderwaterRecord(int64_t p) {
    return checked::at(UWXS::acUWA, p);
}

}  // namespace XSM::station
