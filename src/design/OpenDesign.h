#pragma once

#include "design/KayakInfo.h"

// The open design record, a member of the application object (App.Kavra) that lives with the
// record's library so that the hull and section computations can read it without the
// application. Start-up makes it a fresh, empty record, the design choice fills it once, and
// every part that needs a design value reads it here.
namespace App {

extern KayakInfo Kavra;

}  // namespace App
