#include <algorithm>

#include "app/App.h"
#include "geometry/MathByRef.h"
#include "platform/ErrorHandling.h"
#include "platform/Services.h"
#include "section/SectionBuilder.h"
#include "util/RtrnDateString.h"

// The corner-bisector skin offset: every interior node moved by the thickness along the bisector
// of its corner, to the side nearer the centre point; nothing is removed.

namespace {

constexpr double kSnapTolerance = 1e-5;

double squaredDistance(const Point& p, const Point& centre) {
    return p.X * p.X + (p.Y - centre.Y) * (p.Y - centre.Y);
}

}  // namespace

void SectionBuilder::CreateRtSkinPolyBisector(int64_t station, int64_t skinThickness) {
    guarded(where::windowMethod("winMain", "CreateRtSkinPolyBisector"), [&] {
        station = std::max<int64_t>(1, station);
        station = std::min<int64_t>(station, App::Kavra.riValue("Length") - 1);
        const PolylineG* section = cachedSection(station);
        std::vector<Point>& outline = pySkinRightBisector.nodes();
        outline.clear();
        if (skinThickness == 0) {
            services().systemLog(
                "2025 § 03/26/25 1708 ¢ • " + RtrnDateString::rsAlphaTime(12, false) +
                " • CreateRtSkinPoly called and there is no skin thickness present");
            services().messageBox(
                "CreateRtSkinPoly called when there is no skin thickness which should not happen");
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
            Point taken = squaredDistance(b, centre) > squaredDistance(a, centre) ? a : b;
            MathByRef::NearZeroMakeZeroPoint(taken, kSnapTolerance);
            outline[k] = taken;
        }
        outline.front() = {0.0, nodes.front().Y - t};
        outline.back() = {0.0, nodes.back().Y + t};
        pySkinRightBisector.CalcMaxMinXY_Point();
    });
}
