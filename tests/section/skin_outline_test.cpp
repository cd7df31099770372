#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "section/SkinOutline.h"
#include "skin_checks_test.h"

namespace {

// A rounded corner: the quarter arc around `centre` from angle `from` to `from` - 90°, in `steps`
// short segments, first point included.
std::vector<Point> quarterArc(Point centre, double radius, double from, int steps) {
    std::vector<Point> arc;
    for (int i = 0; i <= steps; ++i) {
        const double a = from - (M_PI / 2) * i / steps;
        arc.push_back({centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)});
    }
    return arc;
}

std::vector<Point> joined(std::vector<std::vector<Point>> parts) {
    std::vector<Point> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

bool passesNear(const std::vector<Point>& outline, Point p, double within) {
    return SkinChecks::polylineDistance(p, outline) <= within;
}

const std::vector<Point> kBox = {{0, 100}, {50, 100}, {50, -50}, {0, -50}};

TEST(SkinOutline, BoxIsInsetByTheSkin) {
    const std::vector<Point> outline = SkinOutline::Build(kBox, 5);
    EXPECT_EQ(outline, (std::vector<Point>{{0, 95}, {45, 95}, {45, -45}, {0, -45}}));
}

// Sections of a few nodes, each showing one way the skin meets a small or thin part. Every
// outline must pass the general checks; `through` lists points it must pass (within 0.05 mm: an
// arc is drawn by the polygon around it) and `nodes` nodes it must hold exactly.
TEST(SkinOutline, SmallAndThinParts) {
    struct Row {
        const char* what;
        std::vector<Point> section;
        double thickness;
        std::vector<Point> through;
        std::vector<Point> nodes;
        bool hasArea = true;  // the general checks need a section with an inside
    };
    const double peak = 100 - 5 * std::sqrt(5.0);  // the deck lines 2x + y = 100 moved in by 5
    const std::vector<Row> rows = {
        // A keel stub exactly twice the skin wide: round the corner into it, then its centre line
        // down to the keel.
        {"stub as wide as two skins",
         {{0, 100}, {50, 100}, {50, -50}, {5, -50}, {5, -60}, {0, -60}},
         5,
         {{5 - 5 / std::sqrt(2.0), -50 + 5 / std::sqrt(2.0)}, {0, -50}},
         {{45, 95}, {45, -45}, {0, -55}}},
        // Thinner than two skins: the skin fills the stub; the arc round the corner meets the
        // centre line 4 mm above it (3-4-5), the outline then runs down the centre line.
        {"stub thinner than two skins",
         {{0, 100}, {50, 100}, {50, -50}, {3, -50}, {3, -60}, {0, -60}},
         5,
         {{0, -46}},
         {{45, 95}, {45, -45}, {0, -55}}},
        {"stub a little wider than two skins",
         {{0, 100}, {50, 100}, {50, -50}, {5.2, -50}, {5.2, -60}, {0, -60}},
         5,
         {{0.2, -50}},
         {{45, -45}, {0.2, -55}, {0, -55}}},
        // A waist thinner than two skins between two boxes: two outlines joined down the centre
        // line from 14 mm above the waist's middle to 14 mm below it.
        {"waist",
         {{0, 100}, {50, 100}, {50, 10}, {3, 10}, {3, -10}, {50, -10}, {50, -100}, {0, -100}},
         5,
         {{0, 14}, {0, 0}, {0, -14}},
         {{45, 15}, {45, -15}, {0, -95}}},
        // A rounded corner of radius 2 drawn in ten short segments, skin 10: the corner of the
        // skin is sharp, where the two parallels meet.
        {"tight bend in short segments",
         joined({{{0, 100}}, quarterArc({48, 98}, 2, M_PI / 2, 10), {{50, -50}, {0, -50}}}),
         10,
         {},
         {{0, 90}, {40, 90}, {40, -40}, {0, -40}}},
        // A bump 3 mm out and 4 mm high on the side: too small for the skin, which passes it on
        // the arcs round its two corners; they meet sqrt(5² - 2²) from the side.
        {"bump smaller than the skin",
         {{0, 100}, {50, 100}, {50, 24}, {53, 24}, {53, 20}, {50, 20}, {50, -50}, {0, -50}},
         5,
         {{50 - std::sqrt(21.0), 22}, {45, 24}, {45, 20}},
         {{45, 95}, {45, -45}}},
        // A pointed deck: the skin fills the peak, the outline runs down the centre line from
        // deck - t to where the two parallels of the deck meet.
        {"pointed deck",
         {{0, 100}, {50, 0}, {50, -50}, {0, -50}},
         5,
         {},
         {{0, 95}, {0, peak}, {45, -45}}},
        // Thinner than two skins from deck to keel: the centre line alone.
        {"thin all through", {{0, 100}, {4, 100}, {4, -50}, {0, -50}}, 5, {}, {{0, 95}, {0, -45}}},
        {"two nodes", {{0, 100}, {0, -50}}, 5, {}, {{0, 95}, {0, -45}}, false},
        // A repeated node counts once.
        {"repeated node", {{0, 100}, {50, 100}, {50, 100}, {50, -50}, {0, -50}}, 5, {}, {{45, 95}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<Point> outline = SkinOutline::Build(row.section, row.thickness);
        if (row.hasArea) {
            EXPECT_EQ(SkinChecks::Check(row.section, outline, row.thickness), "");
        }
        for (const Point& p : row.through) {
            EXPECT_TRUE(passesNear(outline, p, 0.05)) << p.X << ", " << p.Y;
        }
        for (const Point& p : row.nodes) {
            EXPECT_TRUE(
                passesNear(outline, p, 1e-9) &&
                std::any_of(outline.begin(), outline.end(),
                            [&](Point q) { return std::hypot(q.X - p.X, q.Y - p.Y) < 1e-9; }))
                << p.X << ", " << p.Y;
        }
    }
}

// The outward corner where a wider bottom steps out from the side: the outline rounds it at the
// skin thickness, never further than 0.02 mm beyond the arc, and never nearer than the thickness.
TEST(SkinOutline, OutwardCornersAreRounded) {
    const std::vector<Point> section = {{0, 100}, {50, 100}, {50, 0}, {80, 0}, {80, -50}, {0, -50}};
    for (double t : {1.0, 5.0, 10.0, 24.0}) {
        const std::vector<Point> outline = SkinOutline::Build(section, t);
        SCOPED_TRACE(t);
        EXPECT_EQ(SkinChecks::Check(section, outline, t), "");
        int onArc = 0;
        for (const Point& p : outline) {
            if (p.X >= 50 - t - 1e-9 && p.X <= 50 && p.Y >= -t && p.Y <= 0) {  // by (50, 0)
                const double r = std::hypot(p.X - 50, p.Y);
                EXPECT_GE(r, t - 1e-9);
                EXPECT_LE(r, t + 0.02);
                ++onArc;
            }
        }
        EXPECT_GT(onArc, 1);
    }
}

// A box on the side joined to the hull by a flange 4 mm thick: the skin closes the flange, and
// the room left inside the box, apart from the rest, is left out; the outline passes the flange
// on the arcs round its two root corners.
TEST(SkinOutline, RoomBeyondATooThinNeckIsLeftOut) {
    const std::vector<Point> section = {{0, 100}, {30, 100}, {30, 52},  {60, 52},
                                        {60, 80}, {100, 80}, {100, 20}, {60, 20},
                                        {60, 48}, {30, 48},  {30, -50}, {0, -50}};
    const std::vector<Point> outline = SkinOutline::Build(section, 5);
    ASSERT_GE(outline.size(), 2u);
    EXPECT_EQ(outline.front(), (Point{0, 95}));
    EXPECT_EQ(outline.back(), (Point{0, -45}));
    for (const Point& p : outline) {
        EXPECT_LE(p.X, 30 - std::sqrt(21.0) + 0.02);
    }
    EXPECT_TRUE(passesNear(outline, {30 - std::sqrt(21.0), 50}, 0.05));
}

TEST(SkinOutline, NoOutlineWhereNothingFits) {
    struct Row {
        const char* what;
        std::vector<Point> section;
        double thickness;
        std::size_t nodes;
    };
    const std::vector<Row> rows = {
        {"depth just over two skins", {{0, 10}, {50, 10}, {50, 0}, {0, 0}}, 4.9, 4},
        {"depth of two skins", {{0, 10}, {50, 10}, {50, 0}, {0, 0}}, 5, 0},
        {"deeper than the section", {{0, 10}, {50, 10}, {50, 0}, {0, 0}}, 35, 0},
        {"one node", {{0, 10}}, 5, 0},
        {"one node repeated", {{0, 10}, {0, 10}}, 5, 0},
        {"no node", {}, 5, 0},
        {"a node not a number", {{0, 100}, {std::nan(""), 50}, {0, -50}}, 5, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SkinOutline::Build(row.section, row.thickness).size(), row.nodes) << row.what;
    }
}

}  // namespace
