// Debug output of the tripled number array: message boxes, the array list window and two kinds
// of Desktop text file.
#include <algorithm>

#include "diagnostics/ListBoxDisplayArrays.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/Dou3Array.h"
#include "util/DouDebugText.h"
#include "util/FileTools.h"

namespace {

// Builds the Location passed to guarded for each debug method of this class.
constexpr Location at(std::string_view method) {
    return where::classMethod("Dou3Array", method);
}

constexpr int64_t kMostRowsInFull = 50;  // DisplayAll lists every row up to this last index
constexpr int64_t kTailRows = 4;         // and otherwise rows 0 to 50, "…" and the last four
// DisplayFirst shows at most 41 rows, rows 0 to 40, whatever count it is given.
constexpr int64_t kMostFirstRows = 41;
// DisplayOneAfterAnother opens at most 21 boxes, for rows 0 to 20.
constexpr int64_t kMostSingleBoxes = 21;

}  // namespace

void Dou3Array::DisplayAll() const {
    guarded(at("DisplayAll"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        if (last < 0) {
            services().messageBox("No data in the Dou3Array");
            return;
        }
        auto values = [&](int64_t row) {
            return plainText(checked::at(ar1, row)) + "  " + plainText(checked::at(ar2, row)) +
                   "  " + plainText(checked::at(ar3, row)) + "\n";
        };
        std::string text;
        // A last index of 50 or less lists every row without numbers. A longer array prefixes each
        // listed row with its index.
        if (last <= kMostRowsInFull) {
            for (int64_t row = 0; row <= last; ++row) {
                text += values(row);
            }
        } else {
            auto numbered = [&](int64_t row) { return plainText(row) + "  " + values(row); };
            for (int64_t row = 0; row <= kMostRowsInFull; ++row) {
                text += numbered(row);
            }
            text += "\xE2\x80\xA6\n";  // "…"
            // Starts kTailRows - 1 rows before the end: with last 99 this lists rows 96 to 99.
            for (int64_t row = last - (kTailRows - 1); row <= last; ++row) {
                text += numbered(row);
            }
        }
        services().messageBox(text);
    });
}

void Dou3Array::DisplayFirst(int64_t count) const {
    guarded(at("DisplayFirst"), [&] {
        // The smallest of ar1's last index, count - 1 and 40. For example, count 100 on 60 rows
        // shows rows 0 to 40, and a count of 0 or less shows an empty box.
        const int64_t last =
            count <= 0 ? -1
                       : std::min({DouColumns::lastIndexOf(ar1), count - 1, kMostFirstRows - 1});
        std::string text;
        for (int64_t row = 0; row <= last; ++row) {
            text += formatNumber(checked::at(ar1, row), "-#.0000") + "  " +
                    formatNumber(checked::at(ar2, row), "-#.000") + "  " +
                    formatNumber(checked::at(ar3, row), "-#.000") + "\n";
        }
        services().messageBox(text);
    });
}

void Dou3Array::DisplayLast(int64_t count) const {
    guarded(at("DisplayLast"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        // Shows the last count rows: count 3 on 10 rows starts at 7, and a count larger than the
        // array starts at 0. A count of 0 or less starts past the end, giving an empty box.
        const int64_t first = count <= 0 ? last + 1 : std::max<int64_t>(0, last - count + 1);
        // Formats with NumberLocale::User, unlike DisplayFirst, which calls formatNumber without a
        // locale.
        auto shown = [](double value) { return formatNumber(value, "-#.000", NumberLocale::User); };
        std::string text;
        for (int64_t row = first; row <= last; ++row) {
            text += shown(checked::at(ar1, row)) + "  " + shown(checked::at(ar2, row)) + "  " +
                    shown(checked::at(ar3, row)) + "\n";
        }
        services().messageBox(text);
    });
}

void Dou3Array::DisplayOneAfterAnother() const {
    guarded(at("DisplayOneAfterAnother"), [&] {
        // The smaller of the last index and 20, so 100 rows give 21 boxes and an empty array gives
        // none.
        const int64_t last = std::min(DouColumns::lastIndexOf(ar1), kMostSingleBoxes - 1);
        auto shown = [](double value) { return formatNumber(value, "-#.000", NumberLocale::User); };
        for (int64_t row = 0; row <= last; ++row) {
            services().messageBox(plainText(row) + "  " + shown(checked::at(ar1, row)) + "  " +
                                  shown(checked::at(ar2, row)) + "  " +
                                  shown(checked::at(ar3, row)));
        }
    });
}

