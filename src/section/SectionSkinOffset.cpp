#include <algorithm>

#include "geometry/MathByRef.h"
#include "geometry/MathRtrnPt.h"
#include "hull/HyTables.h"
#include "hull/XSMStationValues.h"
#include "platform/ErrorHandling.h"
#include "platform/Services.h"
#include "section/SectionBuilder.h"
#include "section/SectionSkin.h"
#include "util/RtrnDateString.h"

// The skin offset: each segment of the section moved inward by the skin thickness, neighbouring
// copies joined where their lines meet, and what the offset pushes onto or over the centre line
// taken away.

namespace {

constexpr double kMarkedX = -1.0;       // an offset copy lying on or over the centre line
constexpr double kRemoved = -99.0;      // an outline node to remove (both coordinates)
constexpr double kOnCentreLine = 0.01;  // an offset end this near the centre line is on it
constexpr double kNearCentre = 0.2;     // an outline node this near the centre line is on it

struct OffsetSegment {
    Point start;
    Point end;
    bool Marked() const { return start.X == kMarkedX && end.X == kMarkedX; }
};

// Brings an offset copy to the centre line: a copy with both ends at or over it is marked, a
// copy that crosses it has its end slid along its line onto it.
void toCentreLine(OffsetSegment& s) {
    if (s.start.X <= kOnCentreLine && s.end.X < kOnCentreLine) {
        s.start.X = kMarkedX;
        s.end.X = kMarkedX;
    } else if (s.start.X < kOnCentreLine) {
        s.start.Y = s.end.Y - s.end.X * (s.end.Y - s.start.Y) / (s.end.X - s.start.X);
        s.start.X = 0.0;
    } else if (s.end.X < kOnCentreLine) {
        s.end.Y = s.start.Y - s.start.X * (s.start.Y - s.end.Y) / (s.start.X - s.end.X);
        s.end.X = 0.0;
    }
}

// The copy of every segment that lies nearer to the centre point (the inside of the hull).
std::vector<OffsetSegment> offsetSegments(const std::vector<Point>& nodes, double t,
                                          const Point& centre) {
    std::vector<OffsetSegment> segments;
    segments.reserve(nodes.size() - 1);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        Point a1, a2, b1, b2;
        MathByRef::ParallelSegmentEndpoints(nodes[i], nodes[i + 1], t, a1, a2, b1, b2);
        const bool firstCopy =
            SectionSkin::SquaredDistance(b1, centre) > SectionSkin::SquaredDistance(a1, centre);
        OffsetSegment s = firstCopy ? OffsetSegment{a1, a2} : OffsetSegment{b1, b2};
        toCentreLine(s);
        segments.push_back(s);
    }
    return segments;
}

bool isRemoved(const Point& p) {
    return p.X == kRemoved && p.Y == kRemoved;
}

// Drops the marked nodes and, past index 2, every node near the centre line that follows one.
void sweep(std::vector<Point>& outline) {
    std::vector<bool> drop(outline.size(), false);
    for (std::size_t j = outline.size(); j-- > 0;) {
        drop[j] = isRemoved(outline[j]) ||
                  (j > 2 && outline[j].X < kNearCentre && outline[j - 1].X < kNearCentre);
    }
    std::size_t kept = 0;
    for (std::size_t j = 0; j < outline.size(); ++j) {
        if (!drop[j]) {
            outline[kept++] = outline[j];
        }
    }
    outline.resize(kept);
}

}  // namespace

void SectionBuilder::CreateRtSkinPoly(int64_t station, int64_t skinThickness) {
    guarded(where::windowMethod("winMain", "CreateRtSkinPoly"), [&] {
        station = SectionSkin::HeldStation(station);
        const PolylineG* section = cachedSection(station);
        std::vector<Point>& outline = pySkinRight.nodes();
        outline.clear();
        if (!SectionSkin::ThicknessPresent(skinThickness)) {
            return;
        }
        const double seamBreadth = XSM::station::Millimetres(Hy::smB, station);
        const double deckHeight = XSM::station::Millimetres(Hy::htDP, station);
        const double keelHeight = XSM::station::Millimetres(Hy::htHP, station);
        if (static_cast<double>(2 * skinThickness) > seamBreadth ||
            static_cast<double>(3 * skinThickness) > deckHeight - keelHeight) {
            return;
        }
        if (section == nullptr || section->nodeCount() < 2) {
            return;  // no section to offset; its failed build was reported when it was built
        }
        const std::vector<Point>& nodes = section->nodes();
        const double t = static_cast<double>(skinThickness);
        const std::size_t n = nodes.size();
        const Point centre{0.0, (nodes.front().Y + nodes.back().Y) / 2.0};
        const std::vector<OffsetSegment> segments = offsetSegments(nodes, t, centre);

        outline.resize(n);
        outline.front() = {0.0, nodes.front().Y - t};
        outline.back() = {0.0, nodes.back().Y + t};
        for (std::size_t k = 1; k + 1 < n; ++k) {
            if (k == n - 2) {
                services().systemLog("2025 § 03/30/25 0733 ¢ • " +
                                     RtrnDateString::rsAlphaTime(12, false) + " • ");
            }
            const OffsetSegment& before = segments[k - 1];
            const OffsetSegment& after = segments[k];
            if (before.Marked() || after.Marked()) {
                outline[k] = {kRemoved, kRemoved};
                continue;
            }
            outline[k] = MathRtrnPt::IntersectionTwoLinesTwoPointEachLine(before.start, before.end,
                                                                          after.start, after.end);
            if (outline[k].X < kNearCentre) {
                outline[k].X = 0.0;
            }
        }
        if (isRemoved(outline[1])) {
            outline[0] = {kRemoved, kRemoved};
        }
        if (isRemoved(outline[n - 2])) {
            outline[n - 1] = {kRemoved, kRemoved};
        }
        sweep(outline);
        pySkinRight.CalcMaxMinXY_Point();
    });
}
