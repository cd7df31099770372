#include "polyline/RamerDouglasPeucker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "polyline/SimplifyRefusal.h"

// The tolerance search. Which node splits a stretch does not depend on the tolerance, only
// whether the split happens: a node is kept when its own distance and that of every split above
// it exceed the squared tolerance. So the splits are found once, each with the smallest distance
// on its way down, and every tolerance of the bisection is then answered by counting.

namespace RamerDouglasPeucker {

namespace {

// The distance of many points to one segment, with the segment's terms worked out once; the same
// arithmetic as perpDistance2.
class SegmentDistance {
  public:
    SegmentDistance(const Point& a, const Point& b)
        : a_(a), dx_(b.X - a.X), dy_(b.Y - a.Y), length2_(dx_ * dx_ + dy_ * dy_) {}

    double squared(const Point& p) const {
        const double px = p.X - a_.X;
        const double py = p.Y - a_.Y;
        if (length2_ <= 0.0) {
            return px * px + py * py;
        }
        double t = (px * dx_ + py * dy_) / length2_;
        if (t < 0.0) {
            t = 0.0;
        } else if (t > 1.0) {
            t = 1.0;
        }
        const double ex = p.X - (a_.X + t * dx_);
        const double ey = p.Y - (a_.Y + t * dy_);
        return ex * ex + ey * ey;
    }

  private:
    Point a_;
    double dx_;
    double dy_;
    double length2_;
};

class SplitTree {
  public:
    // A chain of three nodes or more.
    explicit SplitTree(std::span<const Point> points)
        : points_(points), keepAbove_(points.size(), 0.0) {
        struct Stretch {
            std::size_t first;
            std::size_t last;
            double limit;  // the smallest split distance above this stretch
        };
        // An explicit stack: a chain that splits off one node at a time would nest as deep as
        // it is long.
        sorted_.reserve(points.size());
        std::vector<Stretch> pending{{0, points.size() - 1, kInfinity}};
        while (!pending.empty()) {
            const Stretch s = pending.back();
            pending.pop_back();
            const SegmentDistance chord(points[s.first], points[s.last]);
            double farthest = -1.0;
            std::size_t split = 0;
            for (std::size_t i = s.first + 1; i < s.last; ++i) {
                const double d = chord.squared(points[i]);
                if (d > farthest) {  // the lowest index wins a tie; NaN never wins
                    farthest = d;
                    split = i;
                }
            }
            const double keep = std::min(farthest, s.limit);
            if (!(keep > 0.0)) {
                continue;  // no interior node, or none that any tolerance keeps
            }
            keepAbove_[split] = keep;
            sorted_.push_back(keep);
            pending.push_back({split, s.last, keep});
            pending.push_back({s.first, split, keep});
        }
        std::sort(sorted_.begin(), sorted_.end());
    }

    int64_t countAt(double tolerance2) const {
        if (std::isnan(tolerance2)) {
            return 2;
        }
        const auto above =
            sorted_.end() - std::upper_bound(sorted_.begin(), sorted_.end(), tolerance2);
        return 2 + static_cast<int64_t>(above);
    }

    std::vector<Point> keptAt(double tolerance2) const {
        std::vector<Point> kept;
        kept.reserve(static_cast<std::size_t>(countAt(tolerance2)));
        kept.push_back(points_.front());
        for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
            if (keepAbove_[i] > tolerance2) {
                kept.push_back(points_[i]);
            }
        }
        kept.push_back(points_.back());
        return kept;
    }

  private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    std::span<const Point> points_;
    std::vector<double> keepAbove_;  // per node: kept while the squared tolerance is below this
    std::vector<double> sorted_;     // the positive entries of keepAbove_, ascending
};

// The tries after a bisection that found no tolerance small enough: up from 0.9 × the bracket's
// top by the factor 1 / 0.9. A tolerance of the bounding-box diagonal always leaves the two ends,
// so these end the search for any finite chain.
constexpr int kFurtherTries = 12;

}  // namespace

double perpDistance2(const Point& p, const Point& a, const Point& b) {
    return SegmentDistance(a, b).squared(p);
}

double boundingBoxDiagonal(std::span<const Point> points) {
    if (points.empty()) {
        return 0.0;
    }
    double minX = points[0].X, maxX = points[0].X;
    double minY = points[0].Y, maxY = points[0].Y;
    for (const Point& p : points.subspan(1)) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    const double w = maxX - minX;
    const double h = maxY - minY;
    return std::sqrt(w * w + h * h);
}

std::vector<Point> simplify(std::span<const Point> points, double tolerance) {
    if (points.size() <= 2) {
        return {points.begin(), points.end()};
    }
    return SplitTree(points).keptAt(tolerance * tolerance);
}

std::optional<std::vector<Point>> toCountExact(std::span<const Point> points, int64_t n,
                                               int64_t limit) {
    SimplifyRefusal::requirePositiveCount(n);
    if (points.empty()) {
        return std::nullopt;
    }
    if (n == 1) {
        return std::vector<Point>{points.front()};
    }
    if (static_cast<int64_t>(points.size()) <= n) {
        return std::nullopt;
    }

    const SplitTree tree(points);
    const auto fits = [&](double tolerance) { return tree.countAt(tolerance * tolerance) <= n; };
    double upper = boundingBoxDiagonal(points);
    if (!(upper > 0.0)) {
        upper = 1.0;
    }
    double lower = 0.0;
    std::optional<double> best;
    for (int64_t step = 0; step <= limit; ++step) {
        const double tolerance = (lower + upper) * 0.5;
        if (tolerance == lower || tolerance == upper) {
            // The bracket cannot narrow any more: every further step would repeat this one.
            if (fits(tolerance)) {
                best = tolerance;
            }
            break;
        }
        if (fits(tolerance)) {
            best = tolerance;
            upper = tolerance;
        } else {
            lower = tolerance;
        }
    }
    if (!best) {
        double tolerance = 0.9 * upper;
        for (int tries = 0; tries < kFurtherTries && !best; ++tries, tolerance /= 0.9) {
            if (fits(tolerance)) {
                best = tolerance;
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    std::vector<Point> kept = tree.keptAt(*best * *best);
    padToExactCount(kept, n);
    return kept;
}

}  // namespace RamerDouglasPeucker
