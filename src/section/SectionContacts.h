#pragma once

#include <optional>
#include <vector>

#include "section/OutlineRuns.h"
#include "section/SectionShape.h"

// The search for where an outline meets itself, cut into runs (OutlineRun): segments of one run
// never meet but where neighbours share their node, so only segments of different runs are
// tested, and of those only the ones inside the box both runs share, found by halving within each
// run. A section has a handful of runs (the deck, the side out to its widest and in again, the
// underwater part), so the search reads few nodes beyond the runs' ends, however long and flat a
// run is.
namespace SectionContacts {

// How segments ab (number i) and cd (number j, not its neighbour) of an outline meet, if they do:
// where they cross, or else the first of c, d, a and b that lies on the other segment, a touch
// when that is the one point they share, an overlap when they share more.
std::optional<SectionShape::Contact> SegmentsMeet(const Point& a, const Point& b, const Point& c,
                                                  const Point& d, std::size_t i, std::size_t j);

// The contact SectionShape::FirstContact names, among the nodes (anything with size() and a
// Point at each index: a node array, or nodes worked out when asked for) cut into the given runs,
// which must cover every segment in order.
template <class Nodes>
std::optional<SectionShape::Contact> ContactAmong(const Nodes& nodes,
                                                  const std::vector<OutlineRun>& runs);

}  // namespace SectionContacts
