#pragma once

#include <cmath>
#include <vector>

#include "platform/core/Point.h"

// The steps of the skin outline (SkinOutline.h) and the plane vector arithmetic they share.
namespace SkinOutline {

inline Point Add(Point a, Point b) {
    return {a.X + b.X, a.Y + b.Y};
}
inline Point Sub(Point a, Point b) {
    return {a.X - b.X, a.Y - b.Y};
}
inline Point Scale(Point a, double s) {
    return {a.X * s, a.Y * s};
}
inline double Dot(Point a, Point b) {
    return a.X * b.X + a.Y * b.Y;
}
inline double Cross(Point a, Point b) {
    return a.X * b.Y - a.Y * b.X;
}
inline double Length(Point a) {
    return std::hypot(a.X, a.Y);
}
inline Point Mirror(Point a) {
    return {-a.X, a.Y};
}

// The raw inward offset of a right-half section: every segment moved inward by the thickness,
// neighbours joined at the meeting point of their parallels where those overlap, by a straight
// connection where they do not (a loop that the trimming removes), and around the arc of a corner
// that turns outward. The section is extended at each end on the centre line by the mirror image
// of its neighbouring node, so the curve comes in from and goes out to the left half.
// halfSection: at least two nodes, no two consecutive ones equal.
std::vector<Point> RawOffset(const std::vector<Point>& halfSection, double thickness);

// The parts of the raw offset that bound the skin region on the right half: the curve is cut
// where it crosses itself and the centre line, and a part is kept when it lies on the right half
// at least the thickness from the whole section (both halves). Kept parts that meet at a
// crossing are joined; each chain returned starts on the centre line, in the order of the raw
// curve. A region apart from the centre line gives no chain.
std::vector<std::vector<Point>> ValidChains(const std::vector<Point>& raw,
                                            const std::vector<Point>& halfSection,
                                            double thickness);

}  // namespace SkinOutline
