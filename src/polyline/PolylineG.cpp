#include "polyline/PolylineG.h"

#include "platform/Checked.h"
#include "platform/ErrorHandling.h"
#include "platform/Services.h"
#include "polyline/EqualSpacing.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

void beepAndLog(const std::string& line) {
    services().beep();
    services().systemLog(line);
}

}  // namespace

PolylineG::PolylineG() : apNuck(std::make_shared<NodeArray>()) {}

PolylineG::NodeArray& PolylineG::nodes() {
    return checked::deref(apNuck);
}

const PolylineG::NodeArray& PolylineG::nodes() const {
    return checked::deref(apNuck);
}

int64_t PolylineG::nodeCount() const {
    return static_cast<int64_t>(nodes().size());
}

int64_t PolylineG::lastIndex() const {
    return nodeCount() - 1;
}

void PolylineG::CalcMaxMinXY_Point() {
    guarded(at("CalcMaxMinXY_Point"), [&] {
        // The seeds are the program's own, and are not each other's negatives.
        double minX = 1999999999.0;
        double minY = 1999999999.0;
        double maxX = -2147483648.0;
        double maxY = -2147483648.0;
        int64_t minXi = 0, minYi = 0, maxXi = 0, maxYi = 0;
        const NodeArray& v = nodes();
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Point& p = v[i];
            const auto index = static_cast<int64_t>(i);
            if (minX > p.X) {
                minX = p.X;
                minXi = index;
            }
            if (minY > p.Y) {
                minY = p.Y;
                minYi = index;
            }
            if (p.X > maxX) {
                maxX = p.X;
                maxXi = index;
            }
            if (p.Y > maxY) {
                maxY = p.Y;
                maxYi = index;
            }
        }
        maxX_Index = maxXi;
        minX_Index = minXi;
        maxY_Index = maxYi;
        minY_Index = minYi;
    });
}

double PolylineG::CalcOneSegLength(int64_t segmentIndex) const {
    return guarded(at("CalcOneSegLength"), [&] {
        const NodeArray& v = nodes();
        if (segmentIndex < 0 || segmentIndex > lastIndex() - 1) {
            beepAndLog("PolylineG.CalcOneSegLength: given a segment index " +
                       std::to_string(segmentIndex) + " that names no segment");
            return 0.0;
        }
        const auto i = static_cast<std::size_t>(segmentIndex);
        return EqualSpacing::distance(v[i], v[i + 1]);
    });
}

void PolylineG::CalcAllSegLength() {
    guarded(at("CalcAllSegLength"), [&] {
        lenPolyline = 0.0;
        const NodeArray& v = nodes();
        const std::size_t segments = v.empty() ? 0 : v.size() - 1;
        lenSeg.resize(segments);
        for (std::size_t i = 0; i < segments; ++i) {
            lenSeg[i] = EqualSpacing::distance(v[i], v[i + 1]);
            lenPolyline = lenSeg[i] + lenPolyline;
        }
    });
}

void PolylineG::CalcLengthPolyline() {
    guarded(at("CalcLengthPolyline"), [&] {
        if (static_cast<int64_t>(lenSeg.size()) - 1 != lastIndex() - 1) {
            beepAndLog(
                "PolylineG.CalcLengthPolyline: Not appropriate because lenSeg() not up to date.");
            return;
        }
        lenPolyline = 0.0;
        for (double length : lenSeg) {
            lenPolyline += length;
        }
    });
}

void PolylineG::CalcAncillaryData() {
    guarded(at("CalcAncillaryData"), [&] {
        CalcAllSegLength();
        CalcMaxMinXY_Point();
    });
}

void PolylineG::EmptyAll() {
    guarded(at("EmptyAll"), [&] { nodes().clear(); });
}

void PolylineG::NextLengthAway(int64_t startSegment, double startFrac, double jump,
                               int64_t& resultSegment, double& resultFrac) {
    guarded(at("NextLengthAway"), [&] {
        const int64_t lastSegment = lastIndex() - 1;
        if (static_cast<int64_t>(lenSeg.size()) - 1 != lastSegment) {
            beepAndLog(
                "PolylineG.NextLengthAway: Not appropriate because lenSeg() not up to date.");
            return;
        }
        if (!(startFrac >= 0.0 && startFrac <= 1.0)) {
            beepAndLog("PolylineG.NextLengthAway: given inappropiate startFrac value");
            return;
        }
        if (startSegment < 0 || startSegment > lastSegment) {
            beepAndLog("PolylineG.NextLengthAway: given inappropiate startNuckValue");
            return;
        }
        const auto segmentLength = [&](int64_t k) { return lenSeg[static_cast<std::size_t>(k)]; };
        if (jump < segmentLength(startSegment) * 0.001 / 2.0) {
            beepAndLog("PolylineG.NextLengthAway: given inappropriate jump value. It is too small");
            return;
        }

        int64_t k = startSegment;
        double e = segmentLength(k);
        double t = startFrac * e + jump;
        double u = t - e;
        while (u > 0.0) {
            if (k == lastSegment) {
                resultSegment = lastSegment + 1;
                resultFrac = 0.0;
                return;
            }
            ++k;
            t = u;
            e = segmentLength(k);
            u = t - e;
        }
        // A zero-length start segment with a zero jump would divide 0 by 0: its end node is
        // the same position, so answer that node.
        if (e <= 0.0 || (e - t) / e < 0.0001) {
            resultSegment = k + 1;
            resultFrac = 0.0;
        } else {
            resultSegment = k;
            resultFrac = t / e;
        }
    });
}
