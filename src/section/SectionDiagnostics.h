#pragma once

// The process-wide diagnostics switch of the section builders. Switched off (the default), a
// section build writes no polyline report files to the Desktop and none of the log lines that
// only accompany those reports; switched on, the builders write them as they are built.
namespace SectionDiagnostics {

bool Enabled();
void SetEnabled(bool enabled);

}  // namespace SectionDiagnostics
