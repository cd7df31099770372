/*
 * Stages up to four columns of text, with headings, in process-wide globals for an array list
 * window. strCol and head map the numbers 1 to 4 onto those globals. ColFillDou fills one column
 * through them. ShowListBoxWindow sets the title and information line, calls the showWindow hook
 * if one is installed, then empties the columns. Reset is registered with ModuleState.
 */
#include "diagnostics/ListBoxDisplayArrays.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace ListBoxDisplayArrays {

std::vector<std::string> strCol1, strCol2, strCol3, strCol4;
std::string head1, head2, head3, head4;
std::string title;
std::string info;
std::function<void()> showWindow;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

namespace {

// Builds the location guarded reports under for each method of this module.
constexpr Location at(std::string_view method) {
    return where::moduleMethod("ListBoxDisplayArrays", method);
}

constexpr int64_t kColumnCount = 4;

}  // namespace

// A bad number throws with whichCol - 1 as the index against a size of 4; for example, 5 reports
// index 4.
std::vector<std::string>& strCol(int64_t whichCol) {
    switch (whichCol) {
        case 1:
            return strCol1;
        case 2:
            return strCol2;
        case 3:
            return strCol3;
        case 4:
            return strCol4;
        default:
            checked::throwOutOfBounds(whichCol - 1, kColumnCount);
    }
}

std::string& head(int64_t whichCol) {
    switch (whichCol) {
        case 1:
            return head1;
        case 2:
            return head2;
        case 3:
            return head3;
        case 4:
            return head4;
        default:
            checked::throwOutOfBounds(whichCol - 1, kColumnCount);
    }
}

void ColFillDou(std::span<const double> values, int64_t whichCol, const std::string& heading,
                const std::string& pattern) {
    guarded(at("ColFillDou"), [&] {
        // Clamps to kMostRows, so 1500 values stage only the first 1000.
        const auto count = std::min<std::size_t>(values.size(), kMostRows);
        // Checked before any column is touched, so a rejected call leaves every column as it was.
        if (whichCol < 1 || whichCol > kColumnCount) {
            services().messageBox("ColFillDou: whichCol has to have a value between 1 and " +
                                  plainText(kColumnCount) + ". " + plainText(whichCol) +
                                  " is not acceptable.");
            return;
        }
        std::vector<std::string>& column = strCol(whichCol);
        // Resizing drops rows left by an earlier fill: ten old rows followed by three new values
        // leave three.
        column.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The invariant locale keeps the decimal separator independent of the system settings.
            column[i] = formatNumber(values[i], pattern, NumberLocale::Invariant);
        }
        head(whichCol) = heading;
    });
}

void EmptyColumnData() {
    guarded(at("EmptyColumnData"), [&] {
        for (int64_t c = 1; c <= kColumnCount; ++c) {
            strCol(c).clear();
            head(c).clear();
        }
    });
}

void ShowListBoxWindow(const std::string& newTitle, const std::string& newInfo) {
    guarded(at("ShowListBoxWindow"), [&] {
        title = newTitle;
        info = newInfo;
        // With no hook installed the window step is skipped, but the columns are still emptied.
        if (showWindow) {
            showWindow();
        }
        EmptyColumnData();
    });
}

void Reset() {
    EmptyColumnData();
    title.clear();
    info.clear();
    // Removes the hook, so nothing is shown until the user interface installs it again.
    showWindow = nullptr;
}

}  // namespace ListBoxDisplayArrays
