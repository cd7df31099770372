// Where faces of a mesh cross: each pair shrunk a hair toward its centroids, then tested for a
// plane that separates them.
#include <algorithm>
#include <array>

#include "export/mesh/MeshCAD.h"
#include "platform/core/Checked.h"

namespace {

// Faces that share a corner or an edge touch there. Shrunk by a millionth of their size toward
// their centroids they touch nowhere unless they pass through or fold onto each other. A millionth
// of a face, at most a few hundred-thousandths of a millimetre on a hull, is far below the
// hundredth the rings are rounded to, and far above what the arithmetic rounds away (the corners
// are taken relative to one of them, a few tens of millimetres away).
constexpr double kShrink = 1e-6;

using Corners = std::array<Point3D, 3>;

struct Box {
    Point3D low;
    Point3D high;
};

Point3D plus(const Point3D& p, const Point3D& q) {
    return {p.X + q.X, p.Y + q.Y, p.Z + q.Z};
}

Point3D times(double k, const Point3D& p) {
    return {k * p.X, k * p.Y, k * p.Z};
}

// The face's corners relative to the origin, shrunk toward their centroid.
Corners shrunk(const std::vector<Point3D>& vertices, const Face3& f, const Point3D& origin) {
    Corners c{checked::at(vertices, f.idx0).Subtract(origin),
              checked::at(vertices, f.idx1).Subtract(origin),
              checked::at(vertices, f.idx2).Subtract(origin)};
    const Point3D centroid = times(1.0 / 3.0, plus(plus(c[0], c[1]), c[2]));
    for (Point3D& p : c) {
        p = plus(centroid, times(1.0 - kShrink, p.Subtract(centroid)));
    }
    return c;
}

bool apartAlong(const Corners& t, const Corners& u, const Point3D& axis) {
    const auto [tLow, tHigh] = std::minmax({t[0].Dot(axis), t[1].Dot(axis), t[2].Dot(axis)});
    const auto [uLow, uHigh] = std::minmax({u[0].Dot(axis), u[1].Dot(axis), u[2].Dot(axis)});
    return tHigh < uLow || uHigh < tLow;
}

// Two triangles are apart exactly when one of these directions separates them: either normal, an
// edge of one crossed with an edge of the other, or (for triangles in one plane) a normal crossed
// with an edge.
bool separated(const Corners& t, const Corners& u) {
    const std::array<Point3D, 3> te{t[1].Subtract(t[0]), t[2].Subtract(t[1]), t[0].Subtract(t[2])};
    const std::array<Point3D, 3> ue{u[1].Subtract(u[0]), u[2].Subtract(u[1]), u[0].Subtract(u[2])};
    const Point3D tn = te[0].Cross(te[1]);
    const Point3D un = ue[0].Cross(ue[1]);
    if (apartAlong(t, u, tn) || apartAlong(t, u, un)) {
        return true;
    }
    for (const Point3D& a : te) {
        for (const Point3D& b : ue) {
            if (apartAlong(t, u, a.Cross(b))) {
                return true;
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (apartAlong(t, u, tn.Cross(te[k])) || apartAlong(t, u, un.Cross(ue[k]))) {
            return true;
        }
    }
    return false;
}

// The box of the face shrunk toward its centroid: faces that only touch, a face of one strip and
// one of the next meeting on the ring between them, have boxes apart.
Box shrunkBoxOf(const std::vector<Point3D>& vertices, const Face3& f) {
    const Corners c = shrunk(vertices, f, Point3D{});
    return {{std::min({c[0].X, c[1].X, c[2].X}), std::min({c[0].Y, c[1].Y, c[2].Y}),
             std::min({c[0].Z, c[1].Z, c[2].Z})},
            {std::max({c[0].X, c[1].X, c[2].X}), std::max({c[0].Y, c[1].Y, c[2].Y}),
             std::max({c[0].Z, c[1].Z, c[2].Z})}};
}

bool boxesMeet(const Box& p, const Box& q) {
    return p.low.X <= q.high.X && q.low.X <= p.high.X && p.low.Y <= q.high.Y &&
           q.low.Y <= p.high.Y && p.low.Z <= q.high.Z && q.low.Z <= p.high.Z;
}

struct BoxedFace {
    Box box;
    std::size_t face;
};

// Visits every pair of the faces begin … end - 1 that cross (the smaller face first), until the
// visit returns false. Only faces whose shrunk boxes meet are compared, found by a sweep along Y.
template <class Visit>
void visitCrossings(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                    std::size_t begin, std::size_t end, Visit visit) {
    std::vector<BoxedFace> boxed;
    boxed.reserve(end - begin);
    for (std::size_t f = begin; f < end; ++f) {
        boxed.push_back({shrunkBoxOf(vertices, faces[f]), f});
    }
    std::stable_sort(boxed.begin(), boxed.end(), [](const BoxedFace& p, const BoxedFace& q) {
        return p.box.low.Y < q.box.low.Y;
    });
    for (std::size_t i = 0; i < boxed.size(); ++i) {
        const Box& box = boxed[i].box;
        for (std::size_t k = i + 1; k < boxed.size() && boxed[k].box.low.Y <= box.high.Y; ++k) {
            if (boxesMeet(box, boxed[k].box) &&
                MeshCAD::FacesCross(vertices, faces[boxed[i].face], faces[boxed[k].face]) &&
                !visit(MeshCAD::FacePair{
                    static_cast<int64_t>(std::min(boxed[i].face, boxed[k].face)),
                    static_cast<int64_t>(std::max(boxed[i].face, boxed[k].face))})) {
                return;
            }
        }
    }
}

}  // namespace

namespace MeshCAD {

bool FacesCross(const std::vector<Point3D>& vertices, const Face3& f, const Face3& g) {
    const Point3D& origin = checked::at(vertices, f.idx0);
    return !separated(shrunk(vertices, f, origin), shrunk(vertices, g, origin));
}

bool FacesInRangeCross(const std::vector<Point3D>& vertices, const std::vector<Face3>& faces,
                       int64_t begin, int64_t end) {
    bool crossing = false;
    visitCrossings(vertices, faces, static_cast<std::size_t>(begin), static_cast<std::size_t>(end),
                   [&](const FacePair&) {
                       crossing = true;
                       return false;  // one is enough
                   });
    return crossing;
}

std::optional<FacePair> FirstCrossing(const std::vector<Point3D>& vertices,
                                      const std::vector<Face3>& faces) {
    std::optional<FacePair> first;
    visitCrossings(vertices, faces, 0, faces.size(), [&](const FacePair& pair) {
        if (!first || pair.first < first->first ||
            (pair.first == first->first && pair.second < first->second)) {
            first = pair;
        }
        return true;
    });
    return first;
}

}  // namespace MeshCAD
