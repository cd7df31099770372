#pragma once

#include <string>
#include <string_view>

// Writes bytes as the whole content of a file, replacing any file of that name. The bytes go to
// a temporary file that takes the final name only when everything was written, so a failed write
// leaves no partial file behind. True when the file was written.
bool saveWholeFile(const std::string& path, std::string_view bytes);
