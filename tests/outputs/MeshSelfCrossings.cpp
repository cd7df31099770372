#include "outputs/MeshSelfCrossings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "outputs/ExactSign.h"

namespace MeshSelfCrossings {

namespace {

using ExactSign::Orient2D;
using ExactSign::Orient3D;

using Corners = std::array<int64_t, 3>;

struct Box {
    Point3D low;
    Point3D high;
};

Corners cornersOf(const Face3& f) {
    return {f.idx0, f.idx1, f.idx2};
}

const Point3D& at(const std::vector<Point3D>& vertices, int64_t index) {
    return vertices[static_cast<std::size_t>(index)];
}

// No two of the signs strictly opposite.
bool oneWay(int s1, int s2, int s3) {
    const bool positive = s1 > 0 || s2 > 0 || s3 > 0;
    const bool negative = s1 < 0 || s2 < 0 || s3 < 0;
    return !(positive && negative);
}

// The plane of a triangle seen along the axis its normal is largest on maps one to one onto the
// other two coordinates, keeping which side of a line a point lies on (up to one sign for the
// whole plane).
enum class Along { X, Y, Z };

Along viewOf(const Point3D& a, const Point3D& b, const Point3D& c) {
    const Point3D n = b.Subtract(a).Cross(c.Subtract(a));
    const double x = std::fabs(n.X), y = std::fabs(n.Y), z = std::fabs(n.Z);
    if (x >= y && x >= z) {
        return Along::X;
    }
    return y >= z ? Along::Y : Along::Z;
}

Point seen(const Point3D& p, Along view) {
    switch (view) {
        case Along::X:
            return {p.Y, p.Z};
        case Along::Y:
            return {p.Z, p.X};
        case Along::Z:
            break;
    }
    return {p.X, p.Y};
}

// r, on the line through p and q, lies between them.
bool between(const Point& p, const Point& q, const Point& r) {
    return std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) && std::min(p.Y, q.Y) <= r.Y &&
           r.Y <= std::max(p.Y, q.Y);
}

bool segmentsMeet(const Point& p, const Point& q, const Point& r, const Point& s) {
    const int o1 = Orient2D(p, q, r), o2 = Orient2D(p, q, s);
    const int o3 = Orient2D(r, s, p), o4 = Orient2D(r, s, q);
    if (o1 * o2 < 0 && o3 * o4 < 0) {
        return true;
    }
    return (o1 == 0 && between(p, q, r)) || (o2 == 0 && between(p, q, s)) ||
           (o3 == 0 && between(r, s, p)) || (o4 == 0 && between(r, s, q));
}

bool inTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    return oneWay(Orient2D(a, b, p), Orient2D(b, c, p), Orient2D(c, a, p));
}

// Segment and triangle in one plane.
bool segmentMeetsTriangleInPlane(const Point& p, const Point& q, const Point& a, const Point& b,
                                 const Point& c) {
    return inTriangle(p, a, b, c) || inTriangle(q, a, b, c) || segmentsMeet(p, q, a, b) ||
           segmentsMeet(p, q, b, c) || segmentsMeet(p, q, c, a);
}

// Whether the closed segment pq and the closed triangle abc have a point in common.
bool segmentMeetsTriangle(const Point3D& p, const Point3D& q, const Point3D& a, const Point3D& b,
                          const Point3D& c) {
    const int sp = Orient3D(a, b, c, p);
    const int sq = Orient3D(a, b, c, q);
    if (sp * sq > 0) {
        return false;
    }
    if (sp == 0 && sq == 0) {
        const Along view = viewOf(a, b, c);
        return segmentMeetsTriangleInPlane(seen(p, view), seen(q, view), seen(a, view),
                                           seen(b, view), seen(c, view));
    }
    // The segment reaches the plane at one point: inside when the line through it passes every
    // edge on the same side.
    return oneWay(Orient3D(p, q, a, b), Orient3D(p, q, b, c), Orient3D(p, q, c, a));
}

bool trianglesMeet(const std::array<Point3D, 3>& t, const std::array<Point3D, 3>& u) {
    for (int k = 0; k < 3; ++k) {
        if (segmentMeetsTriangle(t[k], t[(k + 1) % 3], u[0], u[1], u[2]) ||
            segmentMeetsTriangle(u[k], u[(k + 1) % 3], t[0], t[1], t[2])) {
            return true;
        }
    }
    return false;
}

// From the corner v the edge towards a runs into the triangle v, c, d: a lies in its plane,
// inside the angle at v.
bool edgeRunsInto(const Point3D& v, const Point3D& a, const Point3D& c, const Point3D& d) {
    if (Orient3D(v, c, d, a) != 0) {
        return false;
    }
    const Along view = viewOf(v, c, d);
    const Point pv = seen(v, view), pa = seen(a, view), pc = seen(c, view), pd = seen(d, view);
    const int turn = Orient2D(pv, pc, pd);
    return Orient2D(pv, pc, pa) * turn >= 0 && Orient2D(pv, pa, pd) * turn >= 0;
}

// The faces share the corner v only: they meet elsewhere when the far edge of one meets the
// other, or an edge from v runs into the other (what they share beyond v starts along the line
// where their planes meet, or in their common plane, and ends on an edge of one of them).
bool meetBeyondCorner(const Point3D& v, const Point3D& a, const Point3D& b, const Point3D& c,
                      const Point3D& d) {
    return segmentMeetsTriangle(a, b, v, c, d) || segmentMeetsTriangle(c, d, v, a, b) ||
           edgeRunsInto(v, a, c, d) || edgeRunsInto(v, b, c, d) || edgeRunsInto(v, c, a, b) ||
           edgeRunsInto(v, d, a, b);
}

