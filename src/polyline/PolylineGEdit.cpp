#include <algorithm>
#include <cmath>

#include "geometry/MathRtrnBool.h"
#include "geometry/MathRtrnPt.h"
#include "platform/UlpEquality.h"
#include "platform/Checked.h"
#include "platform/ErrorHandling.h"
#include "platform/Rounding.h"
#include "polyline/EqualSpacing.h"
#include "polyline/PolylineG.h"

// Building, joining, thinning, reversing, mirroring and cloning.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

constexpr double kJoinTolerance = 0.0001;

bool repeatsWithinUlps(const Point& a, const Point& b) {
    return equalWithinUlps(a.X, b.X, 10) && equalWithinUlps(a.Y, b.Y, 10);
}

}  // namespace

void PolylineG::AddOnePoint(const Point& p) {
    guarded(at("AddOnePoint"), [&] {
        NodeArray& v = nodes();
        if (!v.empty() && v.back().X == p.X && v.back().Y == p.Y) {
            return;
        }
        v.push_back(p);
    });
}

void PolylineG::AddPoints(std::vector<Point>& points) {
    guarded(at("AddPoints"), [&] {
        NodeArray& v = nodes();
        if (!v.empty()) {
            const Point last = v.back();
            std::size_t leading = 0;
            while (leading < points.size() && repeatsWithinUlps(points[leading], last)) {
                ++leading;
            }
            points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(leading));
        }
        DuplicateRemove(points);
        v.insert(v.end(), points.begin(), points.end());
    });
}

void PolylineG::AddPoints(std::initializer_list<Point> points) {
    std::vector<Point> arguments(points);
    AddPoints(arguments);
}

void PolylineG::DuplicateRemove(std::vector<Point>& points) {
    guarded(at("DuplicateRemove"), [&] {
        // Each entry is compared with its predecessor as the array stood at the call; a run of
        // repeats keeps its first entry.
        if (points.size() < 2) {
            return;
        }
        std::size_t kept = 1;
        Point before = points[0];
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point entry = points[i];
            if (!repeatsWithinUlps(entry, before)) {
                points[kept++] = entry;
            }
            before = entry;
        }
        points.resize(kept);
    });
}

void PolylineG::AddPolyline(PolylineG& other, bool checkEveryNode) {
    guarded(at("AddPolyline"), [&] {
        const NodeArray& theirs = other.nodes();
        if (theirs.empty()) {
            return;
        }
        if (nodes().empty()) {
            apNuck = other.apNuck;  // both polylines now hold one node array
            return;
        }
        NodeArray& mine = nodes();
        // The other's count is read once: a polyline joined onto itself (or onto one that
        // shares its array) appends its nodes as they stood before the call.
        const std::size_t count = theirs.size();
        mine.reserve(mine.size() + count);
        for (std::size_t i = 0; i < count; ++i) {
            const Point node = theirs[i];
            const bool tested = checkEveryNode || i == 0;
            if (!tested || !MathRtrnBool::ArePointsEqual(mine.back(), node, kJoinTolerance)) {
                mine.push_back(node);
            }
        }
    });
}

void PolylineG::AddPolylineSmart(PolylineG& other, bool checkEveryNode) {
    guarded(at("AddPolylineSmart"), [&] {
        NodeArray& theirs = other.nodes();
        if (theirs.empty()) {
            return;
        }
        if (nodes().empty()) {
            apNuck = other.apNuck;
            return;
        }
        if (theirs.size() == 1) {
            nodes().push_back(theirs.front());
            return;
        }
        const Point last = nodes().back();
        const double dLast = EqualSpacing::distance(last, theirs.back());
        const double dFirst = EqualSpacing::distance(last, theirs.front());
        if (dFirst > dLast) {
            other.ReverseInPlace();
        }
        AddPolyline(other, checkEveryNode);
    });
}

