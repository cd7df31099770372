/*
 * Builds the dump in memory and writes it in one call: the first record's column headings, then
 * for each chosen record its table index, a tab and its property line, under a date-time stamped
 * name.
 */
#include "hull/underwater/UWXSDump.h"

#include <string>

#include "diagnostics/Dbug.h"
#include "hull/underwater/UWSolverSupport.h"
#include "platform/core/ErrorHandling.h"
#include "text/RtrnDateString.h"
#include "util/DbugDataFile.h"
#include "util/FileTools.h"

namespace UWXS {
namespace {

// Without blanks, tabs and line ends at either end.
std::string Trimmed(const std::string& text) {
    constexpr const char* kWhite = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kWhite);
    // Text that is empty or all white space gives an empty string, so find_last_not_of below never
    // returns npos.
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kWhite);
    return text.substr(first, last - first + 1);
}

}  // namespace

void Disk_auUWA_Properties(bool onlyFilled) {
    guarded(support::at("Disk_auUWA_Properties"), [&] {
        if (acUWA.empty()) {
            Dbug::DataAdd("Disk_auUWA_Properties called with the auUWA having no elements");
            Dbug::DataToDisk("DebugData");
            return;
        }
        const std::string headings = acUWA.front().PropertyColumnName();
        std::string body;
        body.reserve(acUWA.size() * 140);
        for (std::size_t i = 0; i < acUWA.size(); ++i) {
            const UWArea& rec = acUWA[i];
            // The written index is the table index, so with onlyFilled the numbers can skip, e.g.
            // 0, 1, 5.
            if (!onlyFilled || rec.positionMM != -1) {
                body += std::to_string(i);
                body += '\t';
                body += rec.PropertyLine();
            }
        }
        // Trimming touches only the body's two ends, e.g. the last record's trailing line end;
        // with no record chosen, only the headings are written.
        const std::string content = headings + Trimmed(body);
        const auto folder = FileTools::CreateFolderOnDesktop("PelkDebug");
        const std::string fileName = RtrnDateString::AlphaDateTime(15) + "UWA_Properties";
        FileTools::StringToFileItem(content, fileName, folder);
    });
}

}  // namespace UWXS
