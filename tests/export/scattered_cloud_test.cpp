// The scattered point cloud: its detail table and steps on small hand-made hull curves, then
// the whole computation on the sample design, checked for what a blue-noise cloud must be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "ExportDesignTest.h"
#include "export/pointcloud/BlueNoise.h"
#include "export/pointcloud/ScatteredPointCloud.h"
#include "hull/curves/HyTables.h"
#include "hull/outline/XSMState.h"
#include "platform/core/Exceptions.h"
#include "section/SectionBuilder.h"
#include "outputs/BenchDesign.h"

namespace {

using ScatteredPointCloud::Parameters;

// Each pair of rows, such as 90 and 89, straddles a band edge, so a band that began one value off
// would fail; only 100 gets the finest parameters, and 40 and 30 each form a band of their own.
TEST(ScatteredDetailTest, SliderValueGivesTheParameters) {
    struct Row {
        int64_t detail;
        // Braced in the order rawSegments, minDistance, step, as the three checks below read them.
        Parameters expected;
    };
    const Row rows[] = {
        {100, {434, 5, 5}},  {99, {386, 8, 10}},  {90, {386, 8, 10}},  {89, {338, 10, 15}},
        {80, {338, 10, 15}}, {79, {290, 15, 20}}, {70, {290, 15, 20}}, {69, {242, 20, 25}},
        {60, {242, 20, 25}}, {59, {194, 25, 30}}, {50, {194, 25, 30}}, {40, {194, 30, 30}},
        {30, {194, 35, 35}}, {29, {194, 45, 40}}, {20, {194, 45, 40}}, {19, {146, 50, 40}},
        {10, {146, 50, 40}}, {9, {146, 60, 40}},  {0, {146, 60, 40}},
    };
    for (const Row& r : rows) {
        const Parameters p = ScatteredPointCloud::SliderDetailEffectsPtCloud(r.detail);
        EXPECT_EQ(p.rawSegments, r.expected.rawSegments) << r.detail;
        EXPECT_EQ(p.minDistance, r.expected.minDistance) << r.detail;
        EXPECT_EQ(p.step, r.expected.step) << r.detail;
    }
}

TEST(ScatteredStepsTest, MirrorImagesFollowInOrder) {
    std::vector<Point3D> cloud = {{0, 1, 2}, {3.5, 4, -5}};
    // The images follow the originals in their original order, each with X negated and Y and Z
    // kept.
    ScatteredPointCloud::AppendMirrorImages(cloud);
    ASSERT_EQ(cloud.size(), 4u);
    EXPECT_EQ(cloud[2], (Point3D{0, 1, 2}));
    EXPECT_TRUE(std::signbit(cloud[2].X));  // the centre line's image is a negated zero
    EXPECT_EQ(cloud[3], (Point3D{-3.5, 4, -5}));
}

TEST(ScatteredStepsTest, AdjacentRepeatsAreReducedToTheFirst) {
    const double a = 1.0;
    // Epsilon is the spacing of doubles just above 1.0, so 1 + 8 epsilon lies eight units in the
    // last place above a, and two nextafter steps make ten.
    const double tenUlps =
        std::nextafter(std::nextafter(a + 8 * std::numeric_limits<double>::epsilon(), 2.0), 2.0);
    // One step more is the first value the tolerance no longer joins to a.
    const double elevenUlps = std::nextafter(tenUlps, 2.0);
    struct Case {
        const char* what;
        std::vector<Point3D> in, out;
    };
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"one", {{1, 2, 3}}, {{1, 2, 3}}},
        {"a run of three", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {4, 5, 6}}, {{1, 2, 3}, {4, 5, 6}}},
        {"repeats apart stay",
         {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}},
         {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}},
        {"zero and its negation", {{-0.0, 7, 1}, {0, 7, 1}}, {{-0.0, 7, 1}}},
        {"within ten units in the last place", {{a, 0, 0}, {tenUlps, 0, 0}}, {{a, 0, 0}}},
        {"eleven units apart", {{a, 0, 0}, {elevenUlps, 0, 0}}, {{a, 0, 0}, {elevenUlps, 0, 0}}},
        // Each compared with its neighbour: a drifting run keeps only its first point.
        {"drifting run",
         {{a, 0, 0}, {tenUlps, 0, 0}, {std::nextafter(tenUlps + 8e-16, 2.0), 0, 0}},
         {{a, 0, 0}}},
    };
    // Each case runs on its own copy, so a case cannot leak into the next.
    for (const Case& c : cases) {
        std::vector<Point3D> cloud = c.in;
        ScatteredPointCloud::RemoveAdjacentDuplicates(cloud);
        EXPECT_EQ(cloud, c.out) << c.what;
    }
}

