/*
 * Writes one station's block of the Y on X grid. It takes the station's section and seam from the
 * source and samples the deck and hull heights at stepped half-breadths through
 * GridSectionReading. Each value is formatted with GridText::Cm. The levels with no answer are
 * left out of the rows and named in one log line.
 */
#include "export/grid/YOnXGridFile.h"

#include <cmath>
#include <optional>

#include "export/grid/GridSectionReading.h"
#include "export/grid/GridText.h"
#include "platform/core/NumberFormat.h"
#include "polyline/PolylineG.h"

namespace YOnXGridFile {

void AppendBlock(int64_t station, const GridSource& source, std::vector<std::string>& lines) {
    using GridText::Cm;
    const std::string lineEnd(GridText::kLineEnd);
    const PolylineG& section = source.Section(station);
    const std::string position = Cm(static_cast<double>(station), "0.0");
    lines.push_back(lineEnd);
    lines.push_back("X\tYdeck\tYhull\tZ\t\tPosition\t" + position + lineEnd);

    const StationHull hull = source.hull.At(station);
    const std::string seamHeight = Cm(hull.seamHeight, "0.00");
    std::string seamRow =
        GridText::Fields({Cm(hull.seamHalfBreadth, "0.00"), seamHeight, seamHeight, position});
    // Levels stop at the last whole half-breadth inside the seam; the seam point itself follows as
    // its own row. For example, a seam half-breadth of 47.6 with a step of 5 gives levels 0, 5, …
    // 45, then the seam row at 47.60.
    const auto last = static_cast<int64_t>(std::floor(hull.seamHalfBreadth));
    // The seam node splits the section: nodes 0 to seam give the deck height, and nodes seam to
    // lastNode give the hull height at the same half-breadth.
    const int64_t seam = GridSectionReading::SeamIndex(section, hull.seamHalfBreadth);
    const int64_t lastNode = section.lastIndex();

    std::vector<int64_t> unanswered;
    for (int64_t x = 0; x <= last; x += source.Step()) {
        const auto at = static_cast<double>(x);
        const std::optional<double> deck = GridSectionReading::HeightAt(section, 0, seam, at);
        const std::optional<double> bottom =
            GridSectionReading::HeightAt(section, seam, lastNode, at);
        // Dropping only this level keeps the row's columns aligned; the level is remembered for
        // the log line.
        if (!deck || !bottom) {
            unanswered.push_back(x);
            continue;
        }
        lines.push_back(
            GridText::Fields({Cm(at, "-0.0"), Cm(*deck, "-0.00"), Cm(*bottom, "-0.00"), position}) +
            lineEnd);
    }
    // Built before the loop, the seam row always closes the block, after every level row.
    lines.push_back(std::move(seamRow));
    GridSectionReading::LogLeftOut(
        "Y on X Grid", station, plainText(static_cast<int64_t>(unanswered.size())) + " level rows",
        unanswered);
}

}  // namespace YOnXGridFile
