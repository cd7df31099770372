/*
 * Builds the refusal texts of the design check's dry run. Each public function takes what the run
 * measured and writes one or more sentences. They name the station, the measured heights, areas or
 * angles with units (through ValueText::Amount), and the design values to change, read from the
 * open design App::Kavra. Hull tables in module Hy hold hundredths of a millimetre, so every table
 * value passes through tableMillimetres first. Three texts also work out advice: ProfileAboveSeam
 * asks ProfileAdvice for a control-point height, UnderwaterArea scales the area excess to a
 * displacement change, and ExitAngle splits a slope turn between seam and profile to choose the
 * curve to ease.
 */
#include "export/check/DryRunMessages.h"

#include <cmath>

#include "design/OpenDesign.h"
#include "design/ValueText.h"
#include "export/check/ProfileAdvice.h"
#include "hull/curves/HyExitAngles.h"
#include "hull/curves/HyHullProfile.h"
#include "hull/curves/HyTables.h"
#include "hull/underwater/UWConstants.h"
#include "platform/core/Checked.h"

namespace DryRunMessages {

namespace {

using CurveCrossings::Kind;
using ValueText::Amount;

std::string millimetres(double value) {
    return Amount(value, "mm");
}

std::string squareMillimetres(double value) {
    return Amount(value, "mm2");
}

// A hull table's entry, hundredths of a millimetre, in millimetres.
double tableMillimetres(const std::vector<int64_t>& table, int64_t station) {
    // An entry of 33050 gives 330.5 mm.
    return static_cast<double>(checked::at(table, station)) / 100.0;
}

std::string station(int64_t p) {
    // Stations are named by their position in millimetres, so index p reads as p mm.
    return "station " + millimetres(static_cast<double>(p));
}

// "SeamHtBow" (330 mm)
std::string named(const char* key) {
    return ValueText::Named(key, App::Kavra.rdValue(key));
}

// "SeamHtBow" 330 mm, for a key named inside parentheses.
std::string keyValue(const char* key) {
    return ValueText::Quoted(key) + " " + Amount(App::Kavra.rdValue(key), ValueText::UnitOf(key));
}

std::string degrees(double radians) {
    // UW::kRightAngle is the right angle in radians, so this maps it to 90 degrees: half a right
    // angle reads as 45 degrees.
    return Amount(radians / UW::kRightAngle * 90.0, "degrees");
}

std::string seamHeightValues() {
    return named("SeamHtBow") + ", " + named("SeamHtStern") + " and " + named("SeamAngleDeg");
}

bool atBow(int64_t p) {
    // "Enter" itself counts as the bow, so the stem end's advice covers it.
    return p <= App::Kavra.riValue("Enter");
}

std::string profileControlPoints(bool bow) {
    return bow ? named("CP_HullBowY") + " and " + named("CP_HullEnterY")
               : named("CP_HullLeaveY") + " and " + named("CP_HullSternY");
}

using ProfileAdvice::End;

double riseAboveSeam(int64_t p) {
    // Positive where the profile stands above the seam. A profile entry of 35000 over a seam entry
    // of 33000 rises 20 mm.
    return tableMillimetres(Hy::htHP, p) - tableMillimetres(Hy::smS, p);
}

double heldRise() {
    return static_cast<double>(Hy::kHeldProfileRise) / 100.0;
}

std::string endName(End end) {
    return end == End::Stem ? "stem" : "stern";
}

// What to do with an end that rises beyond the held band, most at station p: the height to give
// the control point that moves the end most there, worked out on the curve so that every station
// of the end keeps within the band. Where no height of that point does, the height the end rises
// beyond the band at p, plainly that and not a move of a control point.
std::string lowering(End end, int64_t p) {
    const ProfileAdvice::Lowering advice = ProfileAdvice::For(end, p);
    const std::string name = endName(end);
    const std::string point = ValueText::Named(advice.key, advice.height);
    const std::string mostThere = ", the control point that moves the " + name + " most there";
    // advice.to is set only where some height of the control point keeps every station of the end
    // within the band; advice.by, when set, adds how far that is below the current height.
    if (advice.to) {
        const std::string lower = advice.by ? ", " + millimetres(*advice.by) + " lower" : "";
        return "set " + point + mostThere + ", to " + millimetres(*advice.to) + lower +
               ": then the whole " + name + " keeps within the " + millimetres(heldRise()) +
               " held.";
    }
    // Fallback: the excess at p alone, the rise minus the band. A rise of 12 mm against a 2 mm
    // band asks at least 10 mm.
    return "lower the " + name + " there by at least " +
           millimetres(riseAboveSeam(p) - heldRise()) +
           ", a height at that station and not a move of a control point: on its own, " + point +
           mostThere + ", cannot keep the whole " + name + " within the " +
           millimetres(heldRise()) + " held, not even at 0 mm. Lower the " + name + " with " +
           profileControlPoints(end == End::Stem) + ".";
}

// The values that set a half-breadth curve at station p: the greatest width alone at its station;
// elsewhere the width, its station, the station where the curve starts (fore of the peak) or ends
// (aft of it) and the two shape values of that side.
struct HalfBreadthKeys {
    const char* width;
    const char* peak;
    // Null where the curve has no start value of its own, as for the seam, which runs from the
    // bow; halfBreadthValues then leaves it out.
    const char* start;
    const char* end;
    const char* fore[2];
    const char* aft[2];
};

std::string halfBreadthValues(const HalfBreadthKeys& keys, int64_t p) {
    const double x = static_cast<double>(p);
    const double peak = App::Kavra.rdValue(keys.peak);
    // Exact comparison: only a station at exactly the peak's location counts as the peak, and
    // there neither side's shape values set the curve.
    if (x == peak) {
        return named(keys.width) + " and " + named(keys.peak);
    }
    // Stations fore of the peak use the start key and fore shapes, those aft the end key and aft
    // shapes. With the peak at 1500, station 900 names "Enter", "WW_B" and "WW_MB".
    const bool fore = x < peak;
    const char* const* shapes = fore ? keys.fore : keys.aft;
    const char* end = fore ? keys.start : keys.end;
    std::string text = named(keys.width) + ", " + named(keys.peak);
    if (end != nullptr) {
        text += ", " + named(end);
    }
    return text + " and the shape values " + named(shapes[0]) + " and " + named(shapes[1]);
}

// Hy::Y_WtrLineFromX: from "Enter" to the peak, then to "Leave".
std::string waterlineValues(int64_t p) {
    return halfBreadthValues(
        {"MaxWtrWth", "LocMaxWtrWth", "Enter", "Leave", {"WW_B", "WW_MB"}, {"WW_MS", "WW_S"}}, p);
}

// Hy::Y_SeamBirdviewFromX: from the bow to the peak, then to "Length".
std::string seamWidthValues(int64_t p) {
    return halfBreadthValues(
        {"MaxSeamWth", "LocMaxSeamWth", nullptr, "Length", {"SW_B", "SW_MB"}, {"SW_MS", "SW_S"}},
        p);
}

// A difference against what is allowed: "252.7 mm2 less, 233.11 mm2 beyond the 19.59 mm2
// allowed".
std::string areaDifference(double held, double wanted, double allowed) {
    // The direction word follows held against wanted, and equal values read "more". The part
    // beyond is the difference less what is allowed.
    const double difference = std::abs(held - wanted);
    return squareMillimetres(difference) + (held < wanted ? " less" : " more") + ", " +
           squareMillimetres(difference - allowed) + " beyond the " + squareMillimetres(allowed) +
           " allowed";
}

// How the seam and the hull profile each turn the side's slope above the water from station
// beyond to station outer: the change of the slope split between the two curves, each taken as
// the mean of its change with the other curve at either station (the two parts add up to the
// whole change).
struct SlopeTurn {
    double seam;
    double profile;
};

SlopeTurn slopeTurn(int64_t beyond, int64_t outer) {
    // Evaluates the slope with the seam taken at one station and the profile at another, so each
    // curve's share can be isolated.
    auto slope = [](int64_t seamAt, int64_t profileAt) {
        return Hy::ExitAngleAboveWaterOf(static_cast<double>(checked::at(Hy::smB, seamAt)),
                                         static_cast<double>(checked::at(Hy::smS, seamAt)),
                                         static_cast<double>(checked::at(Hy::htHP, profileAt)));
    };
    // Seam part: the mean of the change from moving only the seam, with the profile held at beyond
    // and then at outer. With slopes (b,b)=0.2, (o,b)=0.5, (o,o)=0.9, (b,o)=0.4 it gives
    // (0.3+0.5)/2 = 0.4.
    const double seam = ((slope(outer, beyond) - slope(beyond, beyond)) +
                         (slope(outer, outer) - slope(beyond, outer))) /
                        2;
    // The profile takes the rest of the whole change: 0.9 − 0.2 − 0.4 = 0.3 in that example, so
    // the two parts always add up.
    return {seam, slope(outer, outer) - slope(beyond, beyond) - seam};
}

}  // namespace

std::string DeckTurnsBack(double at, const std::vector<Point>& controlPoints, std::size_t segment) {
    // The first two and the last two control points are named by the end heights rather than their
    // coordinates. With six points, indices 0 and 1 name the bow and 4 and 5 the stern. Segment 2
    // then names points 3 and 4, a deck point and the stern.
    auto pointName = [&](std::size_t index) {
        if (index <= 1) {
            return "the bow (" + keyValue("SeamHtBow") + ")";
        }
        if (index + 2 >= controlPoints.size()) {
            return "the stern (" + keyValue("SeamHtStern") + ")";
        }
        const Point& p = controlPoints[index];
        return "the deck point at " + millimetres(p.X) + " (" + millimetres(p.Y) + " high)";
    };
    return "The deck profile turns back along the hull near station " + millimetres(at) +
           ": between " + pointName(segment + 1) + " and " + pointName(segment + 2) +
           " the deck rises or falls more steeply than the spline through \"SeamHtBow\", "
           "\"DeckPts\" and \"SeamHtStern\" can follow. Move the deck point further along or "
           "bring the heights closer.";
}

std::string DisplacementWithinKeel(int64_t keelVolume) {
    // The displacement, a whole number of cubic centimetres, must exceed the keel's volume.
    const double least = static_cast<double>(keelVolume / 1000 + 1);
    const double displacement = App::Kavra.rdValue("Displacement_cm3");
    return named("Displacement_cm3") +
           " is no more than the minimum keel alone holds below the waterline (" +
           Amount(static_cast<double>(keelVolume) / 1000.0, "cm3") + " with " + named("Draft") +
           "): raise it by at least " + Amount(least - displacement, "cm3") + ", to " +
           Amount(least, "cm3") + ", or lower \"Draft\".";
}

std::string HullCurvesFail(const std::optional<std::string>& notice) {
    return notice ? "Computing the hull curves of this design fails: " + *notice
                  : "Computing the hull curves of this design fails.";
}

std::string SeamAtWater(int64_t p) {
    // The seam table holds heights above the waterline, so a seam entry of −1250 reads 12.5 mm
    // below; zero is on the waterline.
    const double depth = -tableMillimetres(Hy::smS, p);
    const std::string where =
        depth > 0 ? "lies " + millimetres(depth) + " below the waterline" : "lies on the waterline";
    const std::string raise =
        depth > 0 ? "raise it there by more than " + millimetres(depth) : "raise it there";
    return "The seam " + where + " at " + station(p) +
           ", where it must stand above the water: " + raise + " with " + named("SeamHtBow") +
           ", " + named("SeamHtStern") + " or " + named("SeamAngleDeg") + ".";
}

std::string ProfileAboveSeam(int64_t p) {
    // The end is chosen by atBow, and lowering then advises on that end's control point.
    const End end = atBow(p) ? End::Stem : End::Stern;
    std::string text = "The hull profile rises " + millimetres(riseAboveSeam(p)) +
                       " above the seam at " + station(p) + " (profile " +
                       millimetres(tableMillimetres(Hy::htHP, p)) + ", seam " +
                       millimetres(tableMillimetres(Hy::smS, p)) + " high), where at most " +
                       millimetres(heldRise()) + " is held at the seam: " + lowering(end, p);
    // The other end is reported too, at its highest station, only if ProfileAdvice finds it beyond
    // the band as well.
    const End other = end == End::Stem ? End::Stern : End::Stem;
    if (const std::optional<int64_t> q = ProfileAdvice::HighestBeyondBand(other)) {
        text += " The " + endName(other) + " rises above the seam too, " +
                millimetres(riseAboveSeam(*q)) + " at " + station(*q) + ": " + lowering(other, *q);
    }
    return text;
}

std::string Crossing(Kind kind, int64_t p, const std::string& shape) {
    // Any kind other than WaterlineOutsideSeam is written as the deck falling below the seam.
    if (kind == Kind::WaterlineOutsideSeam) {
        // The outward distance is the waterline's half-breadth less the seam's, both read at p.
        const double waterline = tableMillimetres(Hy::waL, p);
        const double seam = tableMillimetres(Hy::smB, p);
        return "The waterline lies " + millimetres(waterline - seam) + " outside the seam at " +
               station(p) + " (half-breadths " + millimetres(waterline) + " and " +
               millimetres(seam) + "), and there " + shape +
               ": there the waterline's half-breadth is set by " + waterlineValues(p) +
               ", and the seam's by " + seamWidthValues(p) +
               ": they must keep the waterline inside the seam.";
    }
    const double deck = tableMillimetres(Hy::htDP, p);
    const double seam = tableMillimetres(Hy::smS, p);
    return "The deck lies " + millimetres(seam - deck) + " below the seam at " + station(p) +
           " (deck " + millimetres(deck) + ", seam " + millimetres(seam) +
           " above the waterline) so far that the section folds there: " + shape +
           ". Raise the \"DeckPts\" heights near that station or lower the seam of " +
           seamHeightValues() + ".";
}

std::string CachedSectionArea(const SectionUnderwaterArea::AreaMismatch& mismatch) {
    // Begins in lower case because Crossing places it after "and there" as the shape text.
    return "the section holds " + squareMillimetres(mismatch.drawn) +
           " below the waterline where its solved underwater section holds " +
           squareMillimetres(mismatch.solved) + ", " +
           areaDifference(mismatch.drawn, mismatch.solved, mismatch.allowed);
}

std::string SpacedSection(const std::string& shape, int64_t segments) {
    // Also a fragment for Crossing: shape is prefixed, and the segment count names which spaced
    // section broke.
    return shape + " in the section of " + std::to_string(segments) +
           " segments the 3-D files take";
}

std::string SectionBuildFails(int64_t p, const std::optional<std::string>& notice) {
    const std::string text = "Building the section at " + station(p) + " fails";
    return notice ? text + ": " + *notice : text + ".";
}

std::string SectionPointNotANumber(int64_t p) {
    return "The section at " + station(p) + " has a point that is not a number.";
}

std::string SectionArea(int64_t p, const SectionUnderwaterArea::AreaMismatch& mismatch) {
    return "The section drawn at " + station(p) + " holds " + squareMillimetres(mismatch.drawn) +
           " below the waterline where its solved underwater section holds " +
           squareMillimetres(mismatch.solved) + ", " +
           areaDifference(mismatch.drawn, mismatch.solved, mismatch.allowed) + ".";
}

std::string UnderwaterFails(const std::string& notice) {
    return "Solving the underwater sections of this design fails: " + notice;
}

std::string KeelOnWaterline(int64_t p, const UWXS::AreaHeld& area) {
    // Stations fore of "LocMaxArea" take the bow's keel and area shape values, the rest the
    // stern's.
    const bool bow = p < App::Kavra.riValue("LocMaxArea");
    const char* keel = bow ? "HP_B" : "HP_S";
    const char* areas = bow ? "CA_B" : "CA_S";
    return "At " + station(p) + " the hull profile lies on the waterline, yet the curve of areas " +
           "asks " + squareMillimetres(area.asked) + " there, " +
           squareMillimetres(area.asked - area.held - area.allowed) + " beyond the " +
           squareMillimetres(area.held + area.allowed) + " a keel on the waterline holds: raise " +
           named(keel) + " so that the keel " +
           (bow ? "drops below the waterline sooner after \"Enter\""
                : "stays below the waterline longer before \"Leave\"") +
           ", or lower " + named(areas) + " so that the curve of areas " +
           (bow ? "grows later" : "falls away sooner") + ".";
}

std::string UnderwaterArea(int64_t p, const UWXS::AreaHeld& area) {
    const std::string measured = "The underwater section at " + station(p) + " holds " +
                                 squareMillimetres(area.held) + " where the curve of areas asks " +
                                 squareMillimetres(area.asked) + ", " +
                                 areaDifference(area.held, area.asked, area.allowed) + ". ";
    // The section's shape there holds what the hull's width and depth give it; the curve of areas
    // asks the keel slab's area and a share of the displacement beyond the slab's volume, which
    // grows in proportion to it.
    const double share = area.asked - tableMillimetres(Hy::uwHalfSlab, p);
    const auto displacement = static_cast<double>(App::Kavra.riValue("Displacement_cm3"));
    // Displacement is in cm³ and slabVolume in mm³, hence the division by 1000.
    const double beyondSlab = displacement - static_cast<double>(Hy::slabVolume) / 1000.0;
    // Written as negations so that NaN as well as zero or negative values fall to the general
    // text; the proportional advice below would divide by share.
    if (!(share > 0) || !(beyondSlab > 0)) {
        return measured + named("Displacement_cm3") + ", " + named("Draft") + ", " +
               named("MaxWtrWth") +
               " and the \"CA_\" shape values ask for a section the hull cannot shape there.";
    }
    const double excess = std::abs(area.held - area.asked) - area.allowed;
    // The excess scaled by displacement per asked area, rounded up. An excess of 20 mm² with share
    // 400 mm² and 3000 cm³ beyond the slab gives 150 cm³.
    const double change = std::ceil(excess * beyondSlab / share);
    return measured +
           "The hull's width and depth there set what the section holds, and the curve of areas "
           "asks in proportion to the displacement: " +
           (area.held > area.asked ? "raise " : "lower ") + named("Displacement_cm3") +
           " by at least " + Amount(change, "cm3") + ".";
}

std::string ExitAngle(const ExitAngleFault& fault) {
    const SlopeTurn turn = slopeTurn(fault.beyond, fault.outer);
    // The curve that turns the slope more is named; a tie goes to the hull profile.
    const bool byProfile = std::abs(turn.profile) >= std::abs(turn.seam);
    const std::string slopeAt = "the side's slope above the water at " + station(fault.outer);
    std::string made = "the exit angles there are blended from " + slopeAt;
    // At station 1 the angle itself is extrapolated; other stations are blended from station 1's
    // extrapolated angle.
    if (fault.extrapolated) {
        made = (fault.station == 1 ? std::string("the exit angle there is extrapolated")
                                   : "the exit angles there are blended from the exit angle at " +
                                         station(1) + ", extrapolated") +
               " from " + slopeAt + " and " + station(fault.beyond);
    }
    const std::string between = " from " + station(fault.beyond) + " to " + station(fault.outer);
    const std::string turns =
        byProfile ? "the hull profile turns that slope by " + degrees(std::abs(turn.profile)) +
                        between + " (the seam by " + degrees(std::abs(turn.seam)) + ")"
                  : "the seam turns that slope by " + degrees(std::abs(turn.seam)) + between +
                        " (the hull profile by " + degrees(std::abs(turn.profile)) + ")";
    const std::string ease =
        byProfile ? "Ease the hull profile (" + profileControlPoints(fault.bow) + ")"
                  : "Ease the seam: its height (" + seamHeightValues() +
                        ") and its half-breadth (" + seamWidthValues(fault.outer) + ")";
    const double angle = std::abs(fault.angle);
    return "The side would leave the waterline at " + station(fault.station) + " at " +
           degrees(angle) + " from the vertical, " + degrees(angle - UW::kRightAngle) +
           " past the right angle at which it turns over: " + made + ", and " + turns + ". " +
           ease + " near " + named(fault.bow ? "Enter" : "Leave") + ".";
}

}  // namespace DryRunMessages