// A hull of "Length" 6 with hand-made curves.
class ScatteredCurvesTest : public ExportDesignTest {
  protected:
    void SetUp() override {
        ExportDesignTest::SetUp();
        Set("Length", 6);
        // The values read as hundredths: 500 at station 2 becomes the waterline point with X 5 and
        // Z 0 in the cases below, and stations whose value is 0 give no waterline point.
        Hy::waL = {0, 0, 500, 725, 0, 650, 0};
        Hy::smB = {0, 100, 900, 950, 1000, 880, 10};
        // smB gives the seam's X and smS its Z, both as hundredths; unlike the waterline, a seam
        // point is made even where smB is 0, as at station 0.
        Hy::smS = {30000, 29000, 25050, 25000, 24000, 26000, 27000};
    }
    void TearDown() override {
        // The tables were set on Hy itself, so they are reset before the base teardown runs.
        Hy::Reset();
        ExportDesignTest::TearDown();
    }
};

TEST_F(ScatteredCurvesTest, WaterlineAndSeamPointsEveryStep) {
    struct Case {
        int64_t step;
        std::vector<Point3D> expected;
    };
    const Case cases[] = {
        {2, {{5, 2, 0}, {0, 0, 300}, {9, 2, 250.5}, {10, 4, 240}, {0.1, 6, 270}}},
        {4, {{0, 0, 300}, {10, 4, 240}}},  // 6 is not a multiple of 4
        {1,
         {{5, 2, 0},
          {7.25, 3, 0},
          {6.5, 5, 0},
          {0, 0, 300},
          {1, 1, 290},
          {9, 2, 250.5},
          {9.5, 3, 250},
          {10, 4, 240},
          {8.8, 5, 260},
          {0.1, 6, 270}}},
    };
    for (const Case& c : cases) {
        // The cloud starts with a point of its own to show that the points are appended and the
        // existing ones kept.
        std::vector<Point3D> cloud{{1, 1, 1}};
        ScatteredPointCloud::AppendWaterlineAndSeamPoints(cloud, c.step);
        std::vector<Point3D> expected{{1, 1, 1}};
        // The waterline points come first, then the seam points, each run in station order.
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(cloud, expected) << "step " << c.step;
    }
    std::vector<Point3D> cloud;
    // A step of 0 is refused with an exception rather than giving an empty run.
    EXPECT_THROW(ScatteredPointCloud::AppendWaterlineAndSeamPoints(cloud, 0),
                 InvalidArgumentException);
}

TEST_F(ScatteredCurvesTest, WarningComesFirstAndNamesTheWait) {
    struct Case {
        double minDistance;
        std::string message;
    };
    const std::string many =
        "This may take many minutes to compute. You will be watching the spinning beachball "
        "for a while.";
    const std::string several = "This may take several minutes to compute.";
    // The message changes between a distance of 8 and one of 10: below, the longer "many minutes"
    // text; from 10 up, "several minutes".
    const Case cases[] = {{5, many}, {8, many}, {10, several}, {60, several}};
    for (const Case& c : cases) {
        std::vector<std::string> events;
        // Parameters 3 segments, the case's distance and step 2; on this hull of 6 the sections
        // are asked at stations 1 to 5, never at the ends.
        const ScatteredPointCloud::Request request{
            {3, c.minDistance, 2},
            [&](int64_t station, int64_t segments) {
                events.push_back("section " + std::to_string(station) + " of " +
                                 std::to_string(segments));
                auto section = std::make_shared<PolylineG>();
                section->nodes() = {{0, 50}, {5, 20}, {8, -10}, {0, -30}};
                return section;
            },
            [&](const std::string& message, const std::string& title, bool flag, int64_t seconds) {
                events.push_back(title + ": " + message + (flag ? " true " : " false ") +
                                 std::to_string(seconds));
            }};
        const auto cloud = ScatteredPointCloud::CalcRandomPointCloud(request);
        ASSERT_TRUE(cloud);
        // One notice and five sections, the notice first.
        ASSERT_EQ(events.size(), 6u);
        EXPECT_EQ(events[0], "Be Patient: " + c.message + " false 7");
        EXPECT_EQ(events[1], "section 1 of 3");
        EXPECT_EQ(events[5], "section 5 of 3");
        EXPECT_TRUE(svc().errorReports.empty());
    }
}

