#pragma once

namespace Hy {

// Computes every hull curve table from the open design, then builds the named hull polylines
// from them (Pyl::Initialize must have run). Each step reports its own failures and the next
// step still runs.
void FillAll();

}  // namespace Hy
