#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The text of the grid files: one line end throughout, fields joined by single tabs, lengths in
// centimetres with a point as the decimal separator whatever the user's locale.
namespace GridText {

inline constexpr std::string_view kLineEnd = "\n";
inline constexpr std::string_view kTab = "\t";

// Millimetres times 0.1 in a display pattern ("0.0", "0.00", "-0.0", "-0.00").
std::string Cm(double millimetres, std::string_view pattern);

// The fields joined by single tabs.
std::string Fields(std::initializer_list<std::string_view> fields);

// Adds a tab and the field.
void AddField(std::string& line, std::string_view field);

}  // namespace GridText
