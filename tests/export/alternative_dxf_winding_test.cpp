// The alternative DXF road of real designs, read back from the file: every edge between two
// triangles is run once each way and the faces enclose a positive volume, so every face of the
// open mesh points away from the hull's inside.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "design/OpenDesign.h"
#include "export/stations/DXF.h"
#include "export/writers/AlternativeDXF.h"
#include "hull/outline/XSM.h"
#include "outputs/BenchDesign.h"
#include "section/SectionBuilder.h"
#include "support/TestEnvironment.h"

namespace {

struct Design {
    int64_t length;
    int64_t deckType;
    int64_t detail;

    friend void PrintTo(const Design& d, std::ostream* out) {
        *out << d.length << " mm, deck type " << d.deckType << ", detail " << d.detail;
    }
};

// A corner by its position in hundredths of a millimetre, as the file gives it (two decimals;
// "-0" and "0" are one place).
using Corner = std::tuple<int64_t, int64_t, int64_t>;

// The corners of every 3DFACE of a DXF text, three per face (the fourth repeats the third).
std::vector<std::vector<Corner>> FaceCorners(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    std::vector<std::vector<Corner>> faces;
    double xyz[3] = {0, 0, 0};
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string& code = lines[i];
        if (code == "0" && lines[i + 1] == "3DFACE") {
            faces.emplace_back();
        } else if (code.size() == 2 && code[0] >= '1' && code[0] <= '3' && code[1] >= '0' &&
                   code[1] <= '2') {
            xyz[code[0] - '1'] = std::stod(lines[i + 1]);
            if (code[0] == '3') {
                faces.back().emplace_back(std::llround(xyz[0] * 100), std::llround(xyz[1] * 100),
                                          std::llround(xyz[2] * 100));
            }
        }
    }
    return faces;
}

// The directed edges of the faces that have no reverse, or more than one run in a direction,
// leaving out the edges of the end rings (both corners at the first or the last station), which
// border the open ends.
std::size_t UnpairedInnerEdges(const std::vector<std::vector<Corner>>& faces, int64_t firstY,
                               int64_t lastY) {
    std::map<std::pair<Corner, Corner>, int> runs;
    for (const std::vector<Corner>& corners : faces) {
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const Corner& from = corners[k];
            const Corner& to = corners[(k + 1) % corners.size()];
            if (from != to) {
                ++runs[{from, to}];
            }
        }
    }
    auto onEndRing = [&](const Corner& c) {
        return std::get<1>(c) == firstY || std::get<1>(c) == lastY;
    };
    std::size_t unpaired = 0;
    for (const auto& [edge, count] : runs) {
        if (onEndRing(edge.first) && onEndRing(edge.second) &&
            std::get<1>(edge.first) == std::get<1>(edge.second)) {
            continue;
        }
        const auto back = runs.find({edge.second, edge.first});
        if (count != 1 || back == runs.end() || back->second != 1) {
            ++unpaired;
        }
    }
    return unpaired;
}

// The volume the faces enclose with the planes of the end rings, by the divergence theorem with
// the field (x, 0, 0): it passes nothing through a plane Y = constant, so the open ends add
// nothing and the faces alone give it, positive when they face outward. A mesh wound wholly
// inward pairs its edges as well as one wound outward; only this sign tells them apart.
double VolumeClosedAtTheEnds(const std::vector<std::vector<Corner>>& faces) {
    double sum = 0;
    for (const std::vector<Corner>& corners : faces) {
        const auto [ax, ay, az] = corners[0];
        const auto [bx, by, bz] = corners[1];
        const auto [cx, cy, cz] = corners[2];
        // The mean X times the X of the area vector (b - a) x (c - a): twice the face's flux.
        const double areaX = static_cast<double>((by - ay) * (cz - az) - (bz - az) * (cy - ay));
        sum += static_cast<double>(ax + bx + cx) / 3 * areaX / 2;
    }
    return sum / 1e6;  // hundredths of a millimetre cubed to mm3
}

class AlternativeDxfWindingTest : public ServicesTest,
                                  public ::testing::WithParamInterface<Design> {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        OpenHullModel(GetParam().length);
        App::Kavra.KD["DeckType"] = GetParam().deckType;
    }
    void TearDown() override {
        XSM::Reset();
        ServicesTest::TearDown();
    }
};

TEST_P(AlternativeDxfWindingTest, EveryInnerEdgeIsRunOnceEachWayAndFacesOutward) {
    DXF stations;
    std::vector<Point3D_Aray> rings;
    const std::optional<std::string> path = AlternativeDXF::DFX_PressedOrig(
        stations, GetParam().detail, &SectionBuilder::CreateRtPolyApproxEqual, rings);
    ASSERT_TRUE(path);
    ASSERT_GE(stations.bulkLoc.size(), 3u);
    const std::vector<std::vector<Corner>> faces = FaceCorners(readFile(*path));
    ASSERT_EQ(faces.size(), 4 * (rings.size() - 1) * (rings.front().aryPt3D.size() - 1));
    EXPECT_EQ(
        UnpairedInnerEdges(faces, stations.bulkLoc.front() * 100, stations.bulkLoc.back() * 100),
        0u);
    EXPECT_GT(VolumeClosedAtTheEnds(faces), 0);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

std::string Name(const ::testing::TestParamInfo<Design>& info) {
    const Design& d = info.param;
    return "Length" + std::to_string(d.length) + "Deck" + std::to_string(d.deckType) + "Detail" +
           std::to_string(d.detail);
}

INSTANTIATE_TEST_SUITE_P(Designs, AlternativeDxfWindingTest,
                         ::testing::Values(Design{5000, 0, 100}, Design{7000, 0, 100},
                                           Design{5000, 1, 100}, Design{5000, 1, 50},
                                           Design{5000, 0, 0}),
                         Name);

}  // namespace
