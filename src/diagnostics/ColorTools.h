#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/OrderedDict.h"

// Named colour tables: two process-wide dictionaries from colour names to colours, built on
// first use, the nearest-name search over each, and colour descriptions for diagnostics.
namespace ColorTools {

// The table a colour description names its colour from. Only AppleSimple (2) has a meaning;
// any other value gives the colour's text form alone.
enum class ColorCollection : int64_t { AppleSimple = 2 };

// The full table of 120 names, or nothing before its first fill.
const Dictionary* dK_Color();
// The simple table of 106 names, or nothing before its first fill.
const Dictionary* dAppleSimple_Color();

// Fill a table when it holds no dictionary yet; otherwise leave it as it is.
void Fill_K_Color();
void Fill_AppleSimpleColor();

// The name of the first entry, in the table's order, whose red, green and blue lie within the
// tolerance (sum of the absolute channel differences; a negative tolerance acts as 0) of the
// colour's; when none is that near, the first of the nearest entries. Alpha plays no part.
std::string NameCloseK_Color(const Color& colour, int64_t tolerance);
std::string NameCloseAppleSimple(const Color& colour, int64_t tolerance);

// Red, green and blue as three-digit decimals joined by the separator ("020,220,225").
std::string GetRGB_String(const Color& colour, const std::string& separator);

// For AppleSimple: the last six characters of the colour's text form, "•", the RGB text and
// the nearest simple name (after a second "•" unless the name begins with "°"). For any other
// collection: the colour's text form.
std::string GetNameRGB_DescString(const Color& colour, ColorCollection collection);

// Forgets both tables, as at start-up (tests only).
void resetForTests();

}  // namespace ColorTools
