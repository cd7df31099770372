/*
 * Measures a right-half section below the waterline and checks it against the area the underwater
 * solver held for its station. Below clips the closed polygon at Y = 0 and takes its shoelace
 * area, and WettedGirth sums the outline's length at or below the waterline. compareWithin sets
 * how far the two areas may differ. CompareAt widens that margin where curves cross the seam, by
 * the larger of an area share and a strip along the girth.
 */
#include "section/SectionUnderwaterArea.h"

#include <algorithm>
#include <cmath>

#include "hull/outline/XSMStationValues.h"
#include "hull/underwater/UWXSHeldArea.h"
#include "hull/underwater/UWXSTable.h"
#include "section/CurveCrossings.h"

namespace SectionUnderwaterArea {

namespace {

constexpr int64_t kArcPoints = 32;

// Where the edge from a to b crosses the waterline.
Point onWaterline(const Point& a, const Point& b) {
    // t is the fraction of the way from a to b at which Y reaches 0. Callers pass only edges with
    // one end above 0 and the other at or below it, so the divisor is never 0. For a=(10,2) and
    // b=(20,-2), t=0.5, giving (15,0).
    const double t = a.Y / (a.Y - b.Y);
    return {a.X + t * (b.X - a.X), 0.0};
}

bool isArcType(int64_t type) {
    return (type >= 1 && type <= 5) || (type >= 7 && type <= 11);
}

// Compare, allowing a further difference of unseen mm² inside the underwater span.
std::optional<AreaMismatch> compareWithin(const std::vector<Point>& section, int64_t station,
                                          int64_t arcPoints, double unseen) {
    AreaMismatch areas;
    areas.drawn = Below(section);
    // The base margin is 1e-6 mm². In the underwater span it grows by one millionth of the solved
    // area plus the unseen allowance, and for arc bottom types also by the arc's sampling loss,
    // passed arcPoints - 1. Outside the span solved stays 0, so any drawn area below the waterline
    // is a mismatch.
    double allowed = 1e-6;
    if (XSM::station::InUnderwaterSpan(station)) {
        const UWArea& rec = XSM::station::UnderwaterRecord(station);
        areas.solved = UWXS::HeldArea(station).held;
        allowed += 1e-6 * areas.solved + unseen;
        if (isArcType(rec.bottomType)) {
            allowed += UWXS::ArcSamplingLoss(rec.radius, rec.arshArcAngle, arcPoints - 1);
        }
    }
    if (std::abs(areas.drawn - areas.solved) <= allowed) {
        return std::nullopt;
    }
    areas.allowed = allowed;
    return areas;
}

}  // namespace

double Below(const std::vector<Point>& section) {
    // The polygon cut at the waterline (one pass of Sutherland-Hodgman), then its shoelace area.
    double twice = 0;
    bool started = false;
    Point first{};
    Point previous{};
    auto add = [&](const Point& point) {
        if (started) {
            twice += previous.X * point.Y - point.X * previous.Y;
        } else {
            first = point;
            started = true;
        }
        previous = point;
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        const Point& a = section[i];
        const Point& b = section[(i + 1) % section.size()];
        // A node at exactly Y = 0 counts as below. Each edge that changes side adds its waterline
        // point, so the added points trace the clipped polygon in order.
        const bool aBelow = a.Y <= 0;
        if (aBelow) {
            add(a);
        }
        if (aBelow != (b.Y <= 0)) {
            add(onWaterline(a, b));
        }
    }
    // This adds the closing edge from the last added point back to the first. When no point was
    // added, the area stays 0.
    if (started) {
        twice += previous.X * first.Y - first.X * previous.Y;
    }
    return std::abs(twice) / 2;
}

double WettedGirth(const std::vector<Point>& section) {
    double girth = 0;
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        Point a = section[i];
        Point b = section[i + 1];
        if (a.Y > 0 && b.Y > 0) {
            continue;
        }
        if (a.Y > 0) {
            a = onWaterline(a, b);
        } else if (b.Y > 0) {
            b = onWaterline(a, b);
        }
        girth += std::hypot(b.X - a.X, b.Y - a.Y);
    }
    return girth;
}

std::optional<AreaMismatch> Compare(const std::vector<Point>& section, int64_t station,
                                    int64_t arcPoints) {
    return compareWithin(section, station, arcPoints, 0);
}

std::optional<AreaMismatch> CompareAt(const std::vector<Point>& section, int64_t station) {
    // Outside the span, or where the section is not decided at a crossing, the comparison is
    // exact, using the default of 32 arc points.
    if (!XSM::station::InUnderwaterSpan(station) || !CurveCrossings::SectionDecidedAt(station)) {
        return Compare(section, station);
    }
    const double share = kUnseenDifference.areaFraction * UWXS::HeldArea(station).held;
    const std::optional<AreaMismatch> beyondShare =
        compareWithin(section, station, kArcPoints, share);
    if (!beyondShare) {
        return std::nullopt;  // the girth, longer to measure, cannot allow less
    }
    const double strip = kUnseenDifference.stripThickness * WettedGirth(section);
    // For example, with a solved area of 1,000,000 mm² the share is 1000 mm². A wetted girth of
    // 30,000 mm gives a strip of 1275 mm², which is larger, so the comparison is rerun with 1275
    // mm².
    return strip > share ? compareWithin(section, station, kArcPoints, strip) : beyondShare;
}

}  // namespace SectionUnderwaterArea
