/*
 * Builds the 3DFACE text that closes the station object's hull: a fan at the bow, four-cornered
 * faces between neighbouring sections, and a fan at the stern. The counts are checked first, and
 * each refusal is logged and shown through refuse. The bow fan is saved alone to a Desktop file
 * before the rest is added.
 */
#include "export/stations/StationObjectFaces.h"

#include "export/stations/DXF.h"
#include "export/stations/DXFm.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "util/FileTools.h"

namespace {

constexpr int64_t kFewestBulkheads = 3;  // stations between the two tips
constexpr const char* kColour = "7";

// The log line (after its fixed mark and the time) and the message of a refusal.
void refuse(const std::string& mark, const std::string& text) {
    services().systemLog(mark + RtrnDateString::rsAlphaTime(12, false) + " • " + text);
    services().messageBox(text);
}

// The tip is the first point of the tip ring; the base ring's whole point list is passed on.
std::string fan(const std::vector<Point3D_Aray>& rings, int64_t tipRing, int64_t baseRing) {
    const Point3D& tip = checked::at(checked::at(rings, tipRing).aryPt3D, 0);
    return DXFm::TriangularFanTipToBulkhead(tip, checked::at(rings, baseRing).aryPt3D);
}

}  // namespace

namespace StationObjectFaces {

std::string KayakDXF_3DFace(const DXF& stations, const std::vector<PolylineG>& sections,
                            const std::vector<Point3D_Aray>& rings) {
    return guarded(where::windowMethod("winMain", "KayakDXF_3DFace"), [&]() -> std::string {
        const std::vector<int64_t>& stationList = stations.bulkLoc;
        const auto last = static_cast<int64_t>(stationList.size()) - 1;
        if (static_cast<int64_t>(sections.size()) - 1 != last) {
            refuse("2025 § 09/25/25 1426 ¢ • ",
                   "KayakDXF_3DFace expects position array and polylineG array to have the same "
                   "number of elements");
            return "";
        }
        // last is the highest index, so 4 stations give last 3 and are refused; at least five
        // stations are needed.
        if (last < kFewestBulkheads + 1) {
            refuse("2025 § 09/25/25 1430 ¢ • ", "KayakDXF_3DFace expects at least " +
                                                    std::to_string(kFewestBulkheads) +
                                                    " bulkheads");
            return "";
        }
        std::string text = fan(rings, 0, 1);
        // This is written before the loop appends anything, so the file holds only the bow fan.
        FileTools::StringToFile(stations.Wrap3DFacesDXF_Final(text), "BowFan", "Desktop", 4,
                                ".dxf");
        // The pairs run from 0-1 up to (last-2)-(last-1); the stern end is closed by the fan from
        // the ring list's own last index.
        for (int64_t i = 1; i < last; ++i) {
            text += DXFm::QuadFacesAdjacentBulkheads(stationList[i - 1], stationList[i],
                                                     sections[i - 1].nodes(), sections[i].nodes(),
                                                     kColour);
        }
        const auto lastRing = static_cast<int64_t>(rings.size()) - 1;
        return text + fan(rings, lastRing, lastRing - 1);
    });
}

}  // namespace StationObjectFaces
