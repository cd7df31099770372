// The 3DFACE text of the station object's stations and its bow-fan file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExportDesignTest.h"
#include "TextCount.h"
#include "export/stations/DXF.h"
#include "export/stations/DXFm.h"
#include "export/stations/StationObjectFaces.h"
#include "text/RtrnDateString.h"

namespace {

// Six stations, each with a four-node section and a ring of its points (the first point the
// section's top centre-line node).
class StationObjectFacesTest : public ExportDesignTest {
  protected:
    void SetUp() override {
        ExportDesignTest::SetUp();
        SetStripLimits();
        stations.bulkLoc = {500, 1000, 1500, 2000, 2500, 3000};
        for (int64_t station : stations.bulkLoc) {
            // s runs from 5 to 30, so each station's section differs: its top node rises from 305
            // to 330 and its bottom drops from -125 to -150.
            const double s = static_cast<double>(station) / 100;
            nodeLists.push_back({{0, 300 + s}, {250, 200}, {200, -100}, {0, -120 - s}});
            Point3D_Aray ring;
            for (const Point& p : nodeLists.back()) {
                // Each ring is the section's nodes at the station, so its first point is the top
                // centre-line node, the tip used by the fans.
                ring.aryPt3D.push_back(DXFm::PtAtPositionToPt3D(static_cast<double>(station), p));
            }
            rings.push_back(ring);
        }
        // One section per station, matching the counts the checks require.
        SetSections(nodeLists.size());
    }
    // count sections, those past the sixth repeating the last.
    void SetSections(std::size_t count) {
        sections.clear();
        for (std::size_t i = 0; i < count; ++i) {
            // The index is clamped to the last node list, so counts above six repeat the last
            // section.
            sections.emplace_back().nodes() = nodeLists[std::min(i, nodeLists.size() - 1)];
        }
    }
    std::string Faces() { return StationObjectFaces::KayakDXF_3DFace(stations, sections, rings); }

    DXF stations;
    std::vector<std::vector<Point>> nodeLists;
    std::vector<PolylineG> sections;
    std::vector<Point3D_Aray> rings;
};

TEST_F(StationObjectFacesTest, BowFanFacesAndSternFan) {
    const std::string text = Faces();
    // The bow fan runs from the first station's tip to the second station's ring, and the stern
    // fan from the last station's tip to the fifth ring.
    const std::string bowFan =
        DXFm::TriangularFanTipToBulkhead(rings[0].aryPt3D[0], rings[1].aryPt3D);
    const std::string sternFan =
        DXFm::TriangularFanTipToBulkhead(rings[5].aryPt3D[0], rings[4].aryPt3D);
    std::string faces;  // pairs (0, 1) to (3, 4); the last pair is the stern fan's alone
    // Quads join stations 0 to 4 on layer "7"; no quads join the last two stations.
    for (std::size_t i = 1; i < 5; ++i) {
        faces +=
            DXFm::QuadFacesAdjacentBulkheads(stations.bulkLoc[i - 1], stations.bulkLoc[i],
                                             sections[i - 1].nodes(), sections[i].nodes(), "7");
    }
    EXPECT_EQ(text, bowFan + faces + sternFan);
    // Four-node rings and sections give three faces each: three for the bow fan, three per quad
    // pair, three for the stern fan.
    EXPECT_EQ(Occurrences(text, "3DFACE"), 3 + 4 * 3 + 3);
    // The Desktop file holds the bow fan alone, as one ENTITIES section.
    EXPECT_EQ(readFile(desktop() + "/250307_090504BowFan.dxf"),
              "0\nSECTION\n2\nENTITIES\n" + bowFan + "0\nENDSEC\n0\nEOF\n");
    // The bow-fan file is the only thing written to the Desktop.
    EXPECT_EQ(listFolder(desktop()).size(), 1u);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(StationObjectFacesTest, ChecksBeforeAnythingIsWritten) {
    struct Row {
        const char* name;
        std::size_t sectionCount;
        std::size_t stationCount;
        std::string logMark;
        std::string message;
    };
    const std::string sameCount =
        "KayakDXF_3DFace expects position array and polylineG array to have the same number "
        "of elements";
    const std::string fewest = "KayakDXF_3DFace expects at least 3 bulkheads";
    const std::vector<Row> rows = {
        {"a section per millimetre", 5001, 6, "2025 § 09/25/25 1426 ¢ • ", sameCount},
        {"one section short", 5, 6, "2025 § 09/25/25 1426 ¢ • ", sameCount},
        {"four stations", 4, 4, "2025 § 09/25/25 1430 ¢ • ", fewest},
        {"no stations", 0, 0, "2025 § 09/25/25 1430 ¢ • ", fewest},
    };
    const std::vector<int64_t> allStations = stations.bulkLoc;
    for (const Row& row : rows) {
        SetSections(row.sectionCount);
        // The first stationCount stations are kept, taken from the full list each time.
        stations.bulkLoc.assign(allStations.begin(), allStations.begin() + row.stationCount);
        svc().messages.clear();
        svc().logLines.clear();
        EXPECT_EQ(Faces(), "") << row.name;
        EXPECT_EQ(svc().messages, std::vector<std::string>{row.message}) << row.name;
        ASSERT_EQ(svc().logLines.size(), 1u) << row.name;
        // The mark, the time with milliseconds, then the message.
        EXPECT_EQ(svc().logLines[0],
                  row.logMark + RtrnDateString::rsAlphaTime(12, false) + " • " + row.message)
            << row.name;
        // A failed check leaves the Desktop empty: no bow-fan file is written.
        EXPECT_TRUE(listFolder(desktop()).empty()) << row.name;
    }
}

TEST_F(StationObjectFacesTest, MissingRingIsReported) {
    // With only the first ring left, the second is missing; that is reported as an exception and
    // gives empty text.
    rings.resize(1);
    EXPECT_EQ(Faces(), "");
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - winMain.KayakDXF_3DFace");
}

}  // namespace
