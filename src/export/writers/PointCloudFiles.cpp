#include "export/writers/PointCloudFiles.h"

#include <optional>

#include "design/OpenDesign.h"
#include "export/writers/DecimalText.h"
#include "text/RtrnDateString.h"
#include "util/FileTools.h"

namespace {

constexpr std::size_t kBytesPerRow = 40;

void appendNumber(std::string& out, double value, int decimals) {
    if (decimals == PointCloudFiles::kShortest) {
        DecimalText::AppendShortest(out, value);
    } else {
        DecimalText::Append(out, value, decimals);
    }
}

}  // namespace

namespace PointCloudFiles {

bool WriteWithCopy(const std::string& text, const std::string& extension,
                   const std::string& copyPrefix, const std::function<std::string()>& copyText,
                   int64_t& shiftMemo) {
    if (!FileTools::StringToFile(text, App::Kavra.rsValue("Name"), "Desktop", 4, extension)) {
        return false;
    }
    if (shiftMemo == 2) {
        shiftMemo = 0;
        const std::optional<std::string> folder = FileTools::CreateFolderOnDesktop(
            RtrnDateString::AlphaDateTime(1) + "VelmoraPointCloudCAD_tsv");
        if (folder) {
            FileTools::StringToFile(copyText(), copyPrefix + App::Kavra.rsValue("Name"), *folder, 4,
                                    ".tsv");
        }
    }
    return true;
}

std::string ReservedText(std::size_t rows) {
    std::string text;
    text.reserve(rows * kBytesPerRow + 256);
    return text;
}

void AppendCoordinates(std::string& out, const Point3D& p, char gap, int decimals) {
    appendNumber(out, p.X, decimals);
    out += gap;
    appendNumber(out, p.Y, decimals);
    out += gap;
    appendNumber(out, p.Z, decimals);
}

}  // namespace PointCloudFiles
