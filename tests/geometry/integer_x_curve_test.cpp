/*
 * Checks MathMethods::CalcPointArrayEveryIntegerX, which rounds the first and last X of a point
 * list in place, sizes the value array to the last X + 1 and writes scaled, rounded Y for every
 * whole X between them. The final flag turns on the ascending-X check. Input errors appear as one
 * message with the arrays left unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/IntegerXCurve.h"
#include "support/TestEnvironment.h"

namespace {

constexpr const char* kTooFew = "CalcPointArrayEveryIntegerX needs at least two values.";
constexpr const char* kNotAscending =
    "CalcPointArrayEveryIntegerX needs continuously ascending values in the X values of apExist.";

class IntegerXCurve : public ServicesTest {};

TEST_F(IntegerXCurve, FewerThanTwoPointsChangeNothing) {
    // Both an empty list and a single point are refused before any change to points or values.
    for (const std::vector<Point>& input : {std::vector<Point>{}, std::vector<Point>{{0.4, 2}}}) {
        svc().messages.clear();
        std::vector<Point> points = input;
        std::vector<int64_t> values{7, 8};
        MathMethods::CalcPointArrayEveryIntegerX(points, values, 100, true);
        EXPECT_EQ(points, input);
        EXPECT_EQ(values, (std::vector<int64_t>{7, 8}));
        ASSERT_EQ(svc().messages.size(), 1u);
        EXPECT_EQ(svc().messages[0], kTooFew);
    }
}

TEST_F(IntegerXCurve, EndXsAreRoundedAndKeptApartInPlace) {
    struct Case {
        double firstX, secondX;
        double expectedFirst, expectedLast;
        const char* what;
    };
    // The ends are kept at least one apart: 0.2 and 0.3 both round to 0, so the last becomes 1;
    // 0.6 and 0.7 both round to 1, so the first becomes 0.
    const Case cases[] = {
        {0.2, 0.3, 0, 1, "both round to 0: the last moves up"},
        {0.6, 0.7, 0, 1, "the first rounds onto the second: it moves down"},
        {2.5, 7.5, 3, 8, "halves round away from zero"},
    };
    for (const auto& c : cases) {
        std::vector<Point> points{{c.firstX, 1}, {c.secondX, 2}};
        std::vector<int64_t> values;
        MathMethods::CalcPointArrayEveryIntegerX(points, values, 100, true);
        EXPECT_EQ(points[0].X, c.expectedFirst) << c.what;
        EXPECT_EQ(points[1].X, c.expectedLast) << c.what;
        ASSERT_EQ(values.size(), static_cast<std::size_t>(c.expectedLast) + 1) << c.what;
        EXPECT_EQ(values[static_cast<std::size_t>(c.expectedFirst)], 100) << c.what;
        EXPECT_EQ(values.back(), 200) << c.what;
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(IntegerXCurve, InterpolatesEveryWholeX) {
    std::vector<Point> points{{0, 0}, {10, 10}, {20, 0}};
    std::vector<int64_t> values;
    MathMethods::CalcPointArrayEveryIntegerX(points, values, 100, true);
    std::vector<int64_t> expected;
    for (int x = 0; x <= 20; ++x) {
        expected.push_back(100 * (x <= 10 ? x : 20 - x));
    }
    EXPECT_EQ(values, expected);
}

TEST_F(IntegerXCurve, EndValuesAreRoundedBeforeScaling) {
    std::vector<Point> points{{0, 12.4}, {3.5, 12.4}, {7, 12.4}};
    std::vector<int64_t> values;
    MathMethods::CalcPointArrayEveryIntegerX(points, values, 100, true);
    // End Y is rounded first, 12.4 to 12, then scaled to 1200; interior X take the scaled 12.4,
    // 1240.
    EXPECT_EQ(values, (std::vector<int64_t>{1200, 1240, 1240, 1240, 1240, 1240, 1240, 1200}));
}

TEST_F(IntegerXCurve, ElementsBeforeTheFirstXAreNotWritten) {
    // X 6.2 falls between whole numbers, so values[6] and values[7] are interpolated from
    // neighbouring points and rounded after scaling by 10.
    std::vector<Point> points{{5, 1}, {6.2, 2}, {8, 4}};
    // Resizing keeps the earlier entries below the first X; only X 5 to 8 are written.
    std::vector<int64_t> values{-7, -7, -7};
    MathMethods::CalcPointArrayEveryIntegerX(points, values, 10, true);
    ASSERT_EQ(values.size(), 9u);
    EXPECT_EQ(values[0], -7);
    EXPECT_EQ(values[2], -7);
    EXPECT_EQ(values[5], 10);
    EXPECT_EQ(values[6], 18);  // 1 + (2 - 1) / 1.2 = 1.833…
    EXPECT_EQ(values[7], 29);  // 2 + 2 × 0.8 / 1.8 = 2.888…
    EXPECT_EQ(values[8], 40);
}

TEST_F(IntegerXCurve, OnlyTheTwoEndsWhenTheyAreOneApart) {
    // After rounding, the ends are 3 and 4 with nothing between, so the middle point is not used
    // and indices 0 to 2 stay at the zero of a fresh resize.
    std::vector<Point> points{{3.1, 5}, {3.4, 6}, {3.7, 9}};
    std::vector<int64_t> values;
    MathMethods::CalcPointArrayEveryIntegerX(points, values, 1, false);
    EXPECT_EQ(points.front().X, 3);
    EXPECT_EQ(points.back().X, 4);
    EXPECT_EQ(values, (std::vector<int64_t>{0, 0, 0, 5, 9}));
}

TEST_F(IntegerXCurve, NotAscendingIsReportedWithTheCheck) {
    // The ends are rounded before the ascending check fails, so points change while values do not.
    std::vector<Point> points{{0.4, 0}, {5, 1}, {3, 2}, {9.6, 0}};
    std::vector<int64_t> values{1, 2, 3};
    MathMethods::CalcPointArrayEveryIntegerX(points, values, 100, true);
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0], kNotAscending);
    EXPECT_EQ(values, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(points.front().X, 0) << "the end adjustments stay";
    EXPECT_EQ(points.back().X, 10) << "the end adjustments stay";
}

TEST_F(IntegerXCurve, WithoutTheCheckItStaysInsideItsArrays) {
    // Unchecked out-of-order points still give 11 values, for X 0 to 10, and no error report.
    std::vector<Point> points{{0, 0}, {5, 1}, {3, 2}, {9.6, 0}};
    std::vector<int64_t> values;
    MathMethods::CalcPointArrayEveryIntegerX(points, values, 100, false);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_EQ(values.size(), 11u);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(IntegerXCurve, NegativeXHasNoElements) {
    // A first X of -3.2 rounds to -3; only X 0 to 2 get elements.
    std::vector<Point> points{{-3.2, 0}, {2, 10}};
    std::vector<int64_t> values;
    MathMethods::CalcPointArrayEveryIntegerX(points, values, 100, false);
    // Y = 2 (x + 3) from the first point, rounded to X -3.
    EXPECT_EQ(values, (std::vector<int64_t>{600, 800, 1000}));
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
