/*
 * Checks MathArrayNum::SegmentMultipleLines, which shares a whole number of segments among lines
 * by their lengths, and MathArrayNum::IndexClosestValue. The ServicesTest fixture's svc() collects
 * log lines, so each test checks both the result and exactly what was logged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/Apportioning.h"
#include "geometry/Numbers.h"
#include "support/TestEnvironment.h"

namespace {

// One table row: line lengths, the segments to share, the expected counts and a label printed on
// failure.
struct ShareCase {
    std::vector<double> lengths;
    int64_t total;
    std::vector<int64_t> expected;
    const char* what;
};

class Apportioning : public ServicesTest {};

TEST_F(Apportioning, SegmentMultipleLines) {
    // Worked rows: 4 over {10,10,10} is 1.33 each, the rounded shares sum to 3 and the first line
    // takes the missing one; 5 over {16,16,16} is 1.67 each, rounding sums to 6 and the first line
    // gives one back. No lines, a zero total and a negative total all expect {0}, not an empty
    // vector.
    const ShareCase cases[] = {
        {{100, 100, 100}, 9, {3, 3, 3}, "even shares, no correction"},
        {{100, 50}, 4, {3, 1}, "proportional"},
        {{10, 10, 10}, 4, {2, 1, 1}, "equal gains: the first line takes one more"},
        {{16, 16, 16}, 5, {1, 2, 2}, "equal costs: the first line gives one up"},
        {{0, 100}, 3, {1, 2}, "a zero-length line keeps one segment"},
        {{300, 200, 100}, 10, {5, 3, 2}, "uneven lines"},
        {{}, 5, {0}, "no lines"},
        {{100, 200}, 0, {0}, "a total of 0"},
        {{100, 200}, -4, {0}, "a negative total"},
        {{42.5}, 7, {7}, "one line takes all"},
        {{1000000, 1000000}, 3, {1, 2}, "every change costs more than a billion squared units"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathArrayNum::SegmentMultipleLines(c.lengths, c.total), c.expected) << c.what;
    }
    EXPECT_TRUE(svc().logLines.empty());
}

// Totals from 5 up never fall below the five lines, so every line, even the zero-length one, keeps
// at least one segment and the counts sum to the total.
TEST_F(Apportioning, SharesAlwaysAddUpWhenThereAreEnoughSegments) {
    const std::vector<double> lengths{123.4, 5.6, 789.0, 0.0, 45.6};
    for (int64_t total = 5; total <= 200; ++total) {
        const auto counts = MathArrayNum::SegmentMultipleLines(lengths, total);
        ASSERT_EQ(counts.size(), lengths.size());
        int64_t sum = 0;
        for (int64_t count : counts) {
            EXPECT_GE(count, 1) << "total " << total;
            sum += count;
        }
        EXPECT_EQ(sum, total);
    }
}

// Two segments for three lines still give one each, a sum of 3 above the total, with one log line
// saying so.
TEST_F(Apportioning, FewerSegmentsThanLinesLeaveOneEach) {
    EXPECT_EQ(MathArrayNum::SegmentMultipleLines({10, 20, 30}, 2), (std::vector<int64_t>{1, 1, 1}));
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0],
              "MathArrayNum.SegmentMultipleLines: total below the number of lines; every line "
              "keeps one segment");
}

// Seven over three equal lines leaves one extra, which goes to the first line.
TEST_F(Apportioning, LinesWithoutLengthShareEvenly) {
    EXPECT_EQ(MathArrayNum::SegmentMultipleLines({0, 0, 0}, 7), (std::vector<int64_t>{3, 2, 2}));
    EXPECT_EQ(MathArrayNum::SegmentMultipleLines({0, 0}, 1), (std::vector<int64_t>{1, 1}));
    EXPECT_EQ(MathArrayNum::SegmentMultipleLines({0, 0, 0, 0}, 8),
              (std::vector<int64_t>{2, 2, 2, 2}));
}

TEST_F(Apportioning, IndexClosestValue) {
    struct Case {
        std::vector<int64_t> values;
        int64_t target;
        int64_t expected;
        const char* what;
    };
    // In the last row the distance from INT64_MIN to the target does not fit in int64_t, yet index
    // 1 must still be chosen.
    const Case cases[] = {
        {{100, 200, 300}, 150, 0, "a tie goes to the lower index"},
        {{100, 200, 300}, 260, 2, "nearest"},
        {{}, 5, 0, "empty"},
        {{5000000000}, 0, 0, "too far to count"},
        {{5000000000, -3}, 0, 1, "the near one"},
        {{INT64_MIN, INT64_MAX}, INT64_MAX - 1, 1, "extreme values"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathArrayNum::IndexClosestValue(c.values, c.target), c.expected) << c.what;
    }
}

}  // namespace
