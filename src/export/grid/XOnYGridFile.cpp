/*
 * Writes one station block of the X on Y grid file. It reads the station's hull values and
 * section, walks the heights from the deck down in grid steps, and asks the whole node range for
 * the half-breadth at each height.
 */
#include "export/grid/XOnYGridFile.h"

#include <cmath>
#include <optional>

#include "export/grid/GridSectionReading.h"
#include "export/grid/GridText.h"
#include "platform/core/NumberFormat.h"
#include "polyline/PolylineG.h"
#include "text/DoubleExtend.h"

namespace {

using GridText::Cm;
using GridText::kLineEnd;

std::string line(std::initializer_list<std::string_view> fields) {
    return GridText::Fields(fields) + std::string(kLineEnd);
}

}  // namespace

namespace XOnYGridFile {

void AppendBlock(int64_t station, const GridSource& source, std::vector<std::string>& lines) {
    const PolylineG& section = source.Section(station);
    const std::string position = Cm(static_cast<double>(station), "0.0");
    lines.emplace_back(kLineEnd);
    lines.push_back("X\tY\tZ\t\tPosition\t" + position + std::string(kLineEnd));

    const StationHull hull = source.hull.At(station);
    const int64_t step = source.Step();
    const int64_t deckMm = DoubleExtend::ToInteger(hull.deckHeight);
    // The deck's whole millimetres rounded down to a multiple of the step: 437 with step 10 gives
    // floor(43.7) × 10 = 430.
    const auto top =
        static_cast<int64_t>(std::floor(static_cast<double>(deckMm) / static_cast<double>(step)) *
                             static_cast<double>(step));
    // The lowest level tried; the keel itself is written by its own line after the loop.
    const int64_t bottom = DoubleExtend::ToInteger(hull.keelHeight + 1.0);
    const std::string seamLine =
        line({Cm(hull.seamHalfBreadth, "0.00"), Cm(hull.seamHeight, "0.00"), position});
    const int64_t lastNode = section.lastIndex();

    lines.push_back(line({"0", Cm(hull.deckHeight, "0.00"), position}));
    bool seamPending = true;
    std::vector<int64_t> unanswered;
    for (int64_t y = top; y >= bottom; y -= step) {
        // The seam line goes in once, before the first level strictly below the seam height. If no
        // level lies below the seam, it is never written.
        if (seamPending && hull.seamHeight > static_cast<double>(y)) {
            lines.push_back(seamLine);
            seamPending = false;
        }
        const std::optional<double> x =
            GridSectionReading::HalfBreadthAt(section, 0, lastNode, static_cast<double>(y));
        // Unanswered levels are collected rather than written, so one log line covers all of the
        // station's gaps.
        if (!x) {
            unanswered.push_back(y);
            continue;
        }
        lines.push_back(line({Cm(*x, "-0.00"), Cm(static_cast<double>(y), "-0.0"), position}));
    }
    lines.push_back(line({"0", Cm(hull.keelHeight, "-0.00"), position}));
    GridSectionReading::LogLeftOut(
        "X on Y Grid", station, plainText(static_cast<int64_t>(unanswered.size())) + " level lines",
        unanswered);
}

}  // namespace XOnYGridFile
