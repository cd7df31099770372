#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The staging area of the array list window: up to four columns of numbers as text, each with a
// heading, shown side by side under a title and an information line. Every display ends by
// emptying the columns, so the next one starts from nothing.
namespace ListBoxDisplayArrays {

// The process-wide staging set.
extern std::vector<std::string> strCol1, strCol2, strCol3, strCol4;
extern std::string head1, head2, head3, head4;
extern std::string title;
extern std::string info;

// The most values one column keeps.
inline constexpr int64_t kMostRows = 1000;

// Stages column whichCol (1 to 4): the first (at most 1000) values, each formatted with the
// number pattern without locale, under the heading. Another column number shows a message and
// stages nothing.
void ColFillDou(std::span<const double> values, int64_t whichCol, const std::string& heading,
                const std::string& pattern);

// Empties the four columns and headings; the title and information line stay.
void EmptyColumnData();

// Shows the staged columns in a new array list window, modally, then empties them.
void ShowListBoxWindow(const std::string& newTitle, const std::string& newInfo);

// Shows the staged set in the array list window, modally; the user interface installs it at
// start-up. Without it nothing is shown, and ShowListBoxWindow only empties the columns.
extern std::function<void()> showWindow;

// Column and heading by number (1 to 4); throws OutOfBoundsException for another number.
std::vector<std::string>& strCol(int64_t whichCol);
std::string& head(int64_t whichCol);

// Puts the whole staging set, title and information line included, back to its start, and
// removes the window hook.
void Reset();

}  // namespace ListBoxDisplayArrays
