// Sorting 3-D points by named axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "export/pointcloud/ArrayTools.h"
#include "platform/core/ModuleState.h"

namespace {

// SortPoints3D stores its axis names in the static fields mPrimary and mSecondary, and
// ComparePoints3D_Simple reads them later, so every test ends by resetting them.
class ArrayToolsTest : public ::testing::Test {
  protected:
    void TearDown() override { ModuleState::ResetAll(); }
};

// Eight points on the corners of a box, each coordinate 0 or 1, listed in an order no sort
// keeps: the sorted order names the axes compared.
std::vector<Point3D> Corners() {
    // Each of the 8 combinations of 0 and 1 appears exactly once, so any two points differ on at
    // least one axis.
    return {{1, 0, 1}, {0, 1, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 1}};
}

// The corners in the order of the given axes, the first compared first.
std::vector<Point3D> CornersBy(const std::string& axes) {
    std::vector<Point3D> corners = Corners();
    auto field = [](const Point3D& p, char axis) {
        // Any letter other than X or Y reads Z; the cases only pass X, Y and Z.
        return axis == 'X' ? p.X : axis == 'Y' ? p.Y : p.Z;
    };
    // Axes left out of the string are never compared. The stable sort keeps ties in list order,
    // but the check below does not rely on that order.
    std::stable_sort(corners.begin(), corners.end(), [&](const Point3D& a, const Point3D& b) {
        for (char axis : axes) {
            if (field(a, axis) != field(b, axis)) {
                return field(a, axis) < field(b, axis);
            }
        }
        // Equal on every named axis means neither point comes first.
        return false;
    });
    return corners;
}

TEST_F(ArrayToolsTest, AxisNamesChooseTheOrder) {
    struct Case {
        std::string primary, secondary;
        std::string axes;  // compared in this order
        std::string storedPrimary, storedSecondary;
    };
    // Names are trimmed and upper-cased. An empty primary becomes X. An empty or repeated
    // secondary becomes the axis after the primary in the cycle X, Y, Z; the remaining axis comes
    // third. An unknown primary such as W is stored as it is.
    const Case cases[] = {
        {"Y", "X", "YXZ", "Y", "X"}, {"y", " x ", "YXZ", "Y", "X"},
        {"", "", "XYZ", "X", "Y"},   {"X", "X", "XYZ", "X", "Y"},
        {"Y", "", "YZX", "Y", "Z"},  {"Z", "", "ZXY", "Z", "X"},
        {"X", "Z", "XZY", "X", "Z"}, {"\tz\n", "y", "ZYX", "Z", "Y"},
        {"W", "Y", "YX", "W", "Y"},  // another name compares all equal; Z never compared
        {"W", "", "X", "W", ""},     // then the empty name, then X only
    };
    for (const Case& c : cases) {
        std::vector<Point3D> points = Corners();
        ArrayTools::SortPoints3D(points, c.primary, c.secondary);
        EXPECT_EQ(ArrayTools::mPrimary, c.storedPrimary) << c.primary << "," << c.secondary;
        EXPECT_EQ(ArrayTools::mSecondary, c.storedSecondary) << c.primary << "," << c.secondary;
        // Ties are left in no particular order: compare only what the axes decide.
        const std::vector<Point3D> expected = CornersBy(c.axes);
        // For "YX", Z is never compared, so two points that tie on Y and X may come in either Z
        // order.
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (char axis : c.axes) {
                const double got = axis == 'X'   ? points[i].X
                                   : axis == 'Y' ? points[i].Y
                                                 : points[i].Z;
                const double want = axis == 'X'   ? expected[i].X
                                    : axis == 'Y' ? expected[i].Y
                                                  : expected[i].Z;
                EXPECT_EQ(got, want) << c.primary << "," << c.secondary << " point " << i;
            }
        }
    }
}

