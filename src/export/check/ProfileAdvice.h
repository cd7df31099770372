#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How far a stem or stern that rises above the seam beyond the held band (Hy::kHeldProfileRise)
// must come down, worked out on the hull profile's own curve. The height it rises at one station
// is no measure of the control point to move: an above-water curve moves by only a fraction of
// its control point's move, a different fraction at every station, and every station of the end
// must come within the band, not only the highest. Reads the open design and the hull tables
// (Hy::htHP, Hy::smS) as the hull curves left them.
namespace ProfileAdvice {

// The stem is the bow's above-water curve (stations 1 to "Enter" - 1), the stern the stern's
// ("Leave" + 1 to "Length" - 1).
enum class End { Stem, Stern };

// The end's station where the profile rises most above the seam beyond the held band; nothing
// where the whole end keeps within the band.
std::optional<int64_t> HighestBeyondBand(End end);

struct Lowering {
    // Of the end's two control point heights, the one that moves the profile most at the station.
    std::string key;
    double height = 0;  // its height now, mm
    // The greatest height, in whole hundredths of a millimetre, at which the whole end keeps
    // within the band; nothing when not even 0 mm, the lowest height the design check allows,
    // does.
    std::optional<double> to;
    // How far below the height now that lies, rounded up to a hundredth: the height lowered by it
    // was tried and keeps within the band too. Nothing where a double cannot hold that height to
    // a hundredth (tens of millions of kilometres).
    std::optional<double> by;
};

// The lowering of the end, which rises beyond the band most at the station.
Lowering For(End end, int64_t station);

}  // namespace ProfileAdvice
