#pragma once

#include <cstdint>
#include <string>

// Date-time stamps from one reading of the local clock (services().now()).
namespace RtrnDateString {

// A stamp in the layout of the style code (1 to 22; any other code gives YYMMDD_hhmmss).
// Style 7 carries a letter pair (Aa, Ab, … Zz, Aa …) that advances on every style-7 call.
std::string AlphaDateTime(int64_t style);

// The time of day: styles 2, 3, 4, 10, 11 and 12, compact or with colons; any other code gives
// hhmmss (hh:mm:ss with colons).
std::string rsAlphaTime(int64_t style, bool withColons);

// MM/DD/YY, two spaces, hh:mm.
std::string rsNowMoDyYrHrMn();

// Puts the style-7 letter pair back to its start (the next style-7 stamp carries Aa).
void ResetLetterPair();

}  // namespace RtrnDateString
