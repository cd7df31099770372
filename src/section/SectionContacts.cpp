#include "section/SectionContacts.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "section/SpacedSectionNodes.h"

namespace {

using SectionShape::Contact;
using SectionShape::ContactKind;

double turn(const Point& a, const Point& b, const Point& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

bool opposite(double u, double v) {
    return (u > 0 && v < 0) || (u < 0 && v > 0);
}

bool samePoint(const Point& a, const Point& b) {
    return a.X == b.X && a.Y == b.Y;
}

double squaredDistance(const Point& a, const Point& b) {
    return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

// p lies on the segment ab, its ends included.
bool onSegment(const Point& p, const Point& a, const Point& b) {
    return turn(a, b, p) == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
           std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
}

// Neighbours ab and bc meet wrongly only when c runs back along ab: a spike of no width, ending at
// whichever of a and c lies nearer to b.
std::optional<Contact> doubledBack(const Point& a, const Point& b, const Point& c, std::size_t i) {
    const double along = (b.X - a.X) * (c.X - b.X) + (b.Y - a.Y) * (c.Y - b.Y);
    if (turn(a, b, c) != 0 || !(along < 0)) {
        return std::nullopt;
    }
    const Point& end = squaredDistance(b, c) <= squaredDistance(b, a) ? c : a;
    return Contact{i, i + 1, end, ContactKind::Overlap};
}

}  // namespace

std::optional<Contact> SectionContacts::SegmentsMeet(const Point& a, const Point& b, const Point& c,
                                                     const Point& d, std::size_t i, std::size_t j) {
    const double c1 = turn(a, b, c);
    const double d1 = turn(a, b, d);
    const double a2 = turn(c, d, a);
    const double b2 = turn(c, d, b);
    if (opposite(c1, d1) && opposite(a2, b2)) {
        const double t = a2 / (a2 - b2);
        return Contact{i, j, {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}, ContactKind::Crossing};
    }
    std::vector<Point> shared;
    for (const Point* p : {&c, &d}) {
        if (onSegment(*p, a, b)) {
            shared.push_back(*p);
        }
    }
    for (const Point* p : {&a, &b}) {
        if (onSegment(*p, c, d)) {
            shared.push_back(*p);
        }
    }
    if (shared.empty()) {
        return std::nullopt;
    }
    const bool onePoint = std::all_of(shared.begin(), shared.end(),
                                      [&](const Point& p) { return samePoint(p, shared.front()); });
    return Contact{i, j, shared.front(), onePoint ? ContactKind::Touch : ContactKind::Overlap};
}

namespace {

// Nodes i + 1 to j are all one point: segments i and j meet there through repeated nodes, as
// neighbours do, which is no pinch.
template <class Nodes>
bool repeatedNodeBetween(const Nodes& nodes, std::size_t i, std::size_t j) {
    const Point shared = nodes[i + 1];
    for (std::size_t k = i + 2; k <= j; ++k) {
        if (!samePoint(nodes[k], shared)) {
            return false;
        }
    }
    return true;
}

template <class Nodes>
std::optional<Contact> contactOf(const Nodes& nodes, std::size_t i, std::size_t j) {
    if (i > j) {
        std::swap(i, j);
    }
    if (j == i + 1) {
        return doubledBack(nodes[i], nodes[i + 1], nodes[i + 2], i);
    }
    std::optional<Contact> contact =
        SectionContacts::SegmentsMeet(nodes[i], nodes[i + 1], nodes[j], nodes[j + 1], i, j);
    if (contact && contact->kind == ContactKind::Touch && repeatedNodeBetween(nodes, i, j)) {
        return std::nullopt;
    }
    return contact;
}

struct Box {
    double left = 0, right = 0, bottom = 0, top = 0;

    static Box Of(const Point& a, const Point& b) {
        return {std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y)};
    }
    bool Meets(const Box& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top &&
               other.bottom <= top;
    }
    Box Shared(const Box& other) const {
        return {std::max(left, other.left), std::min(right, other.right),
                std::max(bottom, other.bottom), std::min(top, other.top)};
    }
};

// Segments from .. to - 1 of a run.
struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
    bool Empty() const { return from >= to; }
    Span Within(const Span& other) const {
        return {std::max(from, other.from), std::min(to, other.to)};
    }
};

// The first segment from..to - 1 for which the test fails, when it holds for a first stretch
// of them and fails for the rest. The stretch a box takes of a run mostly lies at one of its ends,
// where it meets the run next to it, so the search gallops in from both ends before it halves.
template <class Test>
std::size_t firstFailing(std::size_t from, std::size_t to, const Test& holds) {
    for (std::size_t step = 1; to - from > 2 * step; step *= 2) {
        const std::size_t left = from + step - 1;
        if (!holds(left)) {
            to = left;
            break;
        }
        from = left + 1;
        const std::size_t right = to - step;
        if (holds(right)) {
            from = right + 1;
            break;
        }
        to = right;
    }
    while (from < to) {
        const std::size_t middle = from + (to - from) / 2;
        if (holds(middle)) {
            from = middle + 1;
        } else {
            to = middle;
        }
    }
    return from;
}

// The nodes, with what the search needs of the segments between them.
template <class Nodes>
class Segments {
  public:
    explicit Segments(const Nodes& nodes) : nodes_(nodes) {}

