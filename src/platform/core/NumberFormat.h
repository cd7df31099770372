#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Which conventions a formatted number follows: files always use Invariant (a point, no
// grouping); what the user reads uses the user's locale.
enum class NumberLocale { Invariant, User };

// Formats a number with a pattern: "0" a digit that is always shown, "#" a digit shown only when
// significant, "." the decimal separator, "," digit grouping, "-" a minus sign before negative
// values only, "+" a sign always, "\" makes the next character literal; other characters are
// written as they stand. The number is rounded to the pattern's decimals, exact halves away from
// zero, and the whole-number part is never cut (999.6 under "00#" gives "1000").
std::string formatNumber(double value, std::string_view pattern,
                         NumberLocale locale = NumberLocale::Invariant);

// The plain text of a double: the shortest text that reads back to the same value, in fixed
// notation, with "0" for negative zero.
std::string plainText(double value);
// Decimal digits with a leading "-" and no grouping.
std::string plainText(int64_t value);
inline std::string plainText(int value) { return plainText(static_cast<int64_t>(value)); }
