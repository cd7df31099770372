#pragma once

// Module UWXS, the diagnostic dump of the underwater table: a tab-separated text file in the
// Desktop folder "PelkDebug", one heading line and one line per record. Nothing reads it back.
namespace UWXS {

// onlyFilled writes only the records the fill has reached (positionMM not -1). An empty table
// writes no table file: the debug data list notes it and goes to the Desktop instead.
void Disk_auUWA_Properties(bool onlyFilled);

}  // namespace UWXS
