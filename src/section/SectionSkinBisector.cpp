#include "geometry/Numbers.h"
#include "geometry/PointsAndLines.h"
#include "hull/curves/HyStationDesign.h"
#include "platform/core/ErrorHandling.h"
#include "section/SectionBuilder.h"
#include "section/SectionSkin.h"

// The corner-bisector skin offset: every interior node moved by the thickness along the bisector
// of its corner, to the side nearer the centre point; nothing is removed.

namespace {

constexpr double kSnapTolerance = 1e-5;

}  // namespace

void SectionBuilder::CreateRtSkinPolyBisector(int64_t station, int64_t skinThickness) {
    guarded(where::windowMethod("winMain", "CreateRtSkinPolyBisector"), [&] {
        const Hy::StationDesignScope design;
        station = SectionSkin::HeldStation(station);
        const PolylineG* section = cachedSection(station);
        std::vector<Point>& outline = pySkinRightBisector.nodes();
        outline.clear();
        if (!SectionSkin::ThicknessPresent(skinThickness)) {
            return;
        }
        if (section == nullptr) {
            return;  // no section to offset; its failed build was reported when it was built
        }
        const std::vector<Point>& nodes = section->nodes();
        const double t = static_cast<double>(skinThickness);
        const std::size_t n = nodes.size();
        const Point centre{0.0, (nodes.front().Y + nodes.back().Y) / 2.0};
        outline.resize(n);
        for (std::size_t k = 1; k + 1 < n; ++k) {
            Point a;
            Point b;
            MathByRef::BisectorPointsLineSegmentJunctionVector(nodes[k - 1], nodes[k], nodes[k + 1],
                                                               t, a, b);
            Point taken =
                SectionSkin::SquaredDistance(b, centre) > SectionSkin::SquaredDistance(a, centre)
                    ? a
                    : b;
            MathByRef::NearZeroMakeZeroPoint(taken, kSnapTolerance);
            outline[k] = taken;
        }
        outline.front() = {0.0, nodes.front().Y - t};
        outline.back() = {0.0, nodes.back().Y + t};
        pySkinRightBisector.CalcMaxMinXY_Point();
    });
}
