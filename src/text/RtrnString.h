#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Value.h"

// String helpers. Lengths and positions count characters (code points), not bytes.
namespace RtrnString {

// Makes a text usable as a file name: ":", "/", "\", blanks and control characters become "_",
// and the result is cut to Min(maxLength, 255) characters. A trailing extension (a "." and one
// to five letters or digits, at least one a letter) is kept whole: the cut falls before it.
std::string CorrectFileName(const std::string& name, int64_t maxLength);
// The same for a name whose extension the caller knows (extension includes its "."): the name
// is cleaned and shortened so that name + extension fits, and the extension is never cut.
std::string CorrectFileName(const std::string& name, const std::string& extension,
                            int64_t maxLength);
// The trailing extension of a file name by that rule, with its "." ("" when it has none):
// "Sea_1.25.xyz" has ".xyz", "Sea_1.25" and "v1.0_final" have none.
std::string FileNameExtension(const std::string& name);

// The last "/"-separated element of a path ("" for a path ending in "/").
std::string rsOnlyFileName(const std::string& path);
// The path without its last "/"-separated element and the "/" before it.
std::string rsParentFolderPath(const std::string& path);

// Readable text of a dynamic value: integers in decimal, a double that is a whole number
// (within 10 units in the last place) as that whole number, Booleans "True"/"False".
std::string VariantStringNice(const Value& value);

// The name up to, not including, its first ".".
std::string RemoveExtention(const std::string& name);

// The values joined by ", "; with more than mostShown values, the first mostShown - 2, "…" and
// the last.
std::string ArrayNumShow(const std::vector<int64_t>& values, int64_t mostShown);

// The value with at most the given number of decimals (clamped to 1 … 10), no locale.
std::string rsDouFormat(double value, int64_t decimals);

// The text with the insertion placed at the position (clamped to 0 … length).
std::string InsertString(const std::string& text, const std::string& insertion, int64_t position);

}  // namespace RtrnString