    Point operator[](std::size_t node) const { return nodes_[node]; }
    double Low(std::size_t s) const { return std::min(nodes_[s].Y, nodes_[s + 1].Y); }
    double High(std::size_t s) const { return std::max(nodes_[s].Y, nodes_[s + 1].Y); }
    double Left(std::size_t s) const { return std::min(nodes_[s].X, nodes_[s + 1].X); }
    double Right(std::size_t s) const { return std::max(nodes_[s].X, nodes_[s + 1].X); }
    Box BoxOf(std::size_t firstNode, std::size_t lastNode) const {
        return Box::Of(nodes_[firstNode], nodes_[lastNode]);
    }

    // The segments of the run whose extent in one coordinate (X or Y, running as direction
    // says) meets lo .. hi: a stretch of the run, as the coordinate runs one way along it.
    Span Meeting(const OutlineRun& run, double Point::*coordinate, int direction, double lo,
                 double hi) const {
        auto at = [&](std::size_t node) { return nodes_[node].*coordinate; };
        const std::size_t first = run.first;
        const std::size_t end = run.last + 1;
        if (direction >= 0) {
            return {firstFailing(first, end, [&](std::size_t s) { return at(s + 1) < lo; }),
                    firstFailing(first, end, [&](std::size_t s) { return at(s) <= hi; })};
        }
        return {firstFailing(first, end, [&](std::size_t s) { return at(s + 1) > hi; }),
                firstFailing(first, end, [&](std::size_t s) { return at(s) >= lo; })};
    }

    // The segments of the run, whose box is given, that meet the box; the halving is left out
    // along a coordinate in which the box takes in the whole run.
    Span In(const OutlineRun& run, const Box& runBox, const Box& box) const {
        Span span{run.first, run.last + 1};
        if (box.left > runBox.left || box.right < runBox.right) {
            span = span.Within(Meeting(run, &Point::X, run.across, box.left, box.right));
        }
        if (!span.Empty() && (box.bottom > runBox.bottom || box.top < runBox.top)) {
            span = span.Within(Meeting(run, &Point::Y, run.upward, box.bottom, box.top));
        }
        return span;
    }

    const Nodes& Of() const { return nodes_; }

  private:
    const Nodes& nodes_;
};

// The segments of a span of a run from left to right.
class LeftToRight {
  public:
    LeftToRight(const OutlineRun& run, const Span& span)
        : backwards_(run.across < 0), span_(span) {}
    std::size_t size() const { return span_.to - span_.from; }
    std::size_t operator[](std::size_t k) const {
        return backwards_ ? span_.to - 1 - k : span_.from + k;
    }

