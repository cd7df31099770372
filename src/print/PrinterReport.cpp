/*
 * Builds a plain-text report from a page set-up reading. It lists resolution, paper and printable
 * size, and margins in inches and in pixels, then the paper name when the rounded size matches the
 * table, and the orientation. Inches are pixel counts divided by their axis's resolution:
 * horizontal for widths and left/right margins, vertical for heights and top/bottom margins. Lines
 * are collected with a newline each, and the white space at both ends is trimmed at the end.
 */
#include "print/PrinterReport.h"

#include <array>
#include <cstdlib>

#include "geometry/Numbers.h"
#include "platform/core/NumberFormat.h"

namespace PP {

namespace {

// A known sheet in inches, width then height as seen in its orientation. Each size appears twice,
// swapped for landscape.
struct Paper {
    double width;
    double height;
    bool landscape;
    const char* name;
};

// Sizes are held at one decimal so they can equal the rounded values from PrinterParametersReport,
// since matching uses exact equality.
constexpr std::array<Paper, 14> kPapers = {{{8.5, 11, false, "US Letter"},
                                            {11, 8.5, true, "US Letter"},
                                            {8.5, 14, false, "US Legal"},
                                            {14, 8.5, true, "US Legal"},
                                            {11.7, 16.5, false, "A3"},
                                            {16.5, 11.7, true, "A3"},
                                            {8.3, 11.7, false, "A4"},
                                            {11.7, 8.3, true, "A4"},
                                            {5.8, 8.3, false, "A5"},
                                            {8.3, 5.8, true, "A5"},
                                            {11, 17, false, "Tabloid"},
                                            {17, 11, true, "Tabloid"},
                                            {12, 18, false, "Tabloid Oversize"},
                                            {18, 12, true, "Tabloid Oversize"}}};

// Formats using the user's number locale and the given pattern.
std::string formatted(double value, const char* pattern) {
    return formatNumber(value, pattern, NumberLocale::User);
}

std::string inches(double value) {
    return formatted(value, "-#0.0#");
}

// Without the white space (spaces and line ends) at either end.
std::string trimmed(const std::string& text) {
    // Text that is all blank gives an empty string. Otherwise the result runs from the first to
    // the last non-blank character.
    const char* blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// Pixels divided by dots per inch, giving inches. For example, 2550 pixels at 300 dpi is 8.5.
double quotient(int64_t pixels, int64_t resolution) {
    return static_cast<double>(pixels) / static_cast<double>(resolution);
}

}  // namespace

std::string PaperName(double widthInches, double heightInches, bool landscape) {
    // The first entry matching width, height and orientation wins; no two entries share all three.
    for (const Paper& paper : kPapers) {
        if (paper.width == widthInches && paper.height == heightInches &&
            paper.landscape == landscape) {
            return paper.name;
        }
    }
    return {};
}

std::string PrinterParametersReport(const PageSetupReading& s) {
    const int64_t h = s.horizontalResolution;
    const int64_t v = s.verticalResolution;
    // Rounding to one decimal lets a real sheet match the table. For example, 2480 pixels at 300
    // dpi is 8.2667, which becomes 8.3, A4's width.
    const double paperWidth = MathRtrnDou::RoundDouble(quotient(s.pageWidth, h), 1);
    const double paperHeight = MathRtrnDou::RoundDouble(quotient(s.pageHeight, v), 1);
    const std::string paper = PaperName(paperWidth, paperHeight, s.landscape);
    // ReadPageSetup stores these offsets as sheet edge minus printable edge; llabs turns them into
    // margin widths.
    const int64_t top = std::llabs(s.pageTop);
    const int64_t left = std::llabs(s.pageLeft);
    // The bottom and right margins are what remains of the sheet after the printable area and the
    // opposite margin. For example, a 3300-pixel sheet with 3150 printable and a top of 75 leaves
    // a bottom of 75.
    const int64_t bottom = s.pageHeight - s.printableHeight - top;
    const int64_t right = s.pageWidth - s.printableWidth - left;
    const auto pixels = [](int64_t value) {
        return formatted(static_cast<double>(value), "-##,###");
    };
    const std::string indent4(4, ' ');
    const std::string indent8(8, ' ');

    std::string text;
    // Every line ends in a newline, and blank lines separate the sections.
    const auto line = [&text](const std::string& content) { text += content + "\n"; };
    line("DPI Resolution");
    line(indent4 + "Horizontal: " + formatted(static_cast<double>(h), "-###") +
         "  Vertical: " + formatted(static_cast<double>(v), "-###"));
    line("");
    line("INFORMATION IN INCHES");
    line(indent4 + "Paper Size");
    line(indent8 + "Width: " + inches(paperWidth) + "  Height: " + inches(paperHeight));
    line(indent4 + "Print Size");
    line(indent8 + "Width: " + inches(quotient(s.printableWidth, h)) +
         "  Height: " + inches(quotient(s.printableHeight, v)));
    line(indent4 + "Margins");
    line(indent8 + "Top: " + inches(quotient(top, v)) + "  Left: " + inches(quotient(left, h)) +
         "  Bottom: " + inches(quotient(bottom, v)) + "  Right: " + inches(quotient(right, h)));
    line("");
    line("INFORMATION IN PIXELS");
    line(indent4 + "Paper Size");
    line(indent8 + "Width: " + pixels(s.pageWidth) + "  Height: " + pixels(s.pageHeight));
    line(indent4 + "Print Size");
    line(indent8 + "Width: " + pixels(s.printableWidth) + "  Height: " + pixels(s.printableHeight));
    line(indent4 + "Margins");
    line(indent8 + "Top: " + formatted(static_cast<double>(top), "-#") +
         "  Left: " + formatted(static_cast<double>(left), "##,###") +
         "  Bottom: " + formatted(static_cast<double>(bottom), "##,###") +
         "  Right: " + formatted(static_cast<double>(right), "##,###"));
    line("");
    // The PAPER SIZE section appears only when PaperName found a match.
    if (!paper.empty()) {
        line("PAPER SIZE");
        line(indent4 + paper);
        line("");
    }
    line("ORIENTATION");
    line(indent4 + (s.landscape ? "Landscape" : "Portrait"));
    line("");
    // Trimming drops the trailing blank lines, so the report ends on "Landscape" or "Portrait".
    return trimmed(text);
}

}  // namespace PP
