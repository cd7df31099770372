#include "export/pointcloud/ArrayTools.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/core/ModuleState.h"

namespace {

std::string upperTrimmed(const std::string& name) {
    const char* blanks = " \t\r\n\f\v";
    const std::size_t first = name.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    std::string text = name.substr(first, name.find_last_not_of(blanks) - first + 1);
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The axis after a named one, or nothing after a name that is no axis.
const char* axisAfter(const std::string& axis) {
    if (axis == "X") {
        return "Y";
    }
    if (axis == "Y") {
        return "Z";
    }
    return axis == "Z" ? "X" : nullptr;
}

std::string thirdAxis(const std::string& primary, const std::string& secondary) {
    for (const char* axis : {"X", "Y"}) {
        if (primary != axis && secondary != axis) {
            return axis;
        }
    }
    return "Z";
}

// The field of a named axis, or nothing for a name that is no axis.
using Field = double Point3D::*;
Field fieldOf(const std::string& axis) {
    if (axis == "X") {
        return &Point3D::X;
    }
    if (axis == "Y") {
        return &Point3D::Y;
    }
    return axis == "Z" ? &Point3D::Z : nullptr;
}

// a before b on one field, numbers ascending and values that are not numbers after them all: a
// strict weak order even where the three-way comparison calls every pair with such a value equal.
bool before(double a, double b) {
    if (std::isnan(a)) {
        return false;
    }
    return std::isnan(b) || a < b;
}

}  // namespace

namespace ArrayTools {

void SortPoints3D(std::vector<Point3D>& points, const std::string& primary,
                  const std::string& secondary) {
    const std::string named = upperTrimmed(primary);
    mPrimary = named.empty() ? std::string("X") : named;
    mSecondary = upperTrimmed(secondary);
    if (mSecondary.empty() || mSecondary == mPrimary) {
        if (const char* next = axisAfter(mPrimary)) {
            mSecondary = std::string(next);
        }
    }
    std::array<Field, 3> fields{fieldOf(mPrimary), fieldOf(mSecondary),
                                fieldOf(thirdAxis(mPrimary, mSecondary))};
    const auto last = std::remove(fields.begin(), fields.end(), nullptr);
    std::sort(points.begin(), points.end(), [&](const Point3D& a, const Point3D& b) {
        for (auto f = fields.begin(); f != last; ++f) {
            if (before(a.**f, b.**f)) {
                return true;
            }
            if (before(b.**f, a.**f)) {
                return false;
            }
        }
        return false;
    });
}

int64_t CompareAxis(const Point3D& a, const Point3D& b, const std::string& axis) {
    const Field field = fieldOf(axis);
    if (field == nullptr) {
        return 0;
    }
    if (a.*field < b.*field) {
        return -1;
    }
    return a.*field > b.*field ? 1 : 0;
}

int64_t ComparePoints3D_Simple(const Point3D& a, const Point3D& b) {
    for (const std::string& axis : {mPrimary, mSecondary, thirdAxis(mPrimary, mSecondary)}) {
        if (const int64_t r = CompareAxis(a, b, axis); r != 0) {
            return r;
        }
    }
    return 0;
}

void Reset() {
    mPrimary.clear();
    mSecondary.clear();
}

namespace {
// The axis names outlive a sort, so a test that sorts would otherwise decide how the next one's
// comparisons go.
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

}  // namespace ArrayTools
