// Debug output of the paired number array: message boxes, the array list window, a Desktop text
// file and a text dump.
#include <algorithm>

#include "diagnostics/ListBoxDisplayArrays.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/Dou2Array.h"
#include "util/DouDebugText.h"
#include "util/FileTools.h"

namespace {

// Builds the Location passed to guarded for each debug method of this class.
constexpr Location at(std::string_view method) {
    return where::classMethod("Dou2Array", method);
}

// The box rows and the file rows share this one pattern, so both show values the same way.
constexpr std::string_view kValuePattern = "-0000#.0000";
// DisplayOneAfterAnother stops at last index 50, so it opens at most 51 boxes.
constexpr int64_t kMostSingleBoxes = 50;

std::string displayRow(double value1, double value2) {
    return formatNumber(value1, kValuePattern) + "  " + formatNumber(value2, kValuePattern);
}

}  // namespace

// Each row is read through Get1 and Get2, so each value gets its own guarded call. A first row
// above last gives an empty string.
std::string Dou2Array::displayRows(int64_t first, int64_t last) const {
    std::string text;
    for (int64_t row = first; row <= last; ++row) {
        text += displayRow(Get1(row), Get2(row));
        text += '\n';
    }
    return text;
}

// An empty array gives displayRows(0, -1), which shows an empty box.
void Dou2Array::DisplayAll() const {
    guarded(at("DisplayAll"),
            [&] { services().messageBox(displayRows(0, DouColumns::lastIndexOf(ar1))); });
}

// On 10 rows, count 3 shows rows 0 to 2 and count 20 shows rows 0 to 9; a count of 0 or less shows
// an empty box.
void Dou2Array::DisplayHead(int64_t count) const {
    guarded(at("DisplayHead"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        services().messageBox(count <= 0 ? std::string()
                                         : displayRows(0, std::min(last, count - 1)));
    });
}

// Shows rows Max(0, last - count) to last: count + 1 rows when the array has them.
void Dou2Array::DisplayTail(int64_t count) const {
    // On 10 rows, count 2 shows rows 7 to 9 and count 0 shows only row 9; a negative count shows
    // an empty box.
    guarded(at("DisplayTail"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        services().messageBox(count < 0 ? std::string()
                                        : displayRows(std::max<int64_t>(0, last - count), last));
    });
}

void Dou2Array::DisplayOneAfterAnother() const {
    guarded(at("DisplayOneAfterAnother"), [&] {
        // The smaller of the last index and 50: 100 rows give 51 boxes, for rows 0 to 50, and an
        // empty array gives none.
        const int64_t last = std::min(DouColumns::lastIndexOf(ar1), kMostSingleBoxes);
        for (int64_t row = 0; row <= last; ++row) {
            services().messageBox(displayRow(checked::at(ar1, row), checked::at(ar2, row)));
        }
    });
}

bool Dou2Array::DiskAllDebugMessage(const std::string& message, const std::string& namePart,
                                    const std::string& heading1, const std::string& heading2,
                                    int64_t rowCap) const {
    return guarded(at("DiskAllDebugMessage"), [&] {
        // The same style-15 stamp is used for the file name and for the first line of the file.
        const std::string stamp = RtrnDateString::AlphaDateTime(15);
        // No folder: the writer below tells that the file cannot be written.
        const auto folder = FileTools::CreateFolderOnDesktop("DeBug_Pelk");
        // CorrectFileName receives the stamp, "_Duo2Array" and namePart along with ".txt" and 100;
        // an empty answer ends the method with a message and false.
        const std::string fileName =
            RtrnString::CorrectFileName(stamp + "_Duo2Array" + namePart, ".txt", 100);
        if (fileName.empty()) {
            services().messageBox("Problem with Dou2Array DiskAllDebugMessage");
            return false;
        }
        const int64_t last = DouColumns::lastIndexOf(ar1);
        // rowCap is a last index, not a count. For example, rowCap 9 on 20 rows (last 19) writes
        // rows 0 to 9 and notes "capped at 10" of 20. A rowCap at or above last writes every row
        // and adds no note.
        const bool capped = rowCap < last;
        const int64_t lastWritten = capped ? rowCap : last;

        std::string text;
        // The max with 0 stops a rowCap below -1 from turning into a huge size_t in the reserve.
        text.reserve(128 + static_cast<std::size_t>(std::max<int64_t>(0, lastWritten + 1)) * 32);
        text += stamp + "_Duo2Array\n";
        if (std::string title = DouDebugText::trimmed(message); !title.empty()) {
            text += title + "\n";
        }
        if (capped) {
            text += "Rows capped at " + plainText(rowCap + 1) +
                    ". Total Rows: " + plainText(last + 1) + "\n";
        }
        // Two heading lines: first the fixed column names, then the caller's headings under the
        // same Index column.
        text += "Index\tDuo1\tDuo2\n";
        text += "Index\t" + heading1 + "\t" + heading2 + "\n";
        for (int64_t row = 0; row <= lastWritten; ++row) {
            text += formatNumber(static_cast<double>(row), "-#");
            text += '\t';
            text += formatNumber(checked::at(ar1, row), kValuePattern);
            text += '\t';
            text += formatNumber(checked::at(ar2, row), kValuePattern);
            text += '\n';
        }
        // The writer names a failed write in a message box.
        return FileTools::StringToFileItem(text, fileName, folder);
    });
}

// Fills list columns 1 and 2 with ar1 and ar2 before the window is shown.
void Dou2Array::DisplayAllListBox() const {
    guarded(at("DisplayAllListBox"), [&] {
        ListBoxDisplayArrays::ColFillDou(ar1, 1, "ar1", "0.0000");
        ListBoxDisplayArrays::ColFillDou(ar2, 2, "ar2", "0.0000");
        ListBoxDisplayArrays::ShowListBoxWindow("Dou2Array",
                                                "For debugging show the first 1000 elements");
    });
}

std::string Dou2Array::DebugDataString() const {
    return guarded(at("DebugDataString"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        // An empty array returns a fixed line instead of a header with no rows.
        if (last < 0) {
            return std::string("Dou2Array LastIndex = -1");
        }
        std::string text;
        text.reserve(16 + static_cast<std::size_t>(last + 1) * 40);
        text += "INDEX\tDou1\tDou2\n";
        for (int64_t row = 0; row <= last; ++row) {
            // The index goes through groupedIndex while the values use plainText, unlike the file
            // dump, which formats both with patterns.
            text += DouDebugText::groupedIndex(row);
            text += '\t';
            text += plainText(Get1(row));
            text += '\t';
            text += plainText(Get2(row));
            text += '\n';
        }
        // The whole text goes through DouDebugText::trimmed before it is returned, in the same way
        // the title is handled in DiskAllDebugMessage.
        return DouDebugText::trimmed(text);
    });
}
