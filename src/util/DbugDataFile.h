#pragma once

#include <string>

// Writing the debug data list to disk. The list itself lives in memory, in Dbug, below the file
// helpers (which note their failures in it); writing it uses them, so it lives above.
namespace Dbug {

// Writes the list to a Desktop file named by the style-7 stamp and the name ("DebugData" when
// blank), ".txt" added when the name has none; empties the list only when the file was written.
bool DataToDisk();
bool DataToDisk(const std::string& name);

}  // namespace Dbug
