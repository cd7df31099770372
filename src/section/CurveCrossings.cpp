/*
 * Measures how far pairs of hull-table curves cross at one station. It reads the Hy tables in
 * hundredths of a millimetre and reports millimetres only where the kind's crossing condition
 * holds. At combines two table values per kind. SectionDecidedAt applies it to one station in a
 * fixed order, and LargestOf applies it to every inner station.
 */
#include "section/CurveCrossings.h"

#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"

namespace CurveCrossings {

namespace {

// Hundredths of a millimetre by which the first table lies above the second at the station.
int64_t above(const std::vector<int64_t>& first, const std::vector<int64_t>& second,
              int64_t station) {
    // Positive when the first value exceeds the second: 12000 − 11500 = 500 hundredths, that is 5
    // mm.
    return checked::at(first, station) - checked::at(second, station);
}

std::optional<double> millimetres(int64_t hundredths, bool crossing) {
    // Only a crossing is converted; a non-crossing gives nothing, whatever the difference.
    return crossing ? std::optional(static_cast<double>(hundredths) / 100.0) : std::nullopt;
}

}  // namespace

std::string_view Name(Kind kind) {
    switch (kind) {
        case Kind::SeamAtWater:
            return "seam at the water";
        case Kind::ProfileAboveSeam:
            return "profile above the seam";
        case Kind::WaterlineOutsideSeam:
            return "waterline outside the seam";
        case Kind::DeckBelowSeam:
            return "deck below the seam";
    }
    // Reached only for a value outside the four named kinds.
    return "";
}

std::optional<double> At(Kind kind, int64_t station) {
    switch (kind) {
        case Kind::SeamAtWater: {
            // smS is negated, so a seam height of −250 gives 2.5 mm below the water; a seam at
            // exactly 0 counts as crossing, as does a profile exactly at the seam below.
            const int64_t below = -checked::at(Hy::smS, station);
            return millimetres(below, below >= 0);
        }
        case Kind::ProfileAboveSeam: {
            const int64_t rise = above(Hy::htHP, Hy::smS, station);
            return millimetres(rise, rise >= 0);
        }
        case Kind::WaterlineOutsideSeam: {
            const int64_t outside = above(Hy::waL, Hy::smB, station);
            // Strictly greater here: a waterline exactly at the seam breadth, or a deck exactly at
            // the seam height, is no crossing.
            return millimetres(outside, outside > 0);
        }
        case Kind::DeckBelowSeam: {
            const int64_t dip = above(Hy::smS, Hy::htDP, station);
            return millimetres(dip, dip > 0);
        }
    }
    return std::nullopt;
}

std::optional<Kind> SectionDecidedAt(int64_t station) {
    // The order decides: where both hold, WaterlineOutsideSeam is returned.
    for (Kind kind : {Kind::WaterlineOutsideSeam, Kind::DeckBelowSeam}) {
        if (At(kind, station)) {
            return kind;
        }
    }
    return std::nullopt;
}

Largest LargestOf(Kind kind) {
    Largest largest;
    const auto last = static_cast<int64_t>(Hy::smS.size()) - 1;
    // p runs from 1 to size − 2 of smS, so the first and last stations are never measured; every
    // table is read at the same p.
    for (int64_t p = 1; p < last; ++p) {
        const std::optional<double> amount = At(kind, p);
        // The first crossing found replaces station −1; later ones replace it only when strictly
        // larger, so ties keep the lowest station.
        if (amount && (largest.station < 0 || *amount > largest.millimetres)) {
            largest = {p, *amount};
        }
    }
    return largest;
}

}  // namespace CurveCrossings
