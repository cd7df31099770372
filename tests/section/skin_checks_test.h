#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// Checks of a skin outline against its section, written apart from the offset they check: the
// outline runs from (0, deck - t) to (0, keel + t), stays on the right half and inside the whole
// section, never crosses itself, lies t from the outline (within half a millimetre) wherever it is
// off the centre line, and passes within half a millimetre of the centre of every circle of
// radius t that fits inside the section against one of its nodes.
namespace SkinChecks {

constexpr double kTolerance = 0.5;  // mm

inline double cross(Point o, Point a, Point b) {
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

inline double squaredSegmentDistance(Point p, Point a, Point b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double l2 = dx * dx + dy * dy;
    const double s = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0;
    const double ex = a.X + s * dx - p.X;
    const double ey = a.Y + s * dy - p.Y;
    return ex * ex + ey * ey;
}

inline double polylineDistance(Point p, const std::vector<Point>& line) {
    double d2 = std::numeric_limits<double>::infinity();
    if (line.size() == 1) {
        d2 = squaredSegmentDistance(p, line[0], line[0]);
    }
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        d2 = std::min(d2, squaredSegmentDistance(p, line[i], line[i + 1]));
    }
    return std::sqrt(d2);
}

// A polyline's segments in runs of eight, each run with its bounding box, so that the distance
// of a point skips the runs that lie farther than the nearest segment found so far.
class Segments {
  public:
    explicit Segments(const std::vector<Point>& line) : line_(line) {
        for (std::size_t i = 0; i + 1 < line.size(); i += kRun) {
            Box b{line[i].X, line[i].Y, line[i].X, line[i].Y};
            for (std::size_t j = i + 1; j <= std::min(i + kRun, line.size() - 1); ++j) {
                b = {std::min(b.x0, line[j].X), std::min(b.y0, line[j].Y),
                     std::max(b.x1, line[j].X), std::max(b.y1, line[j].Y)};
            }
            boxes_.push_back(b);
        }
    }

    // Starts with the run nearest to the point asked before: neighbouring points ask alike.
    double Distance(Point p) const {
        if (line_.size() == 1) {
            return std::sqrt(squaredSegmentDistance(p, line_[0], line_[0]));
        }
        double best = runDistance(p, last_, std::numeric_limits<double>::infinity());
        for (std::size_t r = 0; r < boxes_.size(); ++r) {
            const double found = runDistance(p, r, best);
            if (found < best) {
                best = found;
                last_ = r;
            }
        }
        return std::sqrt(best);
    }

    // Whether a segment from a to b may cross a segment of the run.
    bool Overlaps(std::size_t run, Point a, Point b) const {
        const Box& box = boxes_[run];
        return std::max(a.X, b.X) >= box.x0 && std::min(a.X, b.X) <= box.x1 &&
               std::max(a.Y, b.Y) >= box.y0 && std::min(a.Y, b.Y) <= box.y1;
    }
    std::size_t Runs() const { return boxes_.size(); }
    std::size_t RunEnd(std::size_t run) const {
        return std::min(run * kRun + kRun, line_.size() - 1);
    }
    static constexpr std::size_t kRun = 8;

  private:
    // The least squared distance to a segment of the run, or `bound` when the run's box lies
    // farther.
    double runDistance(Point p, std::size_t run, double bound) const {
        const Box& b = boxes_[run];
        const double dx = std::max({b.x0 - p.X, 0.0, p.X - b.x1});
        const double dy = std::max({b.y0 - p.Y, 0.0, p.Y - b.y1});
        if (dx * dx + dy * dy >= bound) {
            return bound;
        }
        double best = bound;
        for (std::size_t i = run * kRun; i < RunEnd(run); ++i) {
            best = std::min(best, squaredSegmentDistance(p, line_[i], line_[i + 1]));
        }
        return best;
    }

    struct Box {
        double x0, y0, x1, y1;
    };
    const std::vector<Point>& line_;
    std::vector<Box> boxes_;
    mutable std::size_t last_ = 0;
};

// The closed outline of the whole section: the right half, then its mirror image back up.
inline std::vector<Point> wholeSection(const std::vector<Point>& half) {
    std::vector<Point> whole(half);
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        whole.push_back({-it->X, it->Y});
    }
    return whole;
}

