#pragma once

#include <cstdint>

namespace Hy {

// The profile-view polylines, coarse copies of their tables. A step below 2 or above a quarter
// of the table's last index, or an empty table, leaves the polyline as it was.

// Pyl::deckProfile from Hy::htDP: every 10 mm up to 60, every `step` mm from 70 up to
// "Length" - 60, then every 10 mm up to "Length".
void PolyDeckProfile(int64_t step);

// Pyl::hullProfile from Hy::htHP: every `step` mm up to "HullStartFlat" - 10, the flat keel as
// two nodes at minus "Draft", every `step` mm from "HullEndFlat" + 10 up to "Length" - 10, and
// the stern node ("Length", "SeamHtStern"); its extreme indices are refreshed at once.
void PolyHullProfile(int64_t step);

// Pyl::seamSide from Hy::smS: every `step` mm up to the last station - 10, then the last.
void PolySeamSide(int64_t step);

}  // namespace Hy
