/*
 * Constructs the polyline with its own empty node array and edits that array in place. Edits are
 * unfiltered appends of another polyline's nodes, filtered appends through ChainEditing,
 * single-point appends and emptying. Each editing method runs inside guarded, tagged with its
 * name. nodes() reaches the array through checked::deref on apNuck.
 */
#include "polyline/PolylinePix.h"

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/shapes/Group2D.h"
#include "polyline/ChainEditing.h"

// Creating the polyline and building its node list.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylinePix", method);
}

}  // namespace

// apNuck is non-null from here on, while g2D_Nuck stays empty until G2D_Empty, G2D_Fill or
// EmptyAll gives it a group.
PolylinePix::PolylinePix() : apNuck(std::make_shared<NodeArray>()) {}

PolylinePix::NodeArray& PolylinePix::nodes() {
    return checked::deref(apNuck);
}

const PolylinePix::NodeArray& PolylinePix::nodes() const {
    return checked::deref(apNuck);
}

// Packs the stored indices in the order maxX, maxY, minX, minY; they are not recomputed here and
// may describe older nodes.
ExtremeIndices PolylinePix::extremes() const {
    return {maxX_Index, maxY_Index, minX_Index, minY_Index};
}

void PolylinePix::AddPolyline(const PolylinePix& other) {
    guarded(at("AddPolyline"), [&] {
        const NodeArray& theirs = other.nodes();
        NodeArray& mine = nodes();
        // The count is read once: a polyline added to itself appends its nodes as they stood.
        const std::size_t count = theirs.size();
        // Reserving once avoids regrowth during the appends, including when theirs and mine are
        // the same vector.
        mine.reserve(mine.size() + count);
        for (std::size_t i = 0; i < count; ++i) {
            mine.push_back(theirs[i]);
        }
    });
}

void PolylinePix::AddPoints(std::vector<Point>& points) {
    guarded(at("AddPoints"), [&] { ChainEditing::appendNewPoints(nodes(), points); });
}

void PolylinePix::AddPoints(std::initializer_list<Point> points) {
    // Copied into a vector because the array form filters the caller's array in place and leaves
    // in it only the points appended.
    std::vector<Point> arguments(points);
    AddPoints(arguments);
}

void PolylinePix::DuplicateRemove(std::vector<Point>& points) {
    guarded(at("DuplicateRemove"), [&] { ChainEditing::removeRepeatedNeighbours(points); });
}

void PolylinePix::AddOnePoint(const Point& p) {
    guarded(at("AddOnePoint"), [&] {
        NodeArray& v = nodes();
        // Only an exact match with the last node is skipped, unlike the tolerance test AddPoints
        // applies.
        if (!ChainEditing::isLastNode(v, p)) {
            v.push_back(p);
        }
    });
}

void PolylinePix::EmptyAll() {
    guarded(at("EmptyAll"), [&] {
        // A new group rather than clearing the old one: whoever holds the previous group keeps it
        // with its shapes.
        g2D_Nuck = std::make_shared<Group2D>();
        nodes().clear();  // the same array object: its other holders see it empty
    });
}
