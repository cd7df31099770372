// Canonical station rings: start at the top midline point, the second midline point at the half
// position, mirror pairs j and n - j, running toward +X first; and oval cap rings in that order.
#include <algorithm>
#include <cmath>

#include "export/mesh/MeshCAD.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;

Location at(std::string_view method) {
    return where::moduleMethod("MeshCAD", method);
}

bool onMidline(const Point3D& p, double xTolerance) {
    return std::fabs(p.X) <= xTolerance;  // false for an X that is not a number
}

bool usableCount(std::size_t n) {
    return n >= 4 && n % 2 == 0;
}

// Reverses the ring and starts it again at its top midline point; false when it has none.
bool reverseAndRestart(std::vector<Point3D>& ring, double xTolerance) {
    MeshCAD::ReverseRing(ring);
    const int64_t top = MeshCAD::FindTopMidlineIndex(ring, xTolerance);
    if (top == -1) {
        return false;
    }
    MeshCAD::RotateRingToStart(ring, top);
    return true;
}

// The first highest and the first lowest midline positions; -1 when there is none.
struct MidlineExtremes {
    int64_t top = -1;
    int64_t bottom = -1;
};

MidlineExtremes midlineExtremes(const std::vector<Point3D>& ring, double xTolerance) {
    MidlineExtremes found;
    double highest = -1e300;
    double lowest = 1e300;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!onMidline(ring[i], xTolerance)) {
            continue;
        }
        if (ring[i].Z > highest) {
            highest = ring[i].Z;
            found.top = static_cast<int64_t>(i);
        }
        if (ring[i].Z < lowest) {
            lowest = ring[i].Z;
            found.bottom = static_cast<int64_t>(i);
        }
    }
    return found;
}

// Mirror partners j and n - j agree in Y and Z and are opposite in X (a difference that is not
// a number fails).
bool mirrorPairsAgree(const std::vector<Point3D>& ring, double xTolerance, double pairTolerance) {
    const std::size_t n = ring.size();
    for (std::size_t j = 1; j < n / 2; ++j) {
        const Point3D& p = ring[j];
        const Point3D& q = ring[n - j];
        if (!(std::fabs(p.Y - q.Y) <= pairTolerance) || !(std::fabs(p.Z - q.Z) <= pairTolerance) ||
            !(std::fabs(p.X + q.X) <= xTolerance)) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace MeshCAD {

std::optional<std::vector<Point3D>> MakeEllipseRingXZ_TopAnchored(double centreX, double centreZ,
                                                                  double stationY, double halfAxisX,
                                                                  double halfAxisZ, int64_t n,
                                                                  bool towardPlusX) {
    return guarded(
        at("MakeEllipseRingXZ_TopAnchored"),
        [&]() -> std::optional<std::vector<Point3D>> {
            if (n % 2 != 0) {
                throw RuntimeException(
                    "Top-anchored ellipse requires even ring count (N mod 2 = 0).", 0);
            }
            const double direction = towardPlusX ? -1.0 : 1.0;
            std::vector<Point3D> ring;
            ring.reserve(static_cast<std::size_t>(std::max<int64_t>(n, 0)));
            for (int64_t i = 0; i < n; ++i) {
                const double t =
                    ((kTwoPi * static_cast<double>(i)) / static_cast<double>(n)) * direction +
                    kHalfPi;
                ring.push_back({centreX + halfAxisX * std::cos(t), stationY,
                                centreZ + halfAxisZ * std::sin(t)});
            }
            return ring;
        },
        std::nullopt);
}

int64_t FindTopMidlineIndex(const std::vector<Point3D>& ring, double xTolerance) {
    return midlineExtremes(ring, xTolerance).top;
}

bool IsMidlineBottomAtHalf(const std::vector<Point3D>& ring, double xTolerance, int64_t n) {
    return guarded(at("IsMidlineBottomAtHalf"),
                   [&] { return onMidline(checked::at(ring, n / 2), xTolerance); });
}

void RotateRingToStart(std::vector<Point3D>& ring, int64_t start) {
    if (start <= 0 || ring.empty()) {
        return;
    }
    const auto shift = static_cast<std::size_t>(start) % ring.size();
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(shift), ring.end());
}

void ReverseRing(std::vector<Point3D>& ring) {
    std::reverse(ring.begin(), ring.end());
}

bool EnsureRingSymmetryX0(std::vector<Point3D>& ring, double xTolerance, double pairTolerance) {
    const auto n = static_cast<int64_t>(ring.size());
    if (!usableCount(ring.size())) {
        return false;
    }
    const MidlineExtremes extremes = midlineExtremes(ring, xTolerance);
    if (extremes.top == -1 || extremes.bottom == -1) {
        return false;
    }
    RotateRingToStart(ring, extremes.top);
    if (!IsMidlineBottomAtHalf(ring, xTolerance, n)) {
        if (!reverseAndRestart(ring, xTolerance) || !IsMidlineBottomAtHalf(ring, xTolerance, n)) {
            return false;
        }
    }
    return mirrorPairsAgree(ring, xTolerance, pairTolerance);
}

bool NormalizeRingX0AndWinding(std::vector<Point3D>& ring, double xTolerance) {
    const auto n = static_cast<int64_t>(ring.size());
    if (!usableCount(ring.size())) {
        return false;
    }
    const int64_t top = FindTopMidlineIndex(ring, xTolerance);
    if (top == -1) {
        return false;
    }
    RotateRingToStart(ring, top);
    if (!IsMidlineBottomAtHalf(ring, xTolerance, n)) {
        if (!reverseAndRestart(ring, xTolerance) || !IsMidlineBottomAtHalf(ring, xTolerance, n)) {
            return false;
        }
    }
    // Toward +X first; X = 0 counts as +X.
    if (ring[1].X < 0) {
        if (!reverseAndRestart(ring, xTolerance) || ring[1].X < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace MeshCAD