TEST_F(ScatteredCurvesTest, FailurePartWayGivesNoCloud) {
    int built = 0;
    ScatteredPointCloud::Request request{
        {3, 10, 2},
        [&](int64_t station, int64_t) -> std::shared_ptr<PolylineG> {
            ++built;
            if (station == 4) {
                return nullptr;  // its builder has reported why
            }
            auto section = std::make_shared<PolylineG>();
            section->nodes() = {{0, 50}, {5, 20}};
            return section;
        },
        [](const std::string&, const std::string&, bool, int64_t) {}};
    // A null section gives no cloud and no error report, since the null itself stands for a
    // failure already reported.
    EXPECT_FALSE(ScatteredPointCloud::CalcRandomPointCloud(request));
    EXPECT_EQ(built, 4);
    EXPECT_TRUE(svc().errorReports.empty());

    // Step 0 leads to an exception instead of a null: that failure is reported once and logged
    // under CalcRandomPointCloud.
    request.parameters.step = 0;
    request.sections = [](int64_t, int64_t) { return std::make_shared<PolylineG>(); };
    EXPECT_FALSE(ScatteredPointCloud::CalcRandomPointCloud(request));
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - winMain.CalcRandomPointCloud");
}

// --- The sample design ---------------------------------------------------------------------

// Points filed by their whole-millimetre station, each station's points sorted by Z, so that
// the points near a point are found among the few stations within the distance.
class StationIndex {
  public:
    explicit StationIndex(const std::vector<Point3D>& points) {
        for (const Point3D& p : points) {
            // llround takes halves away from zero, so Y 2.5 is filed at 3 and Y -0.5 at -1.
            byStation_[std::llround(p.Y)].push_back(p);
        }
        for (auto& [station, list] : byStation_) {
            // Sorting by Z lets CountCloserThan find a station's band of Z with a binary search.
            std::sort(list.begin(), list.end(),
                      [](const Point3D& a, const Point3D& b) { return a.Z < b.Z; });
        }
    }
    // The points closer than d to p, p itself (the same coordinates) left out.
    std::size_t CountCloserThan(const Point3D& p, double d, bool countSelf) const {
        std::size_t count = 0;
        // Rounding moves each Y by at most half, so a point closer than d lies fewer than d + 1
        // stations away, at most ceil(d); with d 20 the stations from 20 below to 20 above are
        // searched.
        const int64_t reach = static_cast<int64_t>(std::ceil(d));
        const int64_t station = std::llround(p.Y);
        for (auto it = byStation_.lower_bound(station - reach);
             it != byStation_.end() && it->first <= station + reach; ++it) {
            const std::vector<Point3D>& list = it->second;
            // Starts at the first point with Z at least p.Z - d; the loop ends past p.Z + d, and
            // only points in that band get the full distance test.
            auto q = std::lower_bound(list.begin(), list.end(), p.Z - d,
                                      [](const Point3D& a, double z) { return a.Z < z; });
            for (; q != list.end() && q->Z <= p.Z + d; ++q) {
                if (!countSelf && *q == p) {
                    continue;
                }
                const double dx = p.X - q->X, dy = p.Y - q->Y, dz = p.Z - q->Z;
                // The test is strict: a point exactly d away is not counted.
                count += dx * dx + dy * dy + dz * dz < d * d ? 1 : 0;
            }
        }
        return count;
    }

  private:
    // An ordered map, so lower_bound can start at the lowest station in reach.
    std::map<int64_t, std::vector<Point3D>> byStation_;
};

bool AlongTheHull(const Point3D& a, const Point3D& b) {
    // Orders by Y, then X, then Z; the sort check and the binary search for mirror images below
    // both rely on this one order.
    return std::tie(a.Y, a.X, a.Z) < std::tie(b.Y, b.X, b.Z);
}

class SampleScatteredTest : public ServicesTest, public ::testing::WithParamInterface<int64_t> {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        OpenHullModel(5000);
    }
};

