/*
 * Builds the right skin outline of a station. The station is held to an interior one, and the
 * thickness and the cached section are checked. SkinOutline::Build then offsets the section's
 * nodes, and the outline's extents are recalculated.
 */
#include "hull/curves/HyStationDesign.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "section/SectionBuilder.h"
#include "section/SectionSkin.h"
#include "section/SkinOutline.h"
#include "text/RtrnDateString.h"

void SectionBuilder::CreateRtSkinPoly(int64_t station, int64_t skinThickness) {
    guarded(where::windowMethod("winMain", "CreateRtSkinPoly"), [&] {
        const Hy::StationDesignScope design;
        station = SectionSkin::HeldStation(station);
        const PolylineG* section = cachedSection(station);
        std::vector<Point>& outline = pySkinRight.nodes();
        // The outline is emptied before the checks, so a thickness of 0 or a missing section
        // leaves it empty rather than holding an earlier station's outline.
        outline.clear();
        if (!SectionSkin::ThicknessPresent(skinThickness)) {
            return;
        }
        if (section == nullptr) {
            return;  // no section to offset; its failed build was reported when it was built
        }
        const std::vector<Point>& nodes = section->nodes();
        if (nodes.size() > 2) {
            services().systemLog("2025 § 03/30/25 0733 ¢ • " +
                                 RtrnDateString::rsAlphaTime(12, false) + " • ");
        }
        outline = SkinOutline::Build(nodes, static_cast<double>(skinThickness));
        pySkinRight.CalcMaxMinXY_Point();
    });
}
