// Tab-separated debug dumps of the station-array model, for a spreadsheet.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/stations/DXF.h"
#include "export/stations/DXFDiagnostics.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/Dou2Array.h"
#include "util/FileTools.h"

namespace {

// The same stamp style serves the dump file names and the stamped Desktop file.
constexpr int64_t kStampStyle = 4;
constexpr int64_t kNameCharacters = 10;
// Longest names passed to CorrectFileName for the value dumps and for the deck table.
constexpr int64_t kDumpNameLength = 35;
constexpr int64_t kDeckTableNameLength = 31;
constexpr const char* kDebugFolder = "Desktop/DeBug";
constexpr const char* kDeckTableDone = "DeckArrays to disk: ActDK_Y";

using NamedValues = std::pair<const std::vector<double>*, const char*>;

Location at(std::string_view method) {
    return where::classMethod("DXF", method);
}

// The text up to its count-th character (UTF-8: a character is a lead byte and what follows it).
std::string firstCharacters(const std::string& text, int64_t count) {
    // Counts only bytes that start a character, stopping at the byte that would begin character
    // count+1; "abcd" with count 2 stops at 'c' and gives "ab", a shorter text is returned whole,
    // and count 0 gives empty text.
    std::size_t end = 0;
    for (int64_t seen = 0; end < text.size(); ++end) {
        const bool startsCharacter = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (startsCharacter && seen++ == count) {
            break;
        }
    }
    return text.substr(0, end);
}

// The stamp of the moment, the first ten characters of the name and the suffix, cleaned.
std::string dumpFileName(const std::string& name, std::string_view suffix) {
    const std::string base = RtrnDateString::AlphaDateTime(kStampStyle) +
                             firstCharacters(name, kNameCharacters) + std::string(suffix);
    return RtrnString::CorrectFileName(base, "", kDumpNameLength);
}

// A dump file in "DeBug" on the Desktop, under the name as it stands (no stamp, no extension).
bool writeDebugFile(const std::string& text, const std::string& fileName) {
    return FileTools::StringToFile(text, fileName, kDebugFolder, 0, "");
}

void appendLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

// Each file opens with its own name and the array's name, then one index and value row per
// element; an empty array still writes the three head lines.
template <class T>
bool writeValueFile(const std::vector<T>& values, const std::string& name,
                    std::string_view suffix) {
    const std::string fileName = dumpFileName(name, suffix);
    std::string text;
    appendLine(text, fileName);
    appendLine(text, name);
    appendLine(text, "Index\tValue");
    for (std::size_t i = 0; i < values.size(); ++i) {
        // plainText is called on both int64_t and double, so one template writes both kinds of
        // array.
        text += plainText(static_cast<int64_t>(i));
        text += '\t';
        appendLine(text, plainText(values[i]));
    }
    return writeDebugFile(text, fileName);
}

// The pair file's column heads: two value columns and an empty one for each row 0 to lastRow.
std::string pairHeads(int64_t lastRow) {
    // Each row adds three tabs, matching pairLine's three; lastRow 0 gives "Index\t\tValue0
    // One\tValue0 Two\t", and lastRow −1 gives just "Index\t".
    std::string line = "Index\t";
    for (int64_t k = 0; k <= lastRow; ++k) {
        const std::string row = plainText(k);
        line += "\tValue";
        line += row;
        line += " One\tValue";
        line += row;
        line += " Two\t";
    }
    return line;
}

// A pair array's line: its rows up to lastRow, and empty columns for rows it does not have.
std::string pairLine(int64_t index, const Dou2Array& pairs, int64_t lastRow) {
    std::string line = plainText(index);
    line += '\t';
    // Arrays shorter than the first leave their missing cells empty; rows past lastRow in a longer
    // array are not written.
    const int64_t ownLastRow = pairs.LastIndex();
    for (int64_t k = 0; k <= lastRow; ++k) {
        line += '\t';
        if (k <= ownLastRow) {
            line += plainText(pairs.Get1(k));
        }
        line += '\t';
        if (k <= ownLastRow) {
            line += plainText(pairs.Get2(k));
        }
        line += '\t';
    }
    return line;
}

// One value file for each array under its name; a file that fails does not stop the next.
bool writeNamedFiles(const DXF& dxf, const std::array<NamedValues, 5>& files) {
    bool written = true;
    for (const auto& [values, name] : files) {
        // The write comes before && written so that one failed file does not short-circuit the
        // later ones.
        written = dxf.DiskArrayDouble(*values, name) && written;
    }
    return written;
}

}  // namespace

// False means either the switch is off or the write failed; the result does not separate the two.
bool DXF::DiskArrayDouble(const std::vector<double>& values, const std::string& name) const {
    return guarded(at("DiskArrayDouble"),
                   [&] { return DXFDiagnostics::enabled && writeValueFile(values, name, "_Dbl"); });
}

bool DXF::DiskArrayInteger(const std::vector<int64_t>& values, const std::string& name) const {
    return guarded(at("DiskArrayInteger"),
                   [&] { return DXFDiagnostics::enabled && writeValueFile(values, name, "_Int"); });
}

bool DXF::DiskArrayTwoReal(const std::vector<Dou2Array>& pairs, const std::string& name) const {
    return guarded(at("DiskArrayTwoReal"), [&] {
        if (!DXFDiagnostics::enabled) {
            return false;
        }
        // The first array sets the columns; an empty list has none.
        const int64_t lastRow = pairs.empty() ? -1 : pairs.front().LastIndex();
        const std::string fileName = dumpFileName(name, "_D2A");
        std::string text;
        appendLine(text, fileName);
        appendLine(text, name);
        appendLine(text, pairHeads(lastRow));
        for (std::size_t j = 0; j < pairs.size(); ++j) {
            appendLine(text, pairLine(static_cast<int64_t>(j), pairs[j], lastRow));
        }
        return writeDebugFile(text, fileName);
    });
}

