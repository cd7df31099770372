#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Point.h"

// The arc-family deck: by how high the deck's centre stands above the seam compared with the
// seam half-breadth, a semicircle, a tall pointed shape, a moderately tall shape with near-vertical
// walls under a wide top arc, or a flatter shape of one wide top arc and two corner arcs. Each
// shape is built across the whole deck, left seam point to right seam point, with the top point
// in the middle of the list. Angles use π as 3.14159265358979. Nothing here keeps state or
// touches iPositionMostRecent.
namespace XSM {

// The right half, top point first (X exactly 0) down to the seam. Where no arc deck stands on the
// seam (the deck centre not above the seam, or no seam breadth, as at stations 0 and "Length")
// the deck is the one point (0, deck height). A failure is reported and gives no points.
std::vector<Point> CreateDeckArcRt(int64_t station, int64_t n);

// The whole deck, from the left seam point to the right one, or nothing where no shape fits.
std::optional<std::vector<Point>> CalcDeckArcPoly(int64_t station, int64_t n);

// The two point counts of a requested count: corner count 3 to 8, top count odd, 11 to 201.
struct DeckArcCounts {
    int64_t corner;
    int64_t top;
};
DeckArcCounts DeckArcCountsFor(int64_t n);

// Half circle of k points about (0, y0) from (-a, y0) over the top to (a, y0), coordinates
// rounded to 0.001; no point for k < 1, the unrounded (-a, y0) for k = 1.
std::vector<Point> DeckArcSemicirclePts(int64_t k, double radius, double baseHeight);

// Nine points: two corner arcs of radius r at seam height, each joined to the top point
// (0, s + h) by a line that touches it; rounded to 0.001, the top point's X exactly 0.
std::vector<Point> DeckArcTall(double w, double s, double r, double h);

// End angle phi of both arcs, height e of the top arc's centre above the seam and its radius f,
// so that a bridge of the given slope touches the corner arc and the top arc; all three -1 when
// the inputs lie outside the shape's range.
void DeckArcCalculateBridgeParameters(double w, double h, double r, double slope, double& phi,
                                      double& e, double& f);

// Corner arc, top arc and corner arc joined by two bridges: 2c + N' points (N' = N made odd);
// none for c < 2 or N' < 3.
std::vector<Point> DeckArcModerateTall(int64_t c, int64_t n, double w, double s, double r,
                                       double phi, double e, double f);

// One top arc touching two corner arcs from inside: 2c + N' - 2 points; none for c < 2 or
// N' < 3.
std::vector<Point> DeckArcMoreFlat(int64_t c, int64_t n, double w, double s, double r, double h);

}  // namespace XSM
