#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "section/SkinOutlineParts.h"

// Trimming the raw offset: cut it where it crosses itself or the centre line, keep the parts
// that lie far enough inside the whole section, and join the kept parts that meet at a crossing.

namespace SkinOutline {

namespace {

constexpr int kNone = -1;
// A part counts as far enough inside when it lies no more than this fraction of the thickness
// nearer to the outline: rounding only, since a part that belongs to a trimmed loop lies nearer
// by far more.
constexpr double kDistanceTolerance = 1e-7;

// A place where the raw curve is cut: on segment `segment` at `along` (0 at its first vertex, 1
// at its second). Each crossing of the curve with itself gives two cuts, each other's partner;
// a crossing of the centre line gives one, without partner.
struct Cut {
    std::size_t segment;
    double along;
    Point at;
    int partner = kNone;
};

struct Piece {
    std::vector<Point> points;
    int startCut = kNone;  // kNone: the piece starts the raw curve
    int endCut = kNone;    // kNone: the piece ends the raw curve
    bool kept = false;
    bool used = false;
};

struct Box {
    double minX, minY, maxX, maxY;
};

Box boxOf(Point a, Point b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// Segments i and j (i before j, not neighbours) meet at one point: cut both there. Each segment
// owns its first vertex and not its second (the last segment owns both), so a crossing through
// a vertex is found once.
void addCrossing(const std::vector<Point>& raw, std::size_t i, std::size_t j,
                 std::vector<Cut>& cuts) {
    const Point p = raw[i];
    const Point d0 = Sub(raw[i + 1], p);
    const Point q = raw[j];
    const Point d1 = Sub(raw[j + 1], q);
    const double den = Cross(d0, d1);
    if (den == 0.0) {
        return;  // parallel segments meet nowhere or along a stretch; neither is a crossing
    }
    const Point w = Sub(q, p);
    const double s = Cross(w, d1) / den;
    const double u = Cross(w, d0) / den;
    const bool jEndsTheCurve = j + 2 == raw.size();
    if (s < 0.0 || s >= 1.0 || u < 0.0 || (jEndsTheCurve ? u > 1.0 : u >= 1.0)) {
        return;
    }
    const Point at = Add(p, Scale(d0, s));
    const int first = static_cast<int>(cuts.size());
    cuts.push_back({i, s, at, first + 1});
    cuts.push_back({j, u, at, first});
}

// Every crossing of the raw curve with itself, pairs of segments sought along a sweep in Y.
void addSelfCrossings(const std::vector<Point>& raw, std::vector<Cut>& cuts) {
    const std::size_t count = raw.size() - 1;
    std::vector<Box> boxes(count);
    for (std::size_t i = 0; i < count; ++i) {
        boxes[i] = boxOf(raw[i], raw[i + 1]);
    }
    std::vector<std::size_t> byLow(count);
    std::iota(byLow.begin(), byLow.end(), 0);
    std::sort(byLow.begin(), byLow.end(),
              [&](std::size_t a, std::size_t b) { return boxes[a].minY < boxes[b].minY; });
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t a = byLow[k];
        for (std::size_t m = k + 1; m < count && boxes[byLow[m]].minY <= boxes[a].maxY; ++m) {
            const std::size_t b = byLow[m];
            if (boxes[b].minX > boxes[a].maxX || boxes[b].maxX < boxes[a].minX) {
                continue;
            }
            const std::size_t i = std::min(a, b);
            const std::size_t j = std::max(a, b);
            if (j > i + 1) {
                addCrossing(raw, i, j, cuts);
            }
        }
    }
}

// Every passage of the raw curve from one side of the centre line to the other; a vertex on the
// line counts as the right side.
void addCentreCrossings(const std::vector<Point>& raw, std::vector<Cut>& cuts) {
    for (std::size_t i = 0; i + 1 < raw.size(); ++i) {
        const Point p = raw[i];
        const Point q = raw[i + 1];
        if ((p.X < 0.0) == (q.X < 0.0)) {
            continue;
        }
        const double s = p.X / (p.X - q.X);
        cuts.push_back({i, s, {0.0, p.Y + s * (q.Y - p.Y)}});
    }
}

// A point well inside the piece: the middle of its longest stretch.
Point probe(const std::vector<Point>& points) {
    std::size_t longest = 0;
    double length = -1.0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double l = Length(Sub(points[i + 1], points[i]));
        if (l > length) {
            length = l;
            longest = i;
        }
    }
    if (points.size() < 2) {
        return points.front();
    }
    return Scale(Add(points[longest], points[longest + 1]), 0.5);
}

// The raw curve cut into pieces at the cuts, in the curve's order; startOf[c] is the piece that
// cut c starts.
std::vector<Piece> cutIntoPieces(const std::vector<Point>& raw, const std::vector<Cut>& cuts,
                                 std::vector<int>& startOf) {
    std::vector<int> order(cuts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const Cut& x = cuts[static_cast<std::size_t>(a)];
        const Cut& y = cuts[static_cast<std::size_t>(b)];
        return x.segment != y.segment ? x.segment < y.segment : x.along < y.along;
    });
    startOf.assign(cuts.size(), kNone);
    std::vector<Piece> pieces(1);
    pieces.back().points.push_back(raw.front());
    std::size_t next = 0;
    for (std::size_t i = 0; i + 1 < raw.size(); ++i) {
        for (; next < order.size() && cuts[static_cast<std::size_t>(order[next])].segment == i;
             ++next) {
            const int c = order[next];
            const Point at = cuts[static_cast<std::size_t>(c)].at;
            pieces.back().points.push_back(at);
            pieces.back().endCut = c;
            startOf[static_cast<std::size_t>(c)] = static_cast<int>(pieces.size());
            pieces.push_back({{at}, c});
        }
        pieces.back().points.push_back(raw[i + 1]);
    }
    return pieces;
}

