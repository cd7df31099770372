/*
 * Drives each grid text file from the notice to the saved file. Write shows the station notice,
 * opens the save dialog with the kind's texts and a suggested name, and only once a path comes
 * back builds the text. Text empties the caller's line list, appends the header, the span's
 * position line and the kind's body as pieces, and JoinedText concatenates them. The single file
 * write comes after the whole text is built, so an exception from the header or the body leaves no
 * file behind.
 */
#include "export/grid/GridFileFrame.h"

#include <QString>
#include <numeric>
#include <optional>

#include "export/grid/GridText.h"
#include "export/grid/XOnYGridFile.h"
#include "export/grid/XYPairsFile.h"
#include "export/grid/YOnXGridFile.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/FileTools.h"

namespace {

// The dialog and naming texts of one grid kind; the prefix is also the first word of the header's
// kind line.
struct KindTexts {
    const char* prefix;  // of the suggested name and the kind line
    const char* prompt;
    const char* title;
};

// The texts are static and returned by reference. XYPairs falls through the switch to the final
// return, so that return also serves any value outside the three cases.
const KindTexts& textsOf(GridKind kind) {
    static const KindTexts xyPairs{
        "XYPair_", "Save the XY Pairs File, XYP_KayakName, to Location of your Choice",
        "Saving XY Pairs File (Grid Data)"};
    static const KindTexts xOnY{"XGridY_",
                                "Save the X_GridY File, X_GrYKayakName, to location of your choice",
                                "Saving X_GridY File (Grid Data)"};
    static const KindTexts yOnX{"YGridX_",
                                "Save the Y_GridX File, Y_GrXKayakName, to Location of your Choice",
                                "Saving Y_GridY File (Grid Data)"};
    switch (kind) {
        case GridKind::XOnYGrid:
            return xOnY;
        case GridKind::YOnXGrid:
            return yOnX;
        case GridKind::XYPairs:
            break;
    }
    return xyPairs;
}

// Notice drops this many leading characters, so the label "Position(mm): 1200" leaves "1200".
constexpr int kLabelLead = 14;  // the length of "Position(mm): "
constexpr int kNameCharacters = 15;

const std::string kMetric = "All values expressed in metric units (centimeters)";
const std::string kPositionsZ = "Positions (Z) are expressed as distances from the bow of the boat";
constexpr const char* kXYPairsNotes[] = {
    "Positions are expressed as distances from the bow of the boat",
    "Heights are expressed as distances from the waterline",
    "Heights expressed as negative numbers represent distances below the waterline",
    "Y Values are the heights",
    "X Values are the widths",
    "Z Values are the positions from the bow, zero is the bow"};

// Counts the QString's UTF-16 units, not the UTF-8 bytes of the std::string.
std::string firstCharacters(const std::string& text, int count) {
    return QString::fromStdString(text).left(count).toStdString();
}

// The XY pairs body opens with two line ends of its own and covers the whole span in one call;
// each grid kind appends one block per station, in the span's order.
void appendBody(const GridFileRequest& request, const GridSource& source,
                std::vector<std::string>& lines) {
    switch (request.kind) {
        case GridKind::XYPairs:
            lines.push_back(std::string(GridText::kLineEnd) + std::string(GridText::kLineEnd));
            XYPairsFile::AppendBody(request.design, request.span, source, lines);
            return;
        case GridKind::XOnYGrid:
            for (int64_t station : request.span.Stations()) {
                XOnYGridFile::AppendBlock(station, source, lines);
            }
            return;
        case GridKind::YOnXGrid:
            for (int64_t station : request.span.Stations()) {
                YOnXGridFile::AppendBlock(station, source, lines);
            }
            return;
    }
}

}  // namespace

