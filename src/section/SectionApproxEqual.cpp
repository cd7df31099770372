#include <memory>

#include "hull/curves/HyStationDesign.h"
#include "hull/outline/XSM.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "section/SectionBuilder.h"
#include "section/SectionParts.h"
#include "section/SpacedSectionParts.h"
#include "text/RtrnDateString.h"

// The section of the 3-D exports: every part resampled to equal spacing with a share of the
// requested segment count in proportion to its length, rounded to 0.01 mm and joined. Every
// station between the ends gets the same node count, n + 2, because the exports stitch rings of
// equal size.

namespace {

constexpr int64_t kLoggedStation = 200;

}  // namespace

std::shared_ptr<PolylineG> SectionBuilder::CreateRtPolyApproxEqual(int64_t station, int64_t n) {
    return guarded(
        where::windowMethod("winMain", "CreateRtPolyApproxEqual"),
        [&]() -> std::shared_ptr<PolylineG> {
            const Hy::StationDesignScope design;
            const int64_t s = SectionParts::HeldStation(station);
            if (auto end = SectionParts::EndSection(s)) {
                return end;
            }
            auto result = std::make_shared<PolylineG>();
            if (s == kLoggedStation) {
                services().systemLog("2025 § 10/12/25 2345 ¢ • " +
                                     RtrnDateString::rsAlphaTime(12, false) + " •");
            }
            const std::optional<std::vector<PolylineG*>> parts = SpacedSectionParts::Build(s);
            if (!parts) {
                return nullptr;
            }
            SpacedSectionParts::Join(*result, *parts, n);
            XSM::polyDeckSideUW = result;
            for (PolylineG* part : *parts) {
                part->CalcAllSegLength();
            }
            result->CalcAllSegLength();
            return result;
        },
        nullptr);
}
