// Parting a hairline loop moves no point of the design: at every station between the hull ends,
// the cached section (the view's, the prints', the grid files') and the near-equally spaced
// sections of the 3-D files at the coarsest and the finest detail pass within the printed line of
// the seam corner, the lower end of the side (the waterline point, or the keel edge beyond the
// underwater span) and the keel, each read from the hull tables, not from the sections; the spaced
// sections record the nodes where their deck and side end on the first two. The
// designs are those whose sections the loops used to cut: a rim at the seam, hooks at the
// waterline of a hull tumbling home, a needle loop of a design refused anyway, and others from the
// tables of the design check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/underwater/UWConstants.h"
#include "outputs/CheckedDesigns.h"
#include "outputs/OutputSoundness.h"
#include "section/SectionBuilder.h"
#include "support/TestEnvironment.h"

namespace {

using Json = nlohmann::ordered_json;

// A designed point may lie off the drawn section by no more than the line a template is printed
// with (one pixel at 300 dpi): the line covers it, so the builder sees it where the design puts
// it. The spaced sections round their nodes to a hundredth, well inside this.
constexpr double kPrintedLine = 0.085;

// The half-width of the keel at the centre line, where the side ends beyond the underwater span.
constexpr double kKeelEdge = 4;

// The segments of the coarsest and the finest spaced sections the 3-D files take.
constexpr int64_t kSpacedSegments[] = {62, 434};

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / squared, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

double distanceToOutline(const Point& p, const std::vector<Point>& nodes) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        nearest = std::min(nearest, distanceToSegment(p, nodes[i], nodes[i + 1]));
    }
    return nearest;
}

double millimetres(const std::vector<int64_t>& table, int64_t station) {
    return static_cast<double>(table[static_cast<std::size_t>(station)]) / 100.0;
}

struct DesignedPoint {
    const char* name;
    Point at;
};

// The station's designed points from the hull tables (hundredths of a millimetre). Inside the
// underwater span the waterline is held at the least half-breadth the underwater solver works
// with; at its ends and beyond it the side ends on the waterline or at the keel edge.
std::vector<DesignedPoint> designedPoints(int64_t station) {
    const int64_t enter = App::Kavra.riValue("Enter");
    const int64_t leave = App::Kavra.riValue("Leave");
    const double keel = millimetres(Hy::htHP, station);
    Point lowerEnd = {kKeelEdge, keel};
    if (station > enter && station < leave) {
        lowerEnd = {std::max(millimetres(Hy::waL, station), UW::kLeastHalfWaterline), 0};
    } else if (station == enter || station == leave) {
        lowerEnd = {millimetres(Hy::waL, station), 0};
    }
    return {{"the seam corner", {millimetres(Hy::smB, station), millimetres(Hy::smS, station)}},
            {"the lower end of the side", lowerEnd},
            {"the keel", {0, keel}}};
}

struct Design {
    const char* name;
    std::function<Json()> make;
};

Json sampleWith(const std::function<void(Json&)>& change) {
    Json design = CheckedDesigns::Sample();
    change(design);
    return design;
}

class DesignedPointsTest : public ServicesTest, public ::testing::WithParamInterface<Design> {
  protected:
    // Notes how far each designed point of the station lies from the section.
    void measure(const std::vector<Point>& nodes, int64_t station, const std::string& section) {
        for (const DesignedPoint& point : designedPoints(station)) {
            const double off = distanceToOutline(point.at, nodes);
            if (off > kPrintedLine) {
                ++offCount_;
            }
            if (off > farthest_) {
                farthest_ = off;
                where_ = std::string(point.name) + " at station " + std::to_string(station) + ", " +
                         section;
            }
        }
    }
    // Notes how far the nodes where the spaced section records its deck and its side to end
    // (the nodes the closed mesh joins from ring to ring) lie from the seam corner and the lower
    // end of the side.
    void measurePartEnds(const PolylineG& spaced, int64_t station, const std::string& section) {
        const std::vector<int64_t>& ends = spaced.criticalNuckIndices;
        if (ends.size() < 2) {
            ++offCount_;
            where_ = "the part ends of " + section + " at station " + std::to_string(station);
            return;
        }
        const std::vector<DesignedPoint> points = designedPoints(station);
        for (std::size_t k = 0; k < 2; ++k) {
            const Point& node = spaced.nodes()[static_cast<std::size_t>(ends[k])];
            const double off = std::hypot(node.X - points[k].at.X, node.Y - points[k].at.Y);
            if (off > kPrintedLine) {
                ++offCount_;
            }
            if (off > farthest_) {
                farthest_ = off;
                where_ = "the recorded end at " + std::string(points[k].name) + " at station " +
                         std::to_string(station) + ", " + section;
            }
        }
    }
    double farthest_ = 0;
    std::string where_;
    int offCount_ = 0;
};

TEST_P(DesignedPointsTest, EverySectionPassesThroughTheDesignedPoints) {
    OutputSoundness::OpenAsStartUp(GetParam().make());
    const int64_t length = App::Kavra.riValue("Length");
    SectionBuilder builder;
    builder.CreateSlots(length);
    for (int64_t station = 1; station < length; ++station) {
        const std::optional<PolylineG> cached = builder.CreateRtPoly(station);
        ASSERT_TRUE(cached.has_value()) << station;
        measure(cached->nodes(), station, "the cached section");
        for (int64_t segments : kSpacedSegments) {
            const auto spaced = SectionBuilder::CreateRtPolyApproxEqual(station, segments);
            ASSERT_NE(spaced, nullptr) << station;
            const std::string section =
                "the spaced section of " + std::to_string(segments) + " segments";
            measure(spaced->nodes(), station, section);
            measurePartEnds(*spaced, station, section);
        }
    }
    EXPECT_LE(farthest_, kPrintedLine)
        << "farthest off: " << where_ << "; " << offCount_ << " designed points off in all";
    EXPECT_TRUE(svc().messages.empty());
}

std::string name(const ::testing::TestParamInfo<Design>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    LoopsTheCutMoved, DesignedPointsTest,
    ::testing::Values(
        // A rim at the stern seam whose sides cross by a hair at stations 4982 to 4986.
        Design{"RimAtTheSternSeam",
               [] {
                   return sampleWith(
                       [](Json& d) { d["CA_B"] = 15, d["CA_S"] = 15, d["SeamHtStern"] = 225; });
               }},
        // Hooks where the side reaches the waterline from below, stations 4826 to 4851.
        Design{"SideTumblingHome60mm", [] { return sampleWith([](Json& d) { d["SW_S"] = 20; }); }},
        Design{"SideTumblingHome35mm", [] { return sampleWith([](Json& d) { d["SW_S"] = 32; }); }},
        // Refused for the fold near the bow; a needle loop there passed as a hairline.
        Design{"HighBowSeamRefused",
               [] { return sampleWith([](Json& d) { d["SeamHtBow"] = 600; }); }},
        Design{"DeckFoldedAtTheSternRefused",
               [] { return sampleWith([](Json& d) { d["SeamHtStern"] = 250; }); }},
        Design{"SeamTiltedUp", [] { return sampleWith([](Json& d) { d["SeamAngleDeg"] = 5; }); }},
        Design{"WallSided",
               [] {
                   return sampleWith([](Json& d) { d["MaxWtrWth"] = 580, d["MaxSeamWth"] = 580; });
               }},
        Design{"DeckDippingAlongTheHull",
               [] { return CheckedDesigns::DeckDippingAlongTheHull(); }}),
    name);

}  // namespace
