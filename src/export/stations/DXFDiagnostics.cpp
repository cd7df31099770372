#include "export/stations/DXFDiagnostics.h"

namespace DXFDiagnostics {

namespace {
bool enabled = false;
}

bool Enabled() {
    return enabled;
}

void SetEnabled(bool on) {
    enabled = on;
}

}  // namespace DXFDiagnostics
