#pragma once

namespace Hy {

// Fills Hy::angChange: at every inner 10 mm sample station, the larger turn of the deck and the
// hull profile between the chords before and after it, in thousandths of a radian (below 5 set
// to 0, capped at 50); the first six and the last four entries are 0.
void AngularChange();

}  // namespace Hy
