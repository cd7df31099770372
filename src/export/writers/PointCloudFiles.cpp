/*
 * Shared by the point-cloud writers. WriteWithCopy saves the main text as a new Desktop file, and
 * only when that succeeds with shift memo 2 does it clear the memo and write the copy. copyText is
 * a callback, so the copy's text is built only when a copy is actually written. ReservedText and
 * AppendCoordinates give the row buffer and the number form, with kShortest choosing the shortest
 * round-trip text.
 */
#include "export/writers/PointCloudFiles.h"

#include "design/OpenDesign.h"
#include "export/writers/DecimalText.h"
#include "export/writers/MeshWriterSupport.h"
#include "text/RtrnDateString.h"
#include "util/FileTools.h"

namespace {

// An estimate of one row's bytes, used only to reserve the text.
constexpr std::size_t kBytesPerRow = 40;

void appendNumber(std::string& out, double value, int decimals) {
    // kShortest (-1) is a marker and never a count of decimals; any other value goes to Append as
    // the decimals.
    if (decimals == PointCloudFiles::kShortest) {
        DecimalText::AppendShortest(out, value);
    } else {
        DecimalText::Append(out, value, decimals);
    }
}

}  // namespace

namespace PointCloudFiles {

std::optional<std::string> WriteWithCopy(const std::string& text, const std::string& extension,
                                         const std::string& copyPrefix,
                                         const std::function<std::string()>& copyText,
                                         int64_t& shiftMemo) {
    const std::optional<std::string> written =
        FileTools::StringToNewFile(text, App::Kavra.rsValue("Name"), "Desktop", 4, extension);
    // The memo is cleared before the copy is written, so a failed copy still uses up the request.
    if (written && shiftMemo == 2) {
        shiftMemo = 0;
        // "Desktop/<folder>": made when missing, so a folder that cannot be made is told like
        // the copy that was meant for it.
        FileTools::StringToFile(
            copyText(), MeshWriterSupport::CopyBaseName(*written, copyPrefix),
            "Desktop/" + RtrnDateString::AlphaDateTime(1) + "VelmoraPointCloudCAD_tsv", 4, ".tsv");
    }
    return written;
}

std::string ReservedText(std::size_t rows) {
    std::string text;
    // For example, 1000 rows reserve 40000 + 256 = 40256 bytes; the extra room covers the header.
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
