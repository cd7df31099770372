/*
 * Defines the dump switch, off at start, and registers a callback that sets it off again.
 */
#include "export/stations/DXFDiagnostics.h"

#include "platform/core/ModuleState.h"

namespace DXFDiagnostics {

bool enabled = false;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register([] { enabled = false; });
}  // namespace

}  // namespace DXFDiagnostics
