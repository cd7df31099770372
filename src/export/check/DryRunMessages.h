#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hull/underwater/UWXSHeldArea.h"
#include "platform/core/Point.h"
#include "section/CurveCrossings.h"
#include "section/SectionUnderwaterArea.h"

// The texts of the design check's dry run, one refusal each. Each takes what the run measured
// (stations, heights, angles, areas, kinds) and names the design values to change with their
// units, and where a bound applies, the bound and how far the design passes it. They read the
// open design record and the hull tables (module Hy) for the values they name.
namespace DryRunMessages {

// The deck spline runs backwards along the hull near the station (mm), in its segment between
// control points segment + 1 and segment + 2 (Hy::GetDeckCatmull's points).
std::string DeckTurnsBack(double station, const std::vector<Point>& controlPoints,
                          std::size_t segment);

// "Displacement_cm3" holds no more than the minimum keel alone (keelVolume, mm³, Hy::slabVolume).
std::string DisplacementWithinKeel(int64_t keelVolume);

// The hull curves could not be computed; notice is the first message held back, if any.
std::string HullCurvesFail(const std::optional<std::string>& notice);

// The seam at or below the water at the station (where it lies deepest).
std::string SeamAtWater(int64_t station);

// The hull profile above the seam beyond the held band at the station (where it rises most), with
// the height to give the control point that lowers that end, and the other end's where it rises
// beyond the band too (ProfileAdvice).
std::string ProfileAboveSeam(int64_t station);

// The waterline or the deck crossing the seam at the station, whose section breaks there: shape
// says how (SectionShape::Problem's text, CachedSectionArea's, or SpacedSection's).
std::string Crossing(CurveCrossings::Kind kind, int64_t station, const std::string& shape);

// What a cached section's area misses by, for Crossing.
std::string CachedSectionArea(const SectionUnderwaterArea::AreaMismatch& mismatch);

// What breaks in a near-equally spaced section of the 3-D files, for Crossing.
std::string SpacedSection(const std::string& shape, int64_t segments);

// Building the section at the station failed; notice is the first message held back, if any.
std::string SectionBuildFails(int64_t station, const std::optional<std::string>& notice);

// The sampled section at the station has a point that is not a number.
std::string SectionPointNotANumber(int64_t station);

// The sampled section at the station holds another area than its solved underwater section.
std::string SectionArea(int64_t station, const SectionUnderwaterArea::AreaMismatch& mismatch);

// Solving the underwater sections failed with the notice.
std::string UnderwaterFails(const std::string& notice);

// The hull profile lies on the waterline at the station while the curve of areas asks more than
// the keel holds there.
std::string KeelOnWaterline(int64_t station, const UWXS::AreaHeld& area);

// The solved underwater section at the station does not hold the area the curve of areas asks.
std::string UnderwaterArea(int64_t station, const UWXS::AreaHeld& area);

// An exit angle at a right angle or more from the vertical (angle, radians) at a station whose
// exit angle is made from the side's slope above the water at station outer and its neighbour
// beyond: blended from it at the end of the window near "Enter" or "Leave", or extrapolated from
// stations 2 and 3 at station 1.
struct ExitAngleFault {
    int64_t station;
    double angle;
    int64_t outer;
    int64_t beyond;
    bool bow;
    bool extrapolated;
};
std::string ExitAngle(const ExitAngleFault& fault);

}  // namespace DryRunMessages
