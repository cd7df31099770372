#include <cmath>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/UlpEquality.h"
#include "polyline/PolylineG.h"

// Queries that read the nodes or the stored lengths: turning angles, arc lengths, extremes by
// coordinate name.

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("PolylineG", method);
}

// The wrap constants are the program's stored decimals, not full-precision π and 2π.
constexpr double kHalfTurn = 3.14159265358979;
constexpr double kFullTurn = 6.28318530717958;

constexpr double kNoMaximum = -2147483648.0;

// "X" and every text but "Y" select X.
bool choosesY(const std::string& coordinate) {
    return coordinate == "Y";
}

}  // namespace

std::vector<double> PolylineG::AngularChangesAtVertices() const {
    return guarded(at("AngularChangesAtVertices"), [&] {
        const NodeArray& v = nodes();
        std::vector<double> turns;
        if (v.size() < 3) {
            return turns;
        }
        turns.reserve(v.size() - 2);
        for (std::size_t i = 1; i + 1 < v.size(); ++i) {
            const double in = std::atan2(v[i].Y - v[i - 1].Y, v[i].X - v[i - 1].X);
            const double out = std::atan2(v[i + 1].Y - v[i].Y, v[i + 1].X - v[i].X);
            double d = out - in;
            if (d > kHalfTurn) {
                d -= kFullTurn;
            } else if (d < -kHalfTurn) {
                d += kFullTurn;
            }
            turns.push_back(d);
        }
        return turns;
    });
}

double PolylineG::CalcLengthBetweenIndices(int64_t startIndex, int64_t endIndex) const {
    return guarded(at("CalcLengthBetweenIndices"), [&] {
        const int64_t m = lastIndex();
        const int64_t start = std::max<int64_t>(0, startIndex);
        const int64_t end = std::min(m, endIndex);
        if (static_cast<int64_t>(lenSeg.size()) - 1 != m - 1) {
            return -1.0;
        }
        if (end <= start) {
            return 0.0;
        }
        double sum = 0.0;
        for (int64_t i = start; i < end; ++i) {
            sum = lenSeg[static_cast<std::size_t>(i)] + sum;
        }
        return sum;
    });
}

double PolylineG::rdMaxValue(const std::string& coordinate) const {
    return guarded(at("rdMaxValue"), [&] {
        const bool y = choosesY(coordinate);
        double maximum = kNoMaximum;
        for (const Point& p : nodes()) {
            const double value = y ? p.Y : p.X;
            if (value > maximum) {
                maximum = value;
            }
        }
        return maximum;
    });
}

double PolylineG::riMaxValueIdx(const std::string& coordinate) const {
    return guarded(at("riMaxValueIdx"), [&] {
        const bool y = choosesY(coordinate);
        const NodeArray& v = nodes();
        double maximum = kNoMaximum;
        int64_t index = -1;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double value = y ? v[i].Y : v[i].X;
            if (value > maximum) {
                maximum = value;
                index = static_cast<int64_t>(i);
            }
        }
        return static_cast<double>(index);
    });
}

std::optional<Point> PolylineG::PointAtDistance(double distance) {
    return guarded(
        at("PointAtDistance"),
        [&]() -> std::optional<Point> {
            if (distance > lenPolyline) {
                return checked::at(nodes(), lastIndex());
            }
            if (distance <= 0.0) {
                return checked::at(nodes(), 0);
            }
            if (lenSeg.size() + 1 != nodes().size()) {
                CalcAncillaryData();
            }
            const NodeArray& v = nodes();
            const int64_t m = lastIndex();
            std::vector<double> cumulative(static_cast<std::size_t>(m + 1), 0.0);
            for (int64_t i = 1; i <= m; ++i) {
                const auto u = static_cast<std::size_t>(i);
                cumulative[u] = lenSeg[u - 1] + cumulative[u - 1];
            }
            int64_t low = 0, high = m, h = 0;
            while (low <= high) {
                const int64_t middle = (low + high) / 2;
                if (distance >= cumulative[static_cast<std::size_t>(middle)]) {
                    h = middle;
                    low = middle + 1;
                } else {
                    high = middle - 1;
                }
            }
            // Without nodes the table is empty. A polyline emptied after its lengths were
            // refreshed, or an empty one asked for a distance that is not a number, passes the
            // two tests of the ends above and is stopped here.
            const double reached = checked::at(cumulative, h);
            const auto hu = static_cast<std::size_t>(h);
            if (equalWithinUlps(reached, distance, 10)) {
                return v[hu];
            }
            // A stored total longer than the nodes (nodes moved since the last refresh) can
            // send the search past the last node: that distance lies beyond the end.
            if (h == m) {
                return v[hu];
            }
            const double t = (distance - reached) / (cumulative[hu + 1] - reached);
            const Point& a = v[hu];
            const Point& b = v[hu + 1];
            return Point{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
        },
        std::optional<Point>{});
}