namespace GridFileFrame {

// A space in the remainder means several positions: "100 200" gives the "specified positions"
// wording, "100" the "single position" one.
std::string Notice(const std::string& positionsLabel) {
    const std::string remainder =
        QString::fromStdString(positionsLabel).mid(kLabelLead).toStdString();
    if (remainder.find(' ') != std::string::npos) {
        return "Data on the specified positions: " + remainder + " will be provided.";
    }
    return "Data on the single position: " + remainder + " will be provided.";
}

// For example, XGridY_ with the design name "Long Touring Kayak" yields the stamp followed by
// "XGridY_Long Touring Ka".
std::string SuggestedName(GridKind kind, const std::string& designName) {
    const std::string name = RtrnDateString::AlphaDateTime(3) + textsOf(kind).prefix +
                             firstCharacters(designName, kNameCharacters);
    return RtrnString::CorrectFileName(name, ".txt", 255);
}

// XY pairs writes six header lines and six notes, each ending its own line, then returns. The two
// grid kinds leave their kind line without a line end, so that Text can close it with " § " and
// the file name, and both then share the metric and Z-position lines.
void AppendHeader(GridKind kind, const GridDesign& design, const std::string& chosenName,
                  std::vector<std::string>& lines) {
    const std::string prefix = textsOf(kind).prefix;
    const std::string end(GridText::kLineEnd);
    switch (kind) {
        case GridKind::XYPairs:
            for (const std::string& line :
                 {prefix + ": COMPLETE VALUES AT POSITION", prefix + ": XY Pairs Output",
                  "File Name: " + chosenName, "Created: " + RtrnDateString::rsNowMoDyYrHrMn(),
                  "KayakName: " + design.name, kMetric}) {
                lines.push_back(line + end);
            }
            for (const char* note : kXYPairsNotes) {
                lines.push_back(note + end);
            }
            return;
        case GridKind::XOnYGrid:
            lines.push_back(prefix + ": X values at Y grid levels");
            lines.push_back("deck highest, hull lowest and seamline values also provided" + end);
            break;
        case GridKind::YOnXGrid:
            lines.push_back(prefix + ": Two Y values at X grid levels");
            lines.push_back("seamline Y also provided" + end);
            break;
    }
    lines.push_back(kMetric + end);
    lines.push_back(kPositionsZ + end);
}

// The count starts from one line end's length and adds every piece, so a single reserve holds the
// whole text, closing line end included.
std::string JoinedText(const std::vector<std::string>& lines) {
    const std::size_t size = std::accumulate(
        lines.begin(), lines.end(), GridText::kLineEnd.size(),
        [](std::size_t sum, const std::string& piece) { return sum + piece.size(); });
    std::string text;
    text.reserve(size);
    for (const std::string& piece : lines) {
        text += piece;
    }
    text += GridText::kLineEnd;
    return text;
}

// Clearing first makes lines.front() the kind line the header has just pushed. For the grid kinds,
// that line is closed with the chosen name minus its extension.
std::string Text(const GridFileRequest& request, const GridSource& source,
                 const std::string& chosenName, std::vector<std::string>& lines) {
    lines.clear();
    AppendHeader(request.kind, request.design, chosenName, lines);
    lines.push_back(request.span.PositionLine());
    appendBody(request, source, lines);
    if (request.kind != GridKind::XYPairs) {
        lines.front() +=
            " § " + RtrnString::RemoveExtention(chosenName) + std::string(GridText::kLineEnd);
    }
    return JoinedText(lines);
}

// The notice and the dialog come before any text is built, so a cancel leaves the line list
// untouched. Only a failed StringToChosenFile skips the saved message.
Outcome Write(const GridFileRequest& request, const GridSource& source,
              std::vector<std::string>& lines) {
    services().messageBox(Notice(request.positionsLabel));
    const KindTexts& texts = textsOf(request.kind);
    FileDialogRequest dialog;
    dialog.title = texts.title;
    dialog.prompt = texts.prompt;
    dialog.suggestedName = SuggestedName(request.kind, request.design.name);
    dialog.initialFolder = services().specialFolder(SpecialFolder::Desktop);
    dialog.nameFilter = request.dialogFilter;
    const std::optional<std::string> chosen = services().saveFileDialog(dialog);
    if (!chosen) {
        return Outcome::Cancelled;
    }
    const std::string chosenName = RtrnString::rsOnlyFileName(*chosen);
    if (!FileTools::StringToChosenFile(Text(request, source, chosenName, lines), *chosen)) {
        return Outcome::NotWritten;
    }
    services().messageBox("Data on this kayak saved as a text file, " +
                          RtrnString::RemoveExtention(chosenName) +
                          std::string(GridText::kLineEnd) + std::string(GridText::kLineEnd) +
                          "This file may be examined with programs such as Excel or Word.");
    return Outcome::Written;
}

}  // namespace GridFileFrame