void PolylineG::ReduceNodeNum(int64_t newLastIndex) {
    guarded(at("ReduceNodeNum"), [&] {
        NodeArray& v = nodes();
        const int64_t m = newLastIndex;
        const int64_t n = lastIndex();
        const int64_t c = n + 1;
        if (c < 8 || m > c - 5) {
            return;
        }
        const double step = static_cast<double>(c - 6) / static_cast<double>(m - 6);

        // Positions 0..m, each the old index of a kept node; -1 while unset. A new last index
        // below 2 leaves the list too short for the first three and fails here, before any node
        // is written.
        std::vector<int64_t> keep(static_cast<std::size_t>(std::max<int64_t>(m + 1, 0)), -1);
        checked::at(keep, 0) = 0;
        checked::at(keep, 1) = 1;
        checked::at(keep, 2) = 2;
        checked::at(keep, m - 2) = n - 2;
        checked::at(keep, m - 1) = n - 1;
        checked::at(keep, m) = n;

        double t = 2.0;
        for (int64_t j = 1; j <= m - 6; ++j) {
            t += step;
            const int64_t r = roundToInt64(t);
            if (r < n - 2) {
                keep[static_cast<std::size_t>(j + 2)] = r;
            }
        }

        int64_t k = 4;
        for (auto hole = std::find(keep.begin(), keep.end(), -1); hole != keep.end();
             hole = std::find(keep.begin(), keep.end(), -1)) {
            while (std::find(keep.begin(), keep.end(), k) != keep.end() && k < n - 2) {
                ++k;
            }
            *hole = k;
        }
        std::sort(keep.begin(), keep.end());

        std::vector<Point> chosen;
        chosen.reserve(keep.size());
        for (int64_t oldIndex : keep) {
            chosen.push_back(checked::at(v, oldIndex));
        }
        v.assign(chosen.begin(), chosen.end());  // the same array object, now m + 1 nodes
    });
}

void PolylineG::ReverseInPlace() {
    guarded(at("ReverseInPlace"), [&] {
        NodeArray& v = nodes();
        std::reverse(v.begin(), v.end());
    });
}

PolylineG PolylineG::MirrorVertX(double mirrorX, bool reverseOrder) const {
    return guarded(at("MirrorVertX"), [&] {
        const NodeArray& v = nodes();
        PolylineG mirror;
        NodeArray& out = *mirror.apNuck;
        out.reserve(v.size());
        if (reverseOrder) {
            for (auto it = v.rbegin(); it != v.rend(); ++it) {
                out.push_back(MathRtrnPt::MirrorVerticalX(*it, mirrorX));
            }
        } else {
            for (const Point& p : v) {
                out.push_back(MathRtrnPt::MirrorVerticalX(p, mirrorX));
            }
        }
        return mirror;
    });
}

PolylineG PolylineG::ReverseToAnother() const {
    return guarded(at("ReverseToAnother"), [&] {
        const NodeArray& v = nodes();
        PolylineG reversed;
        reversed.apNuck->assign(v.rbegin(), v.rend());
        return reversed;
    });
}

void PolylineG::ClonePolyline(const PolylineG& source) {
    guarded(at("ClonePolyline"), [&] {
        // Copy the source's nodes before the receiver's array is touched: the source may hold
        // that very array (the receiver itself, or a polyline sharing it), and its nodes must
        // survive the copy.
        NodeArray copied = source.nodes();
        nodes() = std::move(copied);  // the receiver keeps its own array object
        lenSeg = source.lenSeg;
        lenPolyline = source.lenPolyline;
        maxX_Index = source.maxX_Index;
        minX_Index = source.minX_Index;
        maxY_Index = source.maxY_Index;
        minY_Index = source.minY_Index;
    });
}

void PolylineG::RemoveIdenticalAdjacentPoints() {
    guarded(at("RemoveIdenticalAdjacentPoints"), [&] {
        const NodeArray& v = nodes();
        if (v.size() < 2) {
            return;
        }
        auto kept = std::make_shared<NodeArray>();
        kept->reserve(v.size());
        kept->push_back(v.front());
        for (std::size_t i = 1; i < v.size(); ++i) {
            if (!MathRtrnBool::ArePointsEqual(v[i], kept->back(), kJoinTolerance)) {
                kept->push_back(v[i]);
            }
        }
        apNuck = std::move(kept);  // a new array: holders of the old one keep all old nodes
    });
}

void PolylineG::DuplicateRemove() {
    guarded(at("DuplicateRemove"), [&] {
        NodeArray& v = nodes();
        if (v.size() < 2) {
            return;
        }
        // Walking down from the last node compares neighbours of the array as it stood at the
        // call; compacting upward in one pass gives the same survivors without repeated erases.
        const auto repeats = [](const Point& node, const Point& before) {
            const double toleranceX = std::max(std::abs(node.X * 0.00001), 0.00001);
            const double toleranceY = std::max(std::abs(node.Y * 0.00001), 0.00001);
            return std::abs(node.X - before.X) < toleranceX &&
                   std::abs(node.Y - before.Y) < toleranceY;
        };
        std::size_t kept = 1;
        Point before = v[0];
        for (std::size_t i = 1; i < v.size(); ++i) {
            const Point node = v[i];
            if (!repeats(node, before)) {
                v[kept++] = node;
            }
            before = node;
        }
        v.resize(kept);
    });
}