double squaredDistanceToSegment(Point p, Point a, Point b) {
    const Point d = Sub(b, a);
    const double lengthSquared = Dot(d, d);
    double s = lengthSquared > 0.0 ? Dot(Sub(p, a), d) / lengthSquared : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    const Point e = Sub(p, Add(a, Scale(d, s)));
    return Dot(e, e);
}

// The distance of a point from the whole section: the right half and its mirror image.
double distanceToSection(Point p, const std::vector<Point>& halfSection) {
    double least = std::numeric_limits<double>::infinity();
    const Point mirrored = Mirror(p);
    for (std::size_t i = 0; i + 1 < halfSection.size(); ++i) {
        const Point a = halfSection[i];
        const Point b = halfSection[i + 1];
        least = std::min(
            {least, squaredDistanceToSegment(p, a, b), squaredDistanceToSegment(mirrored, a, b)});
    }
    return std::sqrt(least);
}

void keepThoseFarEnoughInside(std::vector<Piece>& pieces, const std::vector<Point>& half,
                              double t) {
    const double least = t * (1.0 - kDistanceTolerance);
    for (Piece& piece : pieces) {
        const Point p = probe(piece.points);
        piece.kept = p.X >= 0.0 && distanceToSection(p, half) >= least;
    }
}

bool onCentreLine(const std::vector<Cut>& cuts, int cut) {
    return cut != kNone && cuts[static_cast<std::size_t>(cut)].partner == kNone;
}

// The chain that starts with the piece: at a crossing it goes on along the other branch, or,
// where that part was trimmed, along the same one.
std::vector<Point> follow(std::vector<Piece>& pieces, std::size_t first,
                          const std::vector<Cut>& cuts, const std::vector<int>& startOf) {
    std::vector<Point> chain;
    int current = static_cast<int>(first);
    while (current != kNone) {
        Piece& piece = pieces[static_cast<std::size_t>(current)];
        piece.used = true;
        const auto from = chain.empty() ? piece.points.begin() : piece.points.begin() + 1;
        chain.insert(chain.end(), from, piece.points.end());
        const int end = piece.endCut;
        current = kNone;
        if (end == kNone || onCentreLine(cuts, end)) {
            break;
        }
        const int partner = cuts[static_cast<std::size_t>(end)].partner;
        for (const int candidate :
             {startOf[static_cast<std::size_t>(partner)], startOf[static_cast<std::size_t>(end)]}) {
            const Piece& next = pieces[static_cast<std::size_t>(candidate)];
            if (next.kept && !next.used) {
                current = candidate;
                break;
            }
        }
    }
    return chain;
}

}  // namespace

std::vector<std::vector<Point>> ValidChains(const std::vector<Point>& raw,
                                            const std::vector<Point>& halfSection,
                                            double thickness) {
    std::vector<std::vector<Point>> chains;
    if (raw.size() < 2) {
        return chains;
    }
    std::vector<Cut> cuts;
    addSelfCrossings(raw, cuts);
    addCentreCrossings(raw, cuts);
    std::vector<int> startOf;
    std::vector<Piece> pieces = cutIntoPieces(raw, cuts, startOf);
    keepThoseFarEnoughInside(pieces, halfSection, thickness);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const bool startsChain = piece.startCut == kNone || onCentreLine(cuts, piece.startCut);
        if (piece.kept && !piece.used && startsChain) {
            chains.push_back(follow(pieces, i, cuts, startOf));
        }
    }
    return chains;
}

}  // namespace SkinOutline