TEST_F(ArrayToolsTest, ComparisonFollowsTheLastSortsAxes) {
    std::vector<Point3D> none;
    // Sorting an empty or a one-point list still stores the axis names that later comparisons use.
    ArrayTools::SortPoints3D(none, "Y", "X");
    EXPECT_TRUE(none.empty());
    std::vector<Point3D> one{{3, 2, 1}};
    ArrayTools::SortPoints3D(one, "Z", "");
    EXPECT_EQ(one, (std::vector<Point3D>{{3, 2, 1}}));
    EXPECT_EQ(ArrayTools::mPrimary, "Z");

    // The empty sort is run only to set the axes to Y, then X, then Z.
    ArrayTools::SortPoints3D(none, "Y", "X");
    // Y decides first: 1 < 2 gives -1, even though b is larger on X and Z.
    EXPECT_EQ(ArrayTools::ComparePoints3D_Simple({0, 1, 0}, {5, 2, 5}), -1);
    // Y ties at 2, so X decides: 5 > 0.
    EXPECT_EQ(ArrayTools::ComparePoints3D_Simple({5, 2, 0}, {0, 2, 5}), 1);
    // Y and X tie, so the third axis, Z, decides: 7 > 5.
    EXPECT_EQ(ArrayTools::ComparePoints3D_Simple({0, 2, 7}, {0, 2, 5}), 1);
    // -0.0 compares equal to 0 on every axis.
    EXPECT_EQ(ArrayTools::ComparePoints3D_Simple({0, 2, 5}, {-0.0, 2, 5}), 0);
}

TEST_F(ArrayToolsTest, TheOneResetForgetsTheLastSortsAxes) {
    std::vector<Point3D> none;
    ArrayTools::SortPoints3D(none, "Y", "X");
    ASSERT_EQ(ArrayTools::ComparePoints3D_Simple({0, 1, 0}, {0, 2, 0}), -1);

    // After the reset both names are empty, which leaves X as the only axis compared.
    ModuleState::ResetAll();
    EXPECT_EQ(ArrayTools::mPrimary, "");
    EXPECT_EQ(ArrayTools::mSecondary, "");
    // Before any sort only X is compared.
    EXPECT_EQ(ArrayTools::ComparePoints3D_Simple({0, 1, 0}, {0, 2, 0}), 0);
    EXPECT_EQ(ArrayTools::ComparePoints3D_Simple({0, 1, 0}, {1, 0, 0}), -1);
}

TEST_F(ArrayToolsTest, OneAxis) {
    // CompareAxis returns 0 for a lower-case name and for any NaN on either side.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Point3D a, b;
        std::string axis;
        int64_t expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, {2, 0, 0}, "X", -1},  {{2, 0, 0}, {1, 0, 0}, "X", 1},
        {{1, 5, 0}, {1, 5, 0}, "Y", 0},   {{0, 0, -1}, {0, 0, -2}, "Z", 1},
        {{1, 0, 0}, {2, 0, 0}, "x", 0},  // names are upper case by then
        {{nan, 0, 0}, {2, 0, 0}, "X", 0}, {{2, 0, 0}, {nan, 0, 0}, "X", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrayTools::CompareAxis(c.a, c.b, c.axis), c.expected) << c.axis;
    }
}

TEST_F(ArrayToolsTest, ValuesThatAreNotNumbersSortLast) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Point3D> points;
    for (int i = 0; i < 200; ++i) {
        // NaN falls on i = 0, 3, ..., 198: 67 points. The others take the value (i * 37) mod 101.
        points.push_back({i % 3 == 0 ? nan : static_cast<double>((i * 37) % 101), 0, 0});
    }
    ArrayTools::SortPoints3D(points, "X", "");
    const auto firstNaN = std::find_if(points.begin(), points.end(),
                                       [](const Point3D& p) { return std::isnan(p.X); });
    // The numbers before the first NaN come in ascending order.
    EXPECT_TRUE(std::is_sorted(points.begin(), firstNaN,
                               [](const Point3D& a, const Point3D& b) { return a.X < b.X; }));
    EXPECT_TRUE(
        std::all_of(firstNaN, points.end(), [](const Point3D& p) { return std::isnan(p.X); }));
    // All 67 NaN values are gathered at the end.
    EXPECT_EQ(points.end() - firstNaN, 67);
}

}  // namespace