// Proper crossing: each segment has the other's ends strictly on opposite sides.
inline bool segmentsCross(Point a, Point b, Point c, Point d) {
    const double d1 = cross(a, b, c);
    const double d2 = cross(a, b, d);
    const double d3 = cross(c, d, a);
    const double d4 = cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Whether segment a-b crosses a segment of the line from segment `from` on.
inline bool crossesRuns(const Segments& runs, const std::vector<Point>& line, Point a, Point b,
                        std::size_t from) {
    for (std::size_t r = from / Segments::kRun; r < runs.Runs(); ++r) {
        if (!runs.Overlaps(r, a, b)) {
            continue;
        }
        for (std::size_t j = std::max(from, r * Segments::kRun); j < runs.RunEnd(r); ++j) {
            if (segmentsCross(a, b, line[j], line[j + 1])) {
                return true;
            }
        }
    }
    return false;
}

inline bool insideClosed(Point p, const std::vector<Point>& closed) {
    bool in = false;
    for (std::size_t i = 0, j = closed.size() - 1; i < closed.size(); j = i++) {
        const Point a = closed[i];
        const Point b = closed[j];
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (p.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) {
            in = !in;
        }
    }
    return in;
}

inline std::string at(const char* what, std::size_t i, Point p) {
    std::ostringstream s;
    s << what << " at node " << i << " (" << p.X << ", " << p.Y << ")";
    return s.str();
}

// The first broken property, or an empty text.
inline std::string Check(const std::vector<Point>& half, const std::vector<Point>& skin, double t) {
    const double deck = half.front().Y;
    const double keel = half.back().Y;
    if (deck - keel <= 2 * t) {
        return skin.empty() ? "" : "an outline for a section no deeper than twice the skin";
    }
    if (skin.size() < 2) {
        return "no outline";
    }
    if (std::abs(skin.front().X) > 1e-9 || std::abs(skin.front().Y - (deck - t)) > 1e-6) {
        return at("does not start at the deck", 0, skin.front());
    }
    if (std::abs(skin.back().X) > 1e-9 || std::abs(skin.back().Y - (keel + t)) > 1e-6) {
        return at("does not end at the keel", skin.size() - 1, skin.back());
    }
    const std::vector<Point> whole = wholeSection(half);
    const Segments wholeSegments(whole);
    const Segments skinSegments(skin);
    for (std::size_t i = 0; i < skin.size(); ++i) {
        const Point p = skin[i];
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || p.X < 0) {
            return at("left of the centre line", i, p);
        }
        // A node on the centre line is inside when the line at its height is (nudged right).
        if (!insideClosed({std::max(p.X, 1e-7), p.Y}, whole)) {
            return at("outside the hull", i, p);
        }
        const double d = p.X > 0 ? wholeSegments.Distance(p) : t;
        if (d < t - kTolerance || d > t + kTolerance) {
            return at(("off the skin thickness: " + std::to_string(d)).c_str(), i, p);
        }
        if (i > 0 && p.X + skin[i - 1].X > 0) {
            const Point mid{(p.X + skin[i - 1].X) / 2, (p.Y + skin[i - 1].Y) / 2};
            if (wholeSegments.Distance(mid) < t - kTolerance) {
                return at("segment too near the outline", i, p);
            }
        }
    }
    const Segments halfSegments(half);
    for (std::size_t i = 0; i + 1 < skin.size(); ++i) {
        const Point a = skin[i];
        const Point b = skin[i + 1];
        if (crossesRuns(skinSegments, skin, a, b, i + 2)) {
            return at("crosses itself", i, a);
        }
        if (crossesRuns(halfSegments, half, a, b, 0)) {
            return at("crosses the outline", i, a);
        }
    }
    // Every circle of radius t that touches a node from inside and fits: its centre lies on the
    // border of the skin region, so on the outline.
    for (std::size_t i = 1; i + 1 < half.size(); ++i) {
        const Point a = half[i - 1];
        const Point b = half[i + 1];
        const double dx = b.X - a.X;
        const double dy = b.Y - a.Y;
        const double l = std::hypot(dx, dy);
        if (l == 0) {
            continue;
        }
        const Point centre{half[i].X + t * dy / l, half[i].Y - t * dx / l};  // inside: right
        if (centre.X < 0 || wholeSegments.Distance(centre) < t - 1e-6) {
            continue;
        }
        if (skinSegments.Distance(centre) > kTolerance) {
            return at("misses the circle centre beside", i, half[i]);
        }
    }
    return "";
}

}  // namespace SkinChecks
