#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Where the hull curves of the open design cross at a station strictly between the ends: the
// seam at or below the water, the hull profile at or above the seam, the waterline wider than the
// seam, the deck below the seam. A crossing is not a fault in itself: a deck a little below the
// seam is a dished deck, a waterline a little outside it a side that tumbles home; the section at
// that station shows whether the outline still holds together.
namespace CurveCrossings {

enum class Kind { SeamAtWater, ProfileAboveSeam, WaterlineOutsideSeam, DeckBelowSeam };
inline constexpr Kind kKinds[] = {Kind::SeamAtWater, Kind::ProfileAboveSeam,
                                  Kind::WaterlineOutsideSeam, Kind::DeckBelowSeam};

// A few words naming the kind, for reports: "seam at the water", "profile above the seam" …
std::string_view Name(Kind kind);

// How far the curves cross at the station, in millimetres (how far the seam lies below the
// water, the profile above the seam …); nothing where they do not cross. From the hull tables
// (module Hy) of the open design.
std::optional<double> At(Kind kind, int64_t station);

// The crossing at the station that its section decides, if any: the waterline outside the seam
// (a side that tumbles home), else the deck below it (a dished deck). Either stands as long as the
// section there holds together; the seam at the water and the profile above it are refused as
// they are.
std::optional<Kind> SectionDecidedAt(int64_t station);

struct Largest {
    int64_t station = -1;  // -1: the curves do not cross anywhere
    double millimetres = 0;
};
// The station of the largest crossing of the kind.
Largest LargestOf(Kind kind);

}  // namespace CurveCrossings