// Fills list columns 1 to 3 with ar1, ar2 and ar3 before the window is shown.
void Dou3Array::DisplayAllListBox() const {
    guarded(at("DisplayAllListBox"), [&] {
        ListBoxDisplayArrays::ColFillDou(ar1, 1, "ar1", "0.0000");
        ListBoxDisplayArrays::ColFillDou(ar2, 2, "ar2", "0.0000");
        ListBoxDisplayArrays::ColFillDou(ar3, 3, "ar3", "0.0000");
        ListBoxDisplayArrays::ShowListBoxWindow("Dou3Array",
                                                "For debugging show the first 1000 elements");
    });
}

bool Dou3Array::DesktopAllDebug() const {
    return guarded(at("DesktopAllDebug"), [&] {
        const auto folder = FileTools::CreateFolderOnDesktop("DeBug");
        // CorrectFileName receives the style-4 stamp, "_3DouAry_", sNameForDebug, ".txt" and 50.
        const std::string fileName = RtrnString::CorrectFileName(
            RtrnDateString::AlphaDateTime(4) + "_3DouAry_" + sNameForDebug, ".txt", 50);
        // Every row is written, with no cap; an empty array writes only the three heading lines.
        const int64_t last = DouColumns::lastIndexOf(ar1);
        std::string text;
        // For an empty array last + 1 is 0, so only the room for the header is reserved.
        text.reserve(64 + sNameForDebug.size() + static_cast<std::size_t>(last + 1) * 64);
        text += "Dou3Array\n";
        text += sNameForDebug + "\n";
        text += "index\tDouble1\tDouble2\tDouble3\n";
        for (int64_t row = 0; row <= last; ++row) {
            text += plainText(row) + "\t" + plainText(Get1(row)) + "\t" + plainText(Get2(row)) +
                    "\t" + plainText(Get3(row)) + "\n";
        }
        // The writer names a failed write in a message box.
        return FileTools::StringToFileItem(text, fileName, folder);
    });
}

bool Dou3Array::DesktopAllDebugMessage(const std::string& title, const std::string& namePart,
                                       const std::string& caption1, const std::string& caption2,
                                       const std::string& caption3, int64_t lastRow) const {
    return guarded(at("DesktopAllDebugMessage"), [&] {
        // The same style-15 stamp is used for the file name and for the first line of the file.
        const std::string stamp = RtrnDateString::AlphaDateTime(15);
        const auto folder = FileTools::CreateFolderOnDesktop("DeBug_Pelk");
        const std::string fileName =
            RtrnString::CorrectFileName(stamp + "_Duo3Array" + namePart, ".txt", 100);
        if (fileName.empty()) {
            services().messageBox("Problem with Dou3Array DesktopAllDebugMessage");
            return false;
        }
        const int64_t last = DouColumns::lastIndexOf(ar1);
        // lastRow is a last index. lastRow 4 on 6 rows (last 5) writes rows 0 to 4 and notes
        // "capped at 5" of 6; a lastRow at or above last writes every row with no note.
        const bool capped = lastRow < last;
        const int64_t lastWritten = capped ? lastRow : last;

        std::string text;
        // The max with 0 stops a lastRow below -1 from turning into a huge size_t in the reserve.
        text.reserve(128 + static_cast<std::size_t>(std::max<int64_t>(0, lastWritten + 1)) * 48);
        text += stamp + "_Duo3Array\n";
        if (std::string trimmedTitle = DouDebugText::trimmed(title); !trimmedTitle.empty()) {
            text += trimmedTitle + "\n";
        }
        if (capped) {
            text += "Rows capped at " + plainText(lastRow + 1) +
                    ". Total Rows: " + plainText(last + 1) + "\n";
        }
        // Two heading lines: first the fixed names, then the caller's three captions under the
        // same Index column.
        text += "Index\tDuo1\tDuo2\tDuo3\n";
        text += "Index\t" + caption1 + "\t" + caption2 + "\t" + caption3 + "\n";
        for (int64_t row = 0; row <= lastWritten; ++row) {
            // The index and the values use fixed patterns that differ from those in Dou2Array's
            // file dump, so the two kinds of file are laid out differently.
            text += formatNumber(static_cast<double>(row), "00") + "\t" +
                    formatNumber(checked::at(ar1, row), "0000.0000") + "\t" +
                    formatNumber(checked::at(ar2, row), "0000.0000") + "\t" +
                    formatNumber(checked::at(ar3, row), "0000.0000") + "\n";
        }
        // The writer names a failed write in a message box.
        return FileTools::StringToFileItem(text, fileName, folder);
    });
}
