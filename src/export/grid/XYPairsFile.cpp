/*
 * Builds the XY pairs body: the boat-end lines, then a deck table and a hull table. Each table has
 * one row per station, giving the height at every grid half-breadth from the centre line out to
 * that station's seam. Deck rows read the section from its first node to the seam node, and hull
 * rows from the seam node to the last node. The level headings are added last, once the widest
 * seam half-breadth over all stations is known.
 */
#include "export/grid/XYPairsFile.h"

#include <algorithm>

#include "export/grid/GridSectionReading.h"
#include "export/grid/GridText.h"
#include "polyline/PolylineG.h"
#include "text/DoubleExtend.h"

namespace {

using GridText::AddField;
using GridText::Cm;
using GridText::kLineEnd;

constexpr std::string_view kWriter = "XY Pairs";

// The nine fields before the grid levels; the levels are added once the widest station is known.
std::string xyHeading() {
    return GridText::Fields({"DECK/HULL", "Position(Z)", "Depth", "Midline Height",
                             "1/2 Waterline Width", "1/2 Seam Width", "Seam Height", "",
                             "X(Width)"});
}

// The grid levels 0, g, 2g … up to the rounded half-breadth, as header fields.
std::string gridLevels(double widestHalfBreadth, int64_t step) {
    std::string text;
    // Widest 412.6 mm with step 50 gives the headings 0.0, 5.0 … 40.0 in centimetres.
    const int64_t last = DoubleExtend::ToInteger(widestHalfBreadth);
    for (int64_t x = 0; x <= last; x += step) {
        AddField(text, Cm(static_cast<double>(x), "0.0"));
    }
    return text;
}

// The station's fixed fields: position, depth, midline height, the half-breadths and the seam
// height.
void addStationValues(std::string& row, int64_t station, const StationHull& hull) {
    // With the opening DECK or HULL, these make nine fields matching the heading's nine, so the
    // heights that follow line up under the grid levels.
    AddField(row, Cm(static_cast<double>(station), "0.0"));
    AddField(row, Cm(hull.keelHeight, "-0.00"));
    AddField(row, Cm(hull.deckHeight, "0.00"));
    AddField(row, Cm(hull.waterlineHalfBreadth, "0.00"));
    AddField(row, Cm(hull.seamHalfBreadth, "0.00"));
    AddField(row, Cm(hull.seamHeight, "0.00"));
    AddField(row, "");
    AddField(row, "Y(Height)");
}

}  // namespace

namespace XYPairsFile {

// The bow sits at 0 and the stern at the design length, each with its seam height as both depth
// and midline height. The three lines have line ends only between them.
std::string WriteDataEnds(const GridDesign& design) {
    const std::string bow = Cm(design.seamHtBow, "0.00");
    const std::string stern = Cm(design.seamHtStern, "0.00");
    const std::string end = Cm(design.length, "0.00");
    return GridText::Fields(
               {"BOAT ENDS", "Position(Z)", "Depth", "Midline Height", "1/2 Waterline Width"}) +
           std::string(kLineEnd) + GridText::Fields({"BOW", "0", bow, bow, "0"}) +
           std::string(kLineEnd) + GridText::Fields({"STERN", end, stern, stern, "0"});
}

std::optional<std::string> WriteDataOnePositionXYPair(int64_t station, int64_t part,
                                                      const GridDesign& design,
                                                      const GridSource& source) {
    // Station 0 reads station 1, and station 5200 on a 5200 mm design reads 5199.
    part = std::clamp<int64_t>(part, kDeck, kHull);
    const int64_t length = DoubleExtend::ToInteger(design.length);
    station = std::max<int64_t>(std::min(station, length - 1), 1);
    const StationHull hull = source.hull.At(station);
    const PolylineG& section = source.Section(station);

    // Each row opens with its own line end, which separates it from the piece before it.
    std::string row(kLineEnd);
    row += part == kDeck ? "DECK" : "HULL";
    addStationValues(row, station, hull);

    // The seam node belongs to both ranges, so both the deck row and the hull row reach the seam
    // point.
    const int64_t seam = GridSectionReading::SeamIndex(section, hull.seamHalfBreadth);
    const int64_t from = part == kDeck ? 0 : seam;
    const int64_t to = part == kDeck ? seam : section.lastIndex();
    // Rows stop at their own seam half-breadth, so narrower stations have fewer height fields than
    // the heading has levels.
    const int64_t last = DoubleExtend::ToInteger(hull.seamHalfBreadth);
    std::vector<int64_t> unanswered;
    for (int64_t x = 0; x <= last; x += source.Step()) {
        const std::optional<double> y =
            GridSectionReading::HeightAt(section, from, to, static_cast<double>(x));
        if (!y) {
            unanswered.push_back(x);
            continue;
        }
        AddField(row, Cm(*y, "-0.00"));
    }
    // A row with any unanswered level is dropped whole and logged, so no gap can shift later
    // heights under the wrong level.
    if (!unanswered.empty()) {
        GridSectionReading::LogLeftOut(kWriter, station,
                                       part == kDeck ? "the DECK row" : "the HULL row", unanswered);
        return std::nullopt;
    }
    return row;
}

void AppendBody(const GridDesign& design, const GridSpan& span, const GridSource& source,
                std::vector<std::string>& lines) {
    const std::string line(kLineEnd);
    lines.push_back(WriteDataEnds(design));
    lines.push_back(line + line);
    lines.push_back("DECK VALUES -- hull values are further down" + line);
    lines.push_back(line);
    // The index is kept because the levels are appended to this heading only after every station
    // has been read.
    const std::size_t deckHeading = lines.size();
    lines.push_back(xyHeading());

    const std::vector<int64_t> stations = span.Stations();
    double widest = 0.0;
    for (int64_t station : stations) {
        // A station counts toward the widest even when its row is dropped.
        widest = std::max(widest, source.hull.At(station).seamHalfBreadth);
        if (std::optional<std::string> row =
                WriteDataOnePositionXYPair(station, kDeck, design, source)) {
            lines.push_back(std::move(*row));
        }
    }

    lines.push_back(line + line + line);
    lines.push_back("HULL VALUES -- deck values are above" + line);
    lines.push_back(line);
    const std::size_t hullHeading = lines.size();
    lines.push_back(xyHeading());
    for (int64_t station : stations) {
        if (std::optional<std::string> row =
                WriteDataOnePositionXYPair(station, kHull, design, source)) {
            lines.push_back(std::move(*row));
        }
    }

    const std::string levels = gridLevels(widest, source.Step());
    lines[deckHeading] += levels;
    lines[hullHeading] += levels;
}

}  // namespace XYPairsFile