// The faces share the edge vw: they meet beyond it only folded flat onto each other, a and b in
// one plane with v and w and on the same side of the edge.
bool foldedOntoEachOther(const Point3D& v, const Point3D& w, const Point3D& a, const Point3D& b) {
    if (Orient3D(v, w, a, b) != 0) {
        return false;
    }
    const Along view = viewOf(v, w, a);
    const Point pv = seen(v, view), pw = seen(w, view);
    return Orient2D(pv, pw, seen(a, view)) * Orient2D(pv, pw, seen(b, view)) > 0;
}

// The corners of f turned so that those it shares with g come first, in g's corners likewise and
// in the same order; the count shared.
int shareFirst(Corners& f, Corners& g) {
    Corners sharedF{}, restF{};
    int shared = 0, rest = 0;
    for (int64_t corner : f) {
        if (std::find(g.begin(), g.end(), corner) != g.end()) {
            sharedF[static_cast<std::size_t>(shared++)] = corner;
        } else {
            restF[static_cast<std::size_t>(rest++)] = corner;
        }
    }
    Corners orderedG{};
    int next = 0;
    for (int k = 0; k < shared; ++k) {
        orderedG[static_cast<std::size_t>(next++)] = sharedF[static_cast<std::size_t>(k)];
    }
    for (int64_t corner : g) {
        if (std::find(f.begin(), f.end(), corner) == f.end()) {
            orderedG[static_cast<std::size_t>(next++)] = corner;
        }
    }
    for (int k = 0; k < rest; ++k) {
        sharedF[static_cast<std::size_t>(shared + k)] = restF[static_cast<std::size_t>(k)];
    }
    f = sharedF;
    g = orderedG;
    return shared;
}

bool onALine(const Point3D& a, const Point3D& b, const Point3D& c) {
    for (Along view : {Along::X, Along::Y, Along::Z}) {
        if (Orient2D(seen(a, view), seen(b, view), seen(c, view)) != 0) {
            return false;
        }
    }
    return true;
}

Box boxOf(const std::vector<Point3D>& vertices, const Face3& f) {
    const Point3D& a = at(vertices, f.idx0);
    const Point3D& b = at(vertices, f.idx1);
    const Point3D& c = at(vertices, f.idx2);
    return {{std::min({a.X, b.X, c.X}), std::min({a.Y, b.Y, c.Y}), std::min({a.Z, b.Z, c.Z})},
            {std::max({a.X, b.X, c.X}), std::max({a.Y, b.Y, c.Y}), std::max({a.Z, b.Z, c.Z})}};
}

bool overlapAcross(const Box& p, const Box& q) {
    return p.low.X <= q.high.X && q.low.X <= p.high.X && p.low.Z <= q.high.Z && q.low.Z <= p.high.Z;
}

std::string text(const Point3D& p) {
    return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ", " + std::to_string(p.Z) +
           ")";
}

}  // namespace

bool Cross(const std::vector<Point3D>& vertices, const Face3& f, const Face3& g) {
    Corners cf = cornersOf(f);
    Corners cg = cornersOf(g);
    const int shared = shareFirst(cf, cg);
    std::array<Point3D, 3> t{}, u{};
    for (std::size_t k = 0; k < 3; ++k) {
        t[k] = at(vertices, cf[k]);
        u[k] = at(vertices, cg[k]);
    }
    switch (shared) {
        case 0:
            return trianglesMeet(t, u);
        case 1:
            return meetBeyondCorner(t[0], t[1], t[2], u[1], u[2]);
        case 2:
            return foldedOntoEachOther(t[0], t[1], t[2], u[2]);
        default:
            return true;  // the same face twice
    }
}

std::vector<FacePair> Pairs(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces) {
    std::vector<Box> boxes;
    boxes.reserve(faces.size());
    for (const Face3& f : faces) {
        boxes.push_back(boxOf(vertices, f));
    }
    std::vector<std::size_t> order(faces.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t p, std::size_t q) { return boxes[p].low.Y < boxes[q].low.Y; });
    std::vector<FacePair> pairs;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Box& box = boxes[order[i]];
        for (std::size_t k = i + 1; k < order.size() && boxes[order[k]].low.Y <= box.high.Y; ++k) {
            if (overlapAcross(box, boxes[order[k]]) &&
                Cross(vertices, faces[order[i]], faces[order[k]])) {
                pairs.push_back({std::min(order[i], order[k]), std::max(order[i], order[k])});
            }
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const FacePair& p, const FacePair& q) {
        return p.first != q.first ? p.first < q.first : p.second < q.second;
    });
    return pairs;
}

std::optional<std::string> Problem(const std::vector<Point3D>& vertices,
                                   const std::vector<Face3>& faces) {
    for (std::size_t f = 0; f < faces.size(); ++f) {
        if (onALine(at(vertices, faces[f].idx0), at(vertices, faces[f].idx1),
                    at(vertices, faces[f].idx2))) {
            return "face " + std::to_string(f) + " lies on a line at " +
                   text(at(vertices, faces[f].idx0));
        }
    }
    const std::vector<FacePair> pairs = Pairs(vertices, faces);
    if (pairs.empty()) {
        return std::nullopt;
    }
    const Face3& first = faces[pairs.front().first];
    return std::to_string(pairs.size()) + " pairs of faces cross, the first faces " +
           std::to_string(pairs.front().first) + " and " + std::to_string(pairs.front().second) +
           " near " + text(at(vertices, first.idx0));
}

}  // namespace MeshSelfCrossings
