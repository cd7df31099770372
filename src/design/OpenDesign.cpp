/*
 * Defines the open design record and registers a reset that replaces it with a default-constructed
 * KayakInfo.
 */
#include "design/OpenDesign.h"

#include "platform/core/ModuleState.h"

namespace App {

KayakInfo Kavra;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register([] { Kavra = KayakInfo(); });
}  // namespace

}  // namespace App
