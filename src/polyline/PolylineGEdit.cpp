#include <algorithm>
#include <cmath>

#include "geometry/Numbers.h"
#include "geometry/PointsAndLines.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "polyline/ChainEditing.h"
#include "polyline/EqualSpacing.h"
#include "polyline/PolylineG.h"

// Building, joining, thinning, reversing, mirroring and cloning.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

constexpr double kJoinTolerance = 0.0001;

}  // namespace

void PolylineG::AddOnePoint(const Point& p) {
    guarded(at("AddOnePoint"), [&] {
        NodeArray& v = nodes();
        if (!ChainEditing::isLastNode(v, p)) {
            v.push_back(p);
        }
    });
}

void PolylineG::AddPoints(std::vector<Point>& points) {
    guarded(at("AddPoints"), [&] { ChainEditing::appendNewPoints(nodes(), points); });
}

void PolylineG::AddPoints(std::initializer_list<Point> points) {
    std::vector<Point> arguments(points);
    AddPoints(arguments);
}

void PolylineG::DuplicateRemove(std::vector<Point>& points) {
    guarded(at("DuplicateRemove"), [&] { ChainEditing::removeRepeatedNeighbours(points); });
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
        const std::vector<int64_t> keep = ChainEditing::thinnedIndices(nodeCount(), newLastIndex);
        if (keep.empty()) {
            return;
        }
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
