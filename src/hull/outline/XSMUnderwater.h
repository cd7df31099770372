#pragma once

#include <cstdint>

// The underwater part of a station's section, from the station's solved underwater half-section:
// a new polyUW running from the waterline edge (Max(waterline half-breadth, 4), 0) down to the
// keel centre (0, keel height), through the keel edge (4, keel height) and, by bottom type, the
// arc of n points (n held within 8 to 90) with its legs, the opposite intersection, or nothing
// more. Sets iPositionMostRecent.
namespace XSM {

// True when polyUW holds this station's outline. A station the underwater solver has not solved
// (its record unset, emptied, or filled for another station) writes a log line and leaves polyUW
// empty (never another station's outline): false. A failure is reported and gives false.
bool CalcUW_PolyRt(int64_t station, int64_t n);

}  // namespace XSM
