#pragma once

#include <string>

#include "text/RtrnString.h"

// The closing message of an export: its fixed text, then on a line of its own the name of the
// file written. Two exports of one second get different names ("_2", "_3", … before the
// extension), so the user is told which file this one is.
inline std::string SavedFileMessage(const std::string& text, const std::string& path) {
    return text + "\n" + RtrnString::rsOnlyFileName(path);
}
