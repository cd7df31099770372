#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/grid/GridSource.h"
#include "export/grid/GridSpan.h"

// The "XY Pairs" file: the heights at the bow and stern, then for every station of the span a
// DECK row and, further down, a HULL row with the station's principal heights and half-breadths
// and the deck or hull heights at equally spaced half-breadths (the grid levels on the XY
// headings). Centimetres throughout.
namespace XYPairsFile {

enum Part : int64_t { kDeck = 0, kHull = 1 };

// The boat-ends block: its heading, BOW and STERN lines, a line end after the first two only.
std::string WriteDataEnds(const GridDesign& design);

// One station row, beginning with its line end. The part is held to deck or hull and the
// station to 1 .. "Length" - 1. Nothing, with a system-log line, when the section has no
// answer at one of the row's grid levels: a row with a hole would shift the columns after it.
std::optional<std::string> WriteDataOnePositionXYPair(int64_t station, int64_t part,
                                                      const GridDesign& design,
                                                      const GridSource& source);

// Appends everything after the header: the boat-ends block, the DECK values and the HULL values.
void AppendBody(const GridDesign& design, const GridSpan& span, const GridSource& source,
                std::vector<std::string>& lines);

}  // namespace XYPairsFile
