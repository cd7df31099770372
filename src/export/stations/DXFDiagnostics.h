#pragma once

// The process-wide switch of the station-array model's debug dumps. Switched off (the default),
// a dump writes no file and shows nothing, so a user's Desktop receives only what the user asked
// for; switched on, every dump writes its files.
namespace DXFDiagnostics {

extern bool enabled;

}  // namespace DXFDiagnostics
