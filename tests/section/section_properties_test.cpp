/*
 * Checks properties that must hold at sampled stations for many design variants. Each variant sets
 * a deck type, a side type and possibly one shape value on a fresh copy of the built-in design.
 * CreateRtPoly sections must run from the centre line at the deck to the keel with no repeated
 * consecutive nodes. CreateRtPolyApproxEqual sections must have n + 2 nodes on a hundredth grid,
 * and skin outlines must stay on the positive side. No test may post a message or an error report.
 */
#include <cmath>
#include <string>
#include <vector>

#include "geometry/Numbers.h"
#include "section_fixture_test.h"

namespace {

// Properties that every section of a design must have, checked at every 10th millimetre station
// (and the stations next to the ends of the spans) for the built-in design and for one design per
// deck type and side type.
class SectionPropertiesTest : public SectionTest {
  protected:
    // Every step-th station from 0 to kLength, then the stations next to the span ends; with step
    // 1 these repeat stations already listed and are simply checked twice.
    static std::vector<int64_t> Stations(int64_t step) {
        std::vector<int64_t> stations;
        for (int64_t p = 0; p <= kLength; p += step) {
            stations.push_back(p);
        }
        for (int64_t p : {int64_t{1}, kEnter - 1, kEnter, kEnter + 1, kLeave - 1, kLeave,
                          kLeave + 1, kLength - 1}) {
            stations.push_back(p);
        }
        return stations;
    }

    // One design to check: deck and side type, an optional shape key with its value, and the
    // station step.
    struct Variant {
        int64_t deckType;
        int64_t sideType;
        const char* shapeKey = nullptr;  // a shape value changed as well
        int64_t shapeValue = 0;
        int64_t step = 10;  // stations sampled
    };

    // The built-in design at every station, every deck type with every side type, and the
    // extremes of the shape values.
    static std::vector<Variant> Variants() {
        // Deck 0, side 2 at step 1, so every station is checked.
        std::vector<Variant> variants = {{0, 2, nullptr, 0, 1}};
        // All 16 pairs of deck and side types 0 to 3, sampled at step 10.
        for (int64_t deck = 0; deck <= 3; ++deck) {
            for (int64_t side = 0; side <= 3; ++side) {
                variants.push_back({deck, side});
            }
        }
        // Extreme values of one shape key each, set on top of the deck and side type shown.
        for (const Variant& shape : std::vector<Variant>{{1, 2, "ArchFlatness", 0},
                                                         {1, 2, "ArchSharpness", 0},
                                                         {1, 2, "ArchSharpness", 40},
                                                         {2, 2, "DeckBezierShallow", 0},
                                                         {2, 2, "DeckBezierShallow", 10},
                                                         {0, 0, "Hollowness", 0},
                                                         {0, 0, "Hollowness", 90},
                                                         {0, 2, "SideBezierShallow", 0},
                                                         {0, 2, "SideBezierShallow", 9}}) {
            variants.push_back(shape);
        }
        return variants;
    }

    static void Apply(const Variant& v) {
        // Starting from the built-in design keeps a shape value from one variant out of the next.
        App::Kavra.KD = BuiltInDesign();
        Set("DeckType", v.deckType);
        Set("SideType", v.sideType);
        if (v.shapeKey != nullptr) {
            Set(v.shapeKey, v.shapeValue);
        }
    }

    // The tolerance of 1e-6 is looser than the fixed-count tests' 1e-9.
    static bool OnHundredths(double v) { return std::abs(v * 100 - std::round(v * 100)) < 1e-6; }

    // Builds the failure note, e.g. "deck 1 side 2 ArchSharpness 40 station 229".
    static std::string Where(const Variant& v, int64_t station) {
        return "deck " + std::to_string(v.deckType) + " side " + std::to_string(v.sideType) +
               (v.shapeKey ? std::string(" ") + v.shapeKey + " " + std::to_string(v.shapeValue)
                           : std::string()) +
               " station " + std::to_string(station);
    }
};

TEST_F(SectionPropertiesTest, StationSectionsRunFromTheDeckToTheKeel) {
    for (const Variant& v : Variants()) {
        Apply(v);
        const std::vector<int64_t> stations = Stations(v.step);
        // A fresh builder per variant, since filled slots are reused and would return the previous
        // design's sections.
        SectionBuilder builder;
        builder.CreateSlots(kLength);
        for (int64_t p : stations) {
            const std::optional<PolylineG> section = builder.CreateRtPoly(p);
            ASSERT_TRUE(section.has_value()) << Where(v, p);
            const std::vector<Point>& nodes = section->nodes();
            ASSERT_GE(nodes.size(), 2u) << Where(v, p);
            EXPECT_TRUE(Finite(nodes)) << Where(v, p);
            EXPECT_EQ(nodes.front().X, 0.0) << Where(v, p);
            EXPECT_EQ(nodes.back(), (Point{0.0, Hull(Hy::htHP, p)})) << Where(v, p);
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                ASSERT_GE(nodes[i].X, 0.0) << Where(v, p) << " node " << i;
                if (i > 0) {
                    // Consecutive nodes closer than 1e-4 would mean a join kept twice.
                    ASSERT_FALSE(MathRtrnBool::ArePointsEqual(nodes[i - 1], nodes[i], 1e-4))
                        << Where(v, p) << " node " << i;
                }
            }
        }
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(SectionPropertiesTest, ResampledSectionsHaveNPlusTwoNodesOnAHundredthGrid) {
    for (const Variant& v : Variants()) {
        Apply(v);
        const std::vector<int64_t> stations = Stations(v.step);
        for (int64_t n : {int64_t{40}, int64_t{97}}) {
            for (int64_t p : stations) {
                const auto section = SectionBuilder::CreateRtPolyApproxEqual(p, n);
                ASSERT_NE(section, nullptr) << Where(v, p);
                const std::vector<Point>& nodes = section->nodes();
                // At either end the section is one node, so the count rule does not apply there.
                if (p == 0 || p == kLength) {
                    ASSERT_EQ(nodes.size(), 1u);
                    continue;
                }
                // n inner nodes plus the two ends, e.g. n 40 gives 42.
                ASSERT_EQ(static_cast<int64_t>(nodes.size()), n + 2) << Where(v, p) << " n " << n;
                EXPECT_EQ(nodes.front().X, 0.0) << Where(v, p);
                EXPECT_EQ(nodes.back().X, 0.0) << Where(v, p);
                for (const Point& node : nodes) {
                    ASSERT_TRUE(OnHundredths(node.X) && OnHundredths(node.Y)) << Where(v, p);
                    ASSERT_GE(node.X, 0.0) << Where(v, p);
                }
            }
        }
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(SectionPropertiesTest, SkinOutlinesStayInsideTheHalf) {
    SectionBuilder builder;
    builder.CreateSlots(kLength);
    for (int64_t p = 10; p < kLength; p += 50) {
        // Every 50th station from 10, each skin outline being checked for finite nodes with X at
        // or above 0.
        builder.CreateRtSkinPoly(p, 6);
        for (const Point& node : builder.pySkinRight.nodes()) {
            ASSERT_TRUE(std::isfinite(node.X) && std::isfinite(node.Y)) << p;
            ASSERT_GE(node.X, 0.0) << p;
        }
    }
}

}  // namespace
