#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// Whether a right-half section can be cut and printed as it stands: every node a number and on the
// right of the centre line, the outline starting on the centre line at the deck and ending on it
// at the keel, the keel below the deck, and no two segments that meet except where one ends and
// the next begins. A fold where two outline parts meet would be cut as a sliver, a pinch as two
// pieces, and their mirror images make rings that cross themselves in the 3-D files.
namespace SectionShape {

// How two segments of an outline meet where they should not.
enum class ContactKind {
    Crossing,  // they cross at a point inside both
    Touch,     // one ends on the other, or both on one point: the outline is pinched there
    Overlap,   // they run along one another: a sliver of no width (a spike that doubles back)
};

// Segment `first` (from node first to node first + 1) meets the later segment `second` at `point`
// (for an overlap, a point both share).
struct Contact {
    std::size_t first = 0;
    std::size_t second = 0;
    Point point;
    ContactKind kind = ContactKind::Crossing;
};

// A contact of the outline, if it has any: two segments that cross, touch or overlap, neighbours
// that double back along one another included, but not neighbours that merely share their node.
// Segments are taken from the lowest up and tested only against those that overlap them in
// height, which keeps the finest sections of the exports (hundreds of nodes) fast.
std::optional<Contact> FirstContact(const std::vector<Point>& nodes);

// Nothing for a sound section (a hull end included: fewer than three nodes, or all on the one
// point of the stem or the stern); otherwise what is wrong, with the height where it is, for
// example "the outline crosses itself near 242.07 mm".
std::optional<std::string> Problem(const std::vector<Point>& nodes);

}  // namespace SectionShape
