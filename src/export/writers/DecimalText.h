#pragma once

#include <string>

// Numbers of the mesh files, appended to one growing text without temporary strings: the
// value with at most the given decimals (0 to 16), trailing zeros and a bare point left out, a
// point as decimal separator, no grouping, exact halves rounded away from zero and no sign on a
// value that rounds to zero. The same text as formatNumber with the pattern "0" or "0.##…".
namespace DecimalText {

inline constexpr int kMostDecimals = 16;

void Append(std::string& out, double value, int decimals);

// The shortest text that reads back to the same double, in fixed notation, with "0" for
// negative zero: the plain text of a number in the point-cloud files.
void AppendShortest(std::string& out, double value);

}  // namespace DecimalText