TEST_P(SampleScatteredTest, EvenlySpreadSymmetricSortedAndWithoutRepeats) {
    // The slider value the suite runs with picks the distance and step via the detail table.
    const Parameters p = ScatteredPointCloud::SliderDetailEffectsPtCloud(GetParam());
    const double d = p.minDistance;
    int warnings = 0;
    const ScatteredPointCloud::Request request{
        p, &SectionBuilder::CreateRtPolyApproxEqual,
        [&](const std::string&, const std::string&, bool, int64_t) { ++warnings; }};
    const std::optional<std::vector<Point3D>> result =
        ScatteredPointCloud::CalcRandomPointCloud(request);
    ASSERT_TRUE(result);
    const std::vector<Point3D>& cloud = *result;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_TRUE(svc().messages.empty());

    // Sorted along the hull, no two neighbours alike, every point's mirror image present.
    EXPECT_TRUE(std::is_sorted(cloud.begin(), cloud.end(), AlongTheHull));
    // With the cloud sorted, any two equal points would be neighbours, so this check shows that no
    // point appears twice.
    EXPECT_EQ(std::adjacent_find(cloud.begin(), cloud.end()), cloud.end());
    for (const Point3D& q : cloud) {
        // A centre-line point finds itself, since -0.0 and 0 compare equal.
        ASSERT_TRUE(
            std::binary_search(cloud.begin(), cloud.end(), Point3D{-q.X, q.Y, q.Z}, AlongTheHull))
            << q.X << " " << q.Y << " " << q.Z;
    }

    // The waterline and seam points are all there; the other points of the right half keep
    // their distance.
    std::vector<Point3D> lines;
    // The same step the cloud used, so these are exactly the waterline and seam points it should
    // hold.
    ScatteredPointCloud::AppendWaterlineAndSeamPoints(lines, p.step);
    const std::set<std::tuple<double, double, double>> linePoints = [&] {
        std::set<std::tuple<double, double, double>> s;
        for (const Point3D& q : lines) {
            s.insert({q.X, q.Y, q.Z});
        }
        return s;
    }();
    std::vector<Point3D> scattered;
    std::size_t linesFound = 0;
    for (const Point3D& q : cloud) {
        // Right-half and centre-line points that match a line point are counted; other points with
        // X above 0 are the scattered ones, while other centre-line points and the left half are
        // left out.
        if (q.X >= 0 && linePoints.count({q.X, q.Y, q.Z})) {
            ++linesFound;
        } else if (q.X > 0) {
            scattered.push_back(q);
        }
    }
    // With no point repeated, equal counts mean every line point is in the cloud.
    EXPECT_EQ(linesFound, linePoints.size());
    const StationIndex index(scattered);
    for (const Point3D& q : scattered) {
        // No two scattered points are closer than the distance; the line points are exempt from
        // it.
        ASSERT_EQ(index.CountCloserThan(q, d, false), 0u) << q.X << " " << q.Y << " " << q.Z;
    }

    // Every candidate lies closer than d to a point kept on the right half. A kept point that
    // falls on a waterline or seam point stays as that point.
    const auto candidates = BlueNoise::RawManyPoints(p.rawSegments, request.sections);
    ASSERT_TRUE(candidates);
    std::set<std::tuple<double, double, double>> linesKept;
    for (const Point3D& c : *candidates) {
        if (linePoints.count({c.X, c.Y, c.Z})) {
            linesKept.insert({c.X, c.Y, c.Z});
        }
    }
    std::vector<Point3D> rightHalf = scattered;
    for (const Point3D& q : cloud) {
        // The covering set is the scattered points plus every centre-line point and every line
        // point that was itself a candidate.
        if (q.X == 0 || linesKept.count({q.X, q.Y, q.Z})) {
            rightHalf.push_back(q);
        }
    }
    const StationIndex kept(rightHalf);
    for (const Point3D& c : *candidates) {
        // countSelf is true, so a candidate that was kept covers itself.
        ASSERT_GT(kept.CountCloserThan(c, d, true), 0u) << c.X << " " << c.Y << " " << c.Z;
    }
}

// Slider 60 (20 mm apart) and 100 (5 mm apart, about 2 million candidates).
INSTANTIATE_TEST_SUITE_P(Distances, SampleScatteredTest, ::testing::Values(60, 100));

}  // namespace
