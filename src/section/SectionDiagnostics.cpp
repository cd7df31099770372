#include "section/SectionDiagnostics.h"

namespace SectionDiagnostics {

namespace {
bool enabled = false;
}

bool Enabled() {
    return enabled;
}

void SetEnabled(bool on) {
    enabled = on;
}

}  // namespace SectionDiagnostics
