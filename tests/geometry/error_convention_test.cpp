/*
 * Checks how routines report a failure: one error report opening with the exception type, module
 * and method, one "Exception - " log line, and an early return that keeps work done before the
 * failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/Apportioning.h"
#include "geometry/IntegerXCurve.h"
#include "support/TestEnvironment.h"

namespace {

class GeometryErrorConvention : public ServicesTest {};

TEST_F(GeometryErrorConvention, AValueBeyondInt64IsReportedAndTheRoutineEnds) {
    std::vector<Point> points{{0, 1e10}, {2, 1e10}};
    std::vector<int64_t> values;
    // Y = 1e10 scaled by 1e10 is 1e20, beyond the int64_t maximum of about 9.22e18, so rounding
    // fails after the array was sized.
    MathMethods::CalcPointArrayEveryIntegerX(points, values, 10000000000, true);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    const std::string& report = svc().errorReports[0];
    EXPECT_EQ(report.rfind("InvalidArgumentException in MathMethods.CalcPointArrayEveryIntegerX\n\n"
                           "MODULE: MathMethods\nMETHOD: CalcPointArrayEveryIntegerX",
                           0),
              0u)
        << report;
    EXPECT_NE(report.find("ERROR MESSAGE: Cannot round"), std::string::npos) << report;
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0], "Exception - MathMethods.CalcPointArrayEveryIntegerX");
    EXPECT_EQ(values.size(), 3u) << "what was done before the failure stays";
}

TEST_F(GeometryErrorConvention, SharesTooLargeToCountGiveNoArray) {
    // A share of 1e300 of the int64_t maximum cannot be counted, so the result is empty.
    const auto counts =
        MathArrayNum::SegmentMultipleLines({1e300, 1}, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(counts.empty());
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find("MODULE: MathArrayNum\nMETHOD: SegmentMultipleLines"),
              std::string::npos);
    ASSERT_EQ(svc().logLines.size(), 1u);
    EXPECT_EQ(svc().logLines[0], "Exception - MathArrayNum.SegmentMultipleLines");
}

}  // namespace