bool DXF::DiskPreArrays() const {
    // Each array passes through DiskArrayDouble, so the switch is checked per file and every file
    // gets the _Dbl suffix.
    return writeNamedFiles(*this, {{{&PreDkY, "PreDeck Y"},
                                    {&PreKlY, "PreKeel Y"},
                                    {&PreSmX, "PreSeam X"},
                                    {&PreSmY, "PreSeam Y"},
                                    {&PreWaX, "PreWater X"}}});
}

bool DXF::DiskActArrays() const {
    return writeNamedFiles(*this, {{{&ActDkY, "ActDeck Y"},
                                    {&ActKlY, "ActKeel Y"},
                                    {&ActSmX, "ActSeam X"},
                                    {&ActSmY, "ActSeam Y"},
                                    {&ActWaX, "ActWater X"}}});
}

bool DXF::DiskActPreZmm() const {
    return DiskArrayInteger(ActPreZmm, "ActPreZmm");
}

bool DXF::DiskBZ() const {
    return DiskArrayInteger(bulkLoc, "bulkLoc");
}

bool DXF::DiskVertexDK() const {
    return DiskArrayInteger(VertexDK, "VertexDK");
}

bool DXF::DiskVertexSD() const {
    return DiskArrayInteger(VertexSD, "VertexSD");
}

bool DXF::DiskVertexUW() const {
    return DiskArrayInteger(VertexUW, "VertexUW");
}

bool DXF::DiskDK_SD_UW() const {
    return guarded(at("DiskDK_SD_UW"), [&] {
        if (!DXFDiagnostics::enabled) {
            return false;
        }
        std::string text;
        // Writes one line per point of DK: outer index, inner index, X and Y; unlike the other
        // dumps it goes straight to the Desktop, passing the stamp style and .txt to StringToFile.
        for (std::size_t i = 0; i < DK.size(); ++i) {
            for (std::size_t j = 0; j < DK[i].size(); ++j) {
                text += plainText(static_cast<int64_t>(i));
                text += '\t';
                text += plainText(static_cast<int64_t>(j));
                text += "\tX\t";
                text += plainText(DK[i][j].X);
                text += "\tY\t";
                appendLine(text, plainText(DK[i][j].Y));
            }
        }
        return FileTools::StringToFile(text, "DK_Data", "Desktop", kStampStyle, ".txt");
    });
}

bool DXF::DiskActDK_Y() const {
    return guarded(at("DiskActDK_Y"), [&] {
        if (!DXFDiagnostics::enabled) {
            return false;
        }
        const int64_t bulkheads = TotBulk;
        // XSActDK is read as a flat table, bulkhead b's vertex v at b × TOTAL_VERTEX_NUMBER + v;
        // with 50 vertices, bulkhead 2's vertex 3 sits at 103.
        const int64_t needed = bulkheads * TOTAL_VERTEX_NUMBER;
        // Checked before any read so the indexing below stays in range; a short array is reported
        // and nothing is written, while values beyond the needed count are ignored.
        if (static_cast<int64_t>(XSActDK.size()) < needed) {
            services().messageBox("DeckArrays to disk: ActDK_Y holds " +
                                  plainText(static_cast<int64_t>(XSActDK.size())) +
                                  " deck values, not the " + plainText(needed) + " of " +
                                  plainText(bulkheads) + " bulkheads; nothing was written.");
            return false;
        }
        // Named by the stamp and _ActDK_Y only, with 31 as CorrectFileName's length limit.
        const std::string fileName = RtrnString::CorrectFileName(
            RtrnDateString::AlphaDateTime(kStampStyle) + "_ActDK_Y", "", kDeckTableNameLength);
        std::string text;
        // The deck table opens with its file name, two lines of description, the bulkhead and
        // vertex counts and a blank line before the heads.
        appendLine(text, fileName);
        appendLine(text,
                   "The Y values at the granularity controlled by TOTAL_VERTEX_NUMBER of the deck "
                   "at each bulkhead");
        appendLine(text, "Each bulkhead is represented by a different line in Excel");
        appendLine(text, "self.TotBulk: " + plainText(bulkheads));
        appendLine(text, "self.TotalVertexNum: " + plainText(TOTAL_VERTEX_NUMBER));
        appendLine(text, "");
        std::string heads = "Bulkhead#\t";
        // Heads run 0 to TOTAL_VERTEX_NUMBER − 1, one column per vertex after the Bulkhead# column
        // and a blank one, as each data line below also has.
        for (int64_t v = 0; v < TOTAL_VERTEX_NUMBER; ++v) {
            heads += '\t';
            heads += plainText(v);
        }
        appendLine(text, heads);
        for (int64_t b = 0; b < bulkheads; ++b) {
            std::string line = plainText(b);
            line += '\t';
            for (int64_t v = 0; v < TOTAL_VERTEX_NUMBER; ++v) {
                line += '\t';
                line += plainText(XSActDK[b * TOTAL_VERTEX_NUMBER + v]);
            }
            appendLine(text, line);
        }
        // The message appears only after a successful write; a failed write returns false without
        // one.
        if (!writeDebugFile(text, fileName)) {
            return false;
        }
        services().messageBox(kDeckTableDone);
        return true;
    });
}
