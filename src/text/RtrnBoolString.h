#pragma once

#include <string>

// Boolean tests on strings.
namespace RtrnBoolString {

// Exact, case-sensitive prefix and suffix tests; an empty start or ending gives true.
bool DoesStringStartWith(const std::string& text, const std::string& start);
bool DoesStringEndWith(const std::string& text, const std::string& ending);

// Whether a text is HTML: by a tag-or-entity pattern (usePattern true, what every caller passes)
// or by a list of typical substrings.
bool IsHTML(const std::string& text, bool usePattern);

}  // namespace RtrnBoolString
