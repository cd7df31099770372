#include "section/HairlineLoops.h"

#include <cmath>
#include <optional>

#include "section/LoopArea.h"
#include "section/LoopParting.h"
#include "section/SectionShape.h"

namespace HairlineLoops {

namespace {

// The loop as a ring: the point where it closes, then its nodes.
std::vector<Point> ringOf(const std::vector<Point>& nodes, std::size_t first, std::size_t second,
                          const Point& point) {
    std::vector<Point> ring = {point};
    ring.insert(ring.end(), nodes.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                nodes.begin() + static_cast<std::ptrdiff_t>(second) + 1);
    return ring;
}

double perimeterOf(const std::vector<Point>& ring) {
    double perimeter = 0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Point& p = ring[k];
        const Point& q = ring[(k + 1) % ring.size()];
        perimeter += std::hypot(q.X - p.X, q.Y - p.Y);
    }
    return perimeter;
}

Bound sizeOf(double area, double perimeter) {
    return {area, perimeter > 0 ? 2 * area / perimeter : 0.0};
}

bool isHairline(const Bound& size) {
    return size.area < kHairlineLoop.area && size.width < kHairlineLoop.width;
}

// The covered area is at least the net area, so a loop whose net area is no hairline is none; only
// the others are split at their own contacts.
bool isHairline(const std::vector<Point>& ring) {
    const double perimeter = perimeterOf(ring);
    return isHairline(sizeOf(LoopArea::Net(ring), perimeter)) &&
           isHairline(sizeOf(LoopArea::Covered(ring), perimeter));
}

}  // namespace

Bound LoopSize(const std::vector<Point>& nodes, std::size_t first, std::size_t second,
               const Point& point) {
    const std::vector<Point> ring = ringOf(nodes, first, second, point);
    return sizeOf(LoopArea::Covered(ring), perimeterOf(ring));
}

void Remove(std::vector<Point>& nodes) {
    // The nodes as built, kept once the outline is found to meet itself: no parting may move a
    // node further than the printed line from there, however many loops it takes part in.
    std::optional<std::vector<Point>> built;
    // Each pass parts one loop; one that a parting left behind is taken up by the next pass, and
    // the passes end however the outline turns out.
    for (std::size_t pass = 0; pass < nodes.size(); ++pass) {
        const std::optional<SectionShape::Contact> contact = SectionShape::FirstContact(nodes);
        if (!contact ||
            !isHairline(ringOf(nodes, contact->first, contact->second, contact->point))) {
            return;
        }
        if (!built) {
            built = nodes;
        }
        const LoopParting::Limits limits{kPartingGap, kHairlineLoop.width, *built};
        if (!LoopParting::Part(nodes, contact->first, contact->second, contact->point, limits)) {
            return;
        }
    }
}

}  // namespace HairlineLoops
