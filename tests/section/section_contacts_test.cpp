// The search for where an outline meets itself cuts the outline into runs that never turn back and
// tests only segments of different runs inside the box they share: checked against testing every
// pair, on outlines drawn at random on a coarse grid, where crossings, touches, slivers and
// repeated nodes are common, and on long outlines of fine steps.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/OutlineMeeting.h"
#include "section/SectionShape.h"

namespace {

std::vector<Point> randomOutline(std::mt19937& random, int nodes, int grid, double step) {
    std::uniform_int_distribution<int> coordinate(0, grid);
    std::vector<Point> outline;
    for (int i = 0; i < nodes; ++i) {
        outline.push_back({coordinate(random) * step, coordinate(random) * step});
    }
    return outline;
}

// A random walk that mostly keeps its way across and up or down, now and then turning: long runs
// with the odd turn back, as sections have them.
std::vector<Point> randomWalk(std::mt19937& random, int nodes) {
    std::uniform_int_distribution<int> move(-1, 3);
    std::uniform_int_distribution<int> turn(0, 40);
    std::vector<Point> outline = {{0, 0}};
    int across = 1;
    int upward = -1;
    for (int i = 1; i < nodes; ++i) {
        if (turn(random) == 0) {
            across = -across;
        }
        if (turn(random) == 0) {
            upward = -upward;
        }
        const Point& last = outline.back();
        outline.push_back({last.X + across * std::max(0, move(random)) * 0.01,
                           last.Y + upward * std::max(0, move(random)) * 0.01});
    }
    return outline;
}

void expectFoundAsEveryPairShows(const std::vector<Point>& outline) {
    const std::optional<SectionShape::Contact> contact = SectionShape::FirstContact(outline);
    ASSERT_EQ(contact.has_value(), OutlineMeeting::MeetsItself(outline));
    if (contact) {
        ASSERT_LT(contact->first, contact->second);
        EXPECT_TRUE(OutlineMeeting::segmentsMeet(outline, contact->first, contact->second));
    }
}

TEST(SectionContacts, FindsAContactExactlyWhenSomePairOfSegmentsMeets) {
    std::mt19937 random(2026);
    for (int round = 0; round < 20000; ++round) {
        const int nodes = 3 + round % 9;
        const std::vector<Point> outline = randomOutline(random, nodes, 1 + round % 6, 1.0);
        SCOPED_TRACE(round);
        expectFoundAsEveryPairShows(outline);
    }
}

TEST(SectionContacts, FindsAContactExactlyWhenSomePairOfSegmentsMeetsAlongLongWalks) {
    std::mt19937 random(14);
    int meeting = 0;
    for (int round = 0; round < 400; ++round) {
        const std::vector<Point> outline = randomWalk(random, 50 + round);
        SCOPED_TRACE(round);
        expectFoundAsEveryPairShows(outline);
        meeting += OutlineMeeting::MeetsItself(outline) ? 1 : 0;
    }
    // Both verdicts were put to the test.
    EXPECT_GT(meeting, 40);
    EXPECT_LT(meeting, 360);
}

}  // namespace
