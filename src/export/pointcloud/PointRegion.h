#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Point.h"

// Where a point of the hull surface lies, for the colour of the colour point cloud: below, on or
// above the waterline, on or above the seam, and above the seam on which half.
namespace PointRegion {

enum Code : int64_t {
    kDeckCentre = 0,  // above the seam, on the centre line
    kDeckLeft = 1,    // above the seam, X < 0
    kDeckRight = 2,   // above the seam, X > 0
    kSeam = 3,        // at the seam height
    kSide = 4,        // between the waterline and the seam
    kWaterline = 5,   // on the waterline
    kBelow = 6,       // below the waterline
};

// The region of a point, the first test that holds: Z < 0, Z = 0, Z < s, Z = s, X = 0, X > 0,
// else the left deck; s the seam height in millimetres at the station Y truncated toward zero
// (seamHeights in hundredths of a millimetre, indexed by station). A station outside the table
// raises OutOfBoundsException.
Code RegionOf(const Point3D& p, const std::vector<int64_t>& seamHeights);

// RegionOf against the hull's seam heights; 0 after one report when the lookup fails.
int64_t DeckSideHullWhich(const Point3D& p);

struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
// The colour of each region: dark blue below the waterline, light grey on the waterline and
// the seam, grey between them, and above the seam grey on the centre line, red on the right and
// green on the left.
inline constexpr std::array<Rgb, 7> kRegionColours{{
    {160, 160, 160},  // 0xA0A0A0
    {0, 128, 64},     // 0x008040
    {148, 17, 0},     // 0x941100
    {214, 214, 214},  // 0xD6D6D6
    {187, 187, 187},  // 0xBBBBBB
    {214, 214, 214},  // 0xD6D6D6
    {0, 64, 128},     // 0x004080
}};

}  // namespace PointRegion
