// The arithmetic of the location specifier's arrows and the stations a span selects.

#include <gtest/gtest.h>

#include <vector>

#include "ui/location/StationSelection.h"
#include "ui/location/StationStep.h"

namespace {

// Shift gives 100 whether or not option is held, option alone gives 1, and neither gives the
// default step of 10.
TEST(StationStepTest, ShiftWinsOverOption) {
    EXPECT_EQ(StationStep::ArrowStep(false, false), 10);
    EXPECT_EQ(StationStep::ArrowStep(true, false), 100);
    EXPECT_EQ(StationStep::ArrowStep(false, true), 1);
    EXPECT_EQ(StationStep::ArrowStep(true, true), 100);
}

struct StepRow {
    int64_t value;
    int64_t step;
    int64_t expected;
};

// Down rounds the value to the nearest multiple of the step, takes one step off, and never goes
// below the step itself. For example, 234 at step 10 rounds to 230 and becomes 220, while 3 would
// fall to -10 and is held at 10.
TEST(StationStepTest, DownLandsOnTheGridAndStopsAtTheStep) {
    const std::vector<StepRow> rows = {
        {100, 10, 90},
        {234, 10, 220},
        {236, 10, 230},
        {96, 10, 90},
        {94, 10, 80},
        {10, 10, 10},
        {3, 10, 10},
        {100, 100, 100},
        {160, 100, 100},
        {1234, 100, 1100},
        {360, 100, 300},
        {340, 100, 200},
        {100, 1, 99},
        {1, 1, 1},
        // Exact halves go away from zero.
        {235, 10, 230},
    };
    for (const StepRow& r : rows) {
        EXPECT_EQ(StationStep::Down(r.value, r.step), r.expected) << r.value << " step " << r.step;
    }
}

// Up rounds to the nearest multiple, adds one step, and is capped at the ceiling snapped down to
// the step grid. For example, 236 at step 10 rounds to 240 and becomes 250, while 4999 at step 100
// is capped at 4900.
TEST(StationStepTest, UpLandsOnTheGridAndStopsBelowTheCeiling) {
    struct Row {
        int64_t value, step, ceiling, expected;
    };
    const std::vector<Row> rows = {
        {100, 10, 4999, 110},
        {100, 100, 4999, 200},
        {100, 1, 4999, 101},
        {234, 10, 4999, 240},
        {236, 10, 4999, 250},
        {96, 10, 4999, 110},
        {94, 10, 4999, 100},
        {1234, 100, 4999, 1300},
        {4990, 10, 4999, 4990},
        {4999, 10, 4999, 4990},
        {4999, 100, 4999, 4900},
        {4999, 1, 4999, 4999},
        {160, 100, 4999, 300},
        {149, 100, 4999, 200},
        {660, 10, 666, 660},
        {600, 100, 666, 600},
        {665, 1, 666, 666},
        {666, 1, 666, 666},
        // Exact halves go away from zero.
        {235, 10, 4999, 250},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(StationStep::Up(r.value, r.step, r.ceiling), r.expected)
            << r.value << " step " << r.step << " ceiling " << r.ceiling;
    }
}

// SnappedCeiling rounds down to the step, so a ceiling below one step snaps to 0.
TEST(StationStepTest, NearestCentimetre) {
    EXPECT_EQ(StationStep::NearestCentimetre(234), 230);
    EXPECT_EQ(StationStep::NearestCentimetre(236), 240);
    EXPECT_EQ(StationStep::NearestCentimetre(235), 240);
    EXPECT_EQ(StationStep::NearestCentimetre(3), 0);
    EXPECT_EQ(StationStep::SnappedCeiling(5207, 10), 5200);
    EXPECT_EQ(StationStep::SnappedCeiling(66, 100), 0);
}

struct SpanRow {
    int64_t start, end, interval;
    std::vector<int64_t> expected;
};

// The list runs from the start in whole intervals and includes the end only when it lies on the
// grid: 100 to 950 stops at 900.
TEST(StationSelectionTest, StationsOfASpan) {
    const std::vector<SpanRow> rows = {
        {100, 100, 100, {100}},
        {100, 1000, 100, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {100, 950, 100, {100, 200, 300, 400, 500, 600, 700, 800, 900}},
        {100, 150, 200, {100}},
        {100, 300, 100, {100, 200, 300}},
        {10, 4990, 2000, {10, 2010, 4010}},
        // An interval below 1 cannot step: the start alone, and no endless loop.
        {100, 1000, 0, {100}},
        {100, 1000, -20, {100}},
    };
    for (const SpanRow& r : rows) {
        EXPECT_EQ(StationSelection::Stations(r.start, r.end, r.interval), r.expected)
            << r.start << " .. " << r.end << " every " << r.interval;
    }
}

TEST(StationSelectionTest, TheLastStepNeverOverflows) {
    // The station after top - 2 would be top + 6, which is INT64_MAX + 1, so the list must end at
    // top - 2.
    const int64_t top = INT64_MAX - 5;
    EXPECT_EQ(StationSelection::Stations(top - 10, top, 8),
              (std::vector<int64_t>{top - 10, top - 2}));
}

}  // namespace