  private:
    bool backwards_;
    Span span_;
};

// The contact first in the order of the segments' heights: the pair whose lower segment (by its
// lowest point, then by number) comes first, then its other segment likewise. The search itself
// may meet the contacts in any order; this order names the same one however it does.
template <class Nodes>
class Earliest {
  public:
    explicit Earliest(const Segments<Nodes>& segments) : segments_(segments) {}

    void Consider(std::optional<Contact> contact) {
        if (!contact) {
            return;
        }
        const std::pair<Key, Key> key = keyOf(*contact);
        if (!best_ || key < bestKey_) {
            best_ = contact;
            bestKey_ = key;
        }
    }
    const std::optional<Contact>& Best() const { return best_; }

  private:
    using Key = std::pair<double, std::size_t>;
    std::pair<Key, Key> keyOf(const Contact& contact) const {
        const Key a{segments_.Low(contact.first), contact.first};
        const Key b{segments_.Low(contact.second), contact.second};
        return a < b ? std::pair(a, b) : std::pair(b, a);
    }

    const Segments<Nodes>& segments_;
    std::optional<Contact> best_;
    std::pair<Key, Key> bestKey_;
};

// Every contact between the segments of two runs. Only the segments inside the box the runs
// share can meet: first those of one run, then those of the other inside the box of these. Swept
// from left to right, the segments of the second that overlap one of the first across form a
// window that only moves on.
template <class Nodes>
void contactsBetween(const Segments<Nodes>& segments, const OutlineRun& a, const Box& boxA,
                     const OutlineRun& b, const Box& boxB, Earliest<Nodes>& earliest) {
    const Span inB = segments.In(b, boxB, boxA.Shared(boxB));
    if (inB.Empty()) {
        return;
    }
    const Span inA = segments.In(a, boxA, boxA.Shared(segments.BoxOf(inB.from, inB.to)));
    if (inA.Empty()) {
        return;
    }
    const LeftToRight left(a, inA);
    const LeftToRight right(b, inB);
    std::size_t start = 0;
    for (std::size_t k = 0; k < left.size(); ++k) {
        const std::size_t i = left[k];
        const double iLeft = segments.Left(i);
        const double iRight = segments.Right(i);
        while (start < right.size() && segments.Right(right[start]) < iLeft) {
            ++start;
        }
        for (std::size_t m = start; m < right.size() && segments.Left(right[m]) <= iRight; ++m) {
            const std::size_t j = right[m];
            if (segments.Low(j) <= segments.High(i) && segments.Low(i) <= segments.High(j)) {
                earliest.Consider(contactOf(segments.Of(), i, j));
            }
        }
    }
}

}  // namespace

namespace SectionContacts {

template <class Nodes>
std::optional<Contact> ContactAmong(const Nodes& nodes, const std::vector<OutlineRun>& runs) {
    if (nodes.size() < 3) {
        return std::nullopt;
    }
    const Segments<Nodes> segments(nodes);
    std::vector<Box> boxes;
    boxes.reserve(runs.size());
    for (const OutlineRun& run : runs) {
        boxes.push_back(segments.BoxOf(run.first, run.last + 1));
    }
    Earliest<Nodes> earliest(segments);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (r > 0) {  // where one run turns into the next, the neighbours may double back
            earliest.Consider(contactOf(nodes, runs[r].first - 1, runs[r].first));
        }
        for (std::size_t q = r + 1; q < runs.size(); ++q) {
            if (boxes[r].Meets(boxes[q])) {
                contactsBetween(segments, runs[r], boxes[r], runs[q], boxes[q], earliest);
            }
        }
    }
    return earliest.Best();
}

template std::optional<Contact> ContactAmong(const std::vector<Point>&,
                                             const std::vector<OutlineRun>&);
template std::optional<Contact> ContactAmong(const SpacedSectionNodes&,
                                             const std::vector<OutlineRun>&);

}  // namespace SectionContacts

namespace SectionShape {

std::optional<Contact> FirstContact(const std::vector<Point>& nodes) {
    if (nodes.size() < 3) {
        return std::nullopt;
    }
    return SectionContacts::ContactAmong(nodes, OutlineRunsOf(nodes));
}

}  // namespace SectionShape
