/*
 * Computes the keel line's height at each whole-millimetre station and stores it, in hundredths,
 * in Hy::htHP. HullProfileDesign reads every design value once and holds any failed read until
 * At() needs that value. At() clamps the station and picks a piece of the profile: Bezier curves
 * above water before "Enter" and after "Leave", power curves under water from "Enter" to the flat
 * and from the flat to "Leave", and minus "Draft" on the flat itself. FillHullProfile runs At() at
 * every station, then fills the keel slab. HullProfileWithControlHeight reruns At() with one
 * control height replaced, and HoldHullProfileBelowSeam later nudges htHP down against smS.
 */
#include "hull/curves/HyHullProfile.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "design/OpenDesign.h"
#include "geometry/Bezier.h"
#include "geometry/Numbers.h"
#include "hull/curves/HyCurveArea.h"
#include "hull/curves/HyDesignValue.h"
#include "hull/curves/HyStationFailures.h"
#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace Hy {
namespace {

enum class Curve { Bow, Stern };

// Maps x to t, from 0 to 1 across the span. Then a = (1-t)^(shapeMid/100) for the bow, or
// t^(shapeMid/100) for the stern, and the result is sqrt(1-a²)^(100/shapeEnd) * yKeel. Example:
// both shapes 100, t = 0.5 and yKeel = -150 give a = 0.5 and about -129.9. At the bow's xStart a =
// 1, which gives 0; at its xEnd a = 0, which gives yKeel.
double UnderWater(Curve curve, double x, double xStart, double xEnd, double yKeel, int64_t shapeMid,
                  int64_t shapeEnd) {
    const double span = xEnd - xStart;
    // A zero span would divide by zero, and a shape of 0 or less would give a zero or negative
    // divisor in the exponents.
    if (span == 0.0 || shapeMid <= 0 || shapeEnd <= 0) {
        services().systemLog(curve == Curve::Bow
                                 ? "Hy: GetY_BowUnderWater - Invalid span or zero exponent."
                                 : "Hy: GetY_SternUnderWater - Invalid span or zero exponent.");
        return 0.0;
    }
    // Clamping keeps t within 0 to 1. This holds a within 0 to 1, so the square root's argument is
    // never negative.
    const double xc = std::max(xStart, std::min(x, xEnd));
    const double t = (xc - xStart) / span;
    const double eMid = 100.0 / static_cast<double>(shapeMid);
    const double eEnd = 100.0 / static_cast<double>(shapeEnd);
    const double a = std::pow(curve == Curve::Bow ? 1.0 - t : t, 1.0 / eMid);
    const double s = std::sqrt(1.0 - a * a);
    return std::pow(s, eEnd) * yKeel;
}

// The design values of the hull profile, read once; At() uses them in the order the profile
// needs them, so a station fails only where the record read would have failed.
struct HullProfileDesign {
    // Read with a default of 0.0. At() returns it for a non-integer x, so that answer does not
    // depend on "SeamHtBow" being readable.
    DesignValue<double> bowHeightOrZero =
        DesignValue<double>::From([] { return App::Kavra.rdValueOr("SeamHtBow", 0.0); });
    DesignValue<int64_t> length = ReadInt("Length");
    DesignValue<double> bowHeight = ReadDouble("SeamHtBow");
    DesignValue<double> sternHeight = ReadDouble("SeamHtStern");
    DesignValue<int64_t> enter = ReadInt("Enter");
    DesignValue<int64_t> leave = ReadInt("Leave");
    DesignValue<int64_t> startFlat = ReadInt("HullStartFlat");
    DesignValue<int64_t> endFlat = ReadInt("HullEndFlat");
    DesignValue<double> draft = ReadDouble("Draft");
    DesignValue<int64_t> shapeBow = ReadInt("HP_B");
    DesignValue<int64_t> shapeMidBow = ReadInt("HP_MB");
    DesignValue<int64_t> shapeMidStern = ReadInt("HP_MS");
    DesignValue<int64_t> shapeStern = ReadInt("HP_S");
    DesignValue<double> bowX = ReadDouble("CP_HullBowX");
    DesignValue<double> bowY = ReadDouble("CP_HullBowY");
    DesignValue<double> enterX = ReadDouble("CP_HullEnterX");
    DesignValue<double> enterY = ReadDouble("CP_HullEnterY");
    DesignValue<double> leaveX = ReadDouble("CP_HullLeaveX");
    DesignValue<double> leaveY = ReadDouble("CP_HullLeaveY");
    DesignValue<double> sternX = ReadDouble("CP_HullSternX");
    DesignValue<double> sternY = ReadDouble("CP_HullSternY");

    // An x within 1e-4 of a whole number counts as that station: 12.00005 is taken as 12. By
    // contrast, 12.3 is logged and gets the bow height.
    double At(double x) const {
        int64_t position = DoubleExtend1::RoundInt(x);
        if (std::abs(static_cast<double>(position) - x) >= 1e-4) {
            services().systemLog("Hy.Y_HullProfileFromX passed a non-integer x : " + plainText(x));
            return bowHeightOrZero.get();
        }
        // These three are got before any branch, so if any of them cannot be read, every whole
        // station raises, not only the ends.
        const int64_t last = length.get();
        const double heightBow = bowHeight.get();
        const double heightStern = sternHeight.get();
        // Out-of-range stations are logged and clamped: -5 gives the bow height, and "Length" + 3
        // gives the stern height.
        if (position < 0) {
            services().systemLog("Hy.Y_HullProfileFromX passed xPosition < 0 : " + plainText(x));
            position = 0;
        }
        if (position > last) {
            services().systemLog("Hy.Y_HullProfileFromX passed xPosition > length: " +
                                 plainText(x));
            position = last;
        }
        const int64_t entry = enter.get();
        const int64_t exit = leave.get();
        if (position == 0) {
            return heightBow;
        }
        if (position == last) {
            return heightStern;
        }
        // The profile crosses the waterline exactly at "Enter" and "Leave".
        if (position == entry || position == exit) {
            return 0.0;
        }
        return InSection(position, entry, exit, last, heightBow, heightStern);
    }

    double InSection(int64_t position, int64_t entry, int64_t exit, int64_t last, double heightBow,
                     double heightStern) const {
        const int64_t flatStart = startFlat.get();
        const int64_t flatEnd = endFlat.get();
        const double xp = static_cast<double>(position);
        // Here 0 < position <= entry. The bow curve runs from (0, bow height) to (entry, 0),
        // shaped by the two bow control points.
        if (position <= entry) {
            return MathRtrnDou::BezierY_FromKnownX(
                Point{0.0, heightBow}, Point{static_cast<double>(entry), 0.0},
                Point{bowX.get(), bowY.get()}, Point{enterX.get(), enterY.get()}, xp);
        }
        if (position >= exit) {
            return MathRtrnDou::BezierY_FromKnownX(Point{static_cast<double>(exit), 0.0},
                                                   Point{static_cast<double>(last), heightStern},
                                                   Point{leaveX.get(), leaveY.get()},
                                                   Point{sternX.get(), sternY.get()}, xp);
        }
        // Between "Enter" and the flat's start, the curve falls from 0 at "Enter" to minus "Draft"
        // at "HullStartFlat", using "HP_MB" and "HP_B". A bad span or shape is logged inside the
        // wrapper, and the station gets 0.
        if (position < flatStart) {
            return GetY_BowUnderWater(xp, static_cast<double>(entry),
                                      static_cast<double>(flatStart), -draft.get(),
                                      shapeMidBow.get(), shapeBow.get());
        }
        if (position > flatEnd) {
            return GetY_SternUnderWater(xp, static_cast<double>(flatEnd), static_cast<double>(exit),
                                        -draft.get(), shapeMidStern.get(), shapeStern.get());
        }
        // From "HullStartFlat" to "HullEndFlat" inclusive the keel is flat at minus "Draft".
        return -draft.get();
    }

    // Returns the stored value itself, so the caller can replace one control height. Any other key
    // raises.
    DesignValue<double>& controlHeight(std::string_view key) {
        if (key == "CP_HullBowY") {
            return bowY;
        }
        if (key == "CP_HullEnterY") {
            return enterY;
        }
        if (key == "CP_HullLeaveY") {
            return leaveY;
        }
        if (key == "CP_HullSternY") {
            return sternY;
        }
        throw InvalidArgumentException("Not a control point height of the hull profile: " +
                                       std::string(key));
    }
};

}  // namespace

double GetY_BowUnderWater(double x, double xStart, double xEnd, double yKeel, int64_t shapeMid,
                          int64_t shapeEnd) {
    return guarded(
        where::moduleMethod("Hy", "GetY_BowUnderWater"),
        [&] { return UnderWater(Curve::Bow, x, xStart, xEnd, yKeel, shapeMid, shapeEnd); }, 0.0);
}

double GetY_SternUnderWater(double x, double xStart, double xEnd, double yKeel, int64_t shapeMid,
                            int64_t shapeEnd) {
    return guarded(
        where::moduleMethod("Hy", "GetY_SternUnderWater"),
        [&] { return UnderWater(Curve::Stern, x, xStart, xEnd, yKeel, shapeMid, shapeEnd); }, 0.0);
}

// A fresh HullProfileDesign is built on every call, so each call rereads every design value.
// FillHullProfile reads them once for all its stations.
double Y_HullProfileFromX(double x) {
    return guarded(
        where::moduleMethod("Hy", "Y_HullProfileFromX"), [&] { return HullProfileDesign{}.At(x); },
        0.0);
}

void FillHullProfile() {
    guarded(where::moduleMethod("Hy", "FillHullProfile"), [&] {
        const int64_t n = App::Kavra.riValue("Length");
        SizeTable(htHP, n);
        // Read once here and shared by all n + 1 stations of the loop.
        const HullProfileDesign design;
        StationFailures failures(where::moduleMethod("Hy", "Y_HullProfileFromX"));
        for (int64_t i = 0; i <= n; ++i) {
            const double x = static_cast<double>(i);
            htHP[i] = StoreHundredths(failures.Evaluate([&] { return design.At(x); }));
        }
        // checked::at raises for an "Enter" or "Leave" outside the table. The rest of the fill
        // then stops, and the slab fill does not run.
        checked::at(htHP, App::Kavra.riValue("Enter")) = 0;
        checked::at(htHP, App::Kavra.riValue("Leave")) = 0;
        // The slab is derived from htHP, so it must follow the profile.
        FillUW_HalfSlab();
    });
}

std::vector<int64_t> HullProfileWithControlHeight(std::string_view key, double height,
                                                  int64_t first, int64_t last) {
    HullProfileDesign design;
    // A lambda that cannot throw, so get() on this value always returns the given height.
    design.controlHeight(key) = DesignValue<double>::From([&] { return height; });
    // Got before the loop, so an unreadable "Enter" or "Leave" raises before any station is
    // computed.
    const int64_t entry = design.enter.get();
    const int64_t exit = design.leave.get();
    std::vector<int64_t> profile;
    // Clamped at 0, so first > last gives an empty vector rather than a wrapped-around
    // reservation.
    profile.reserve(static_cast<std::size_t>(std::max<int64_t>(last - first + 1, 0)));
    for (int64_t i = first; i <= last; ++i) {
        // Matches FillHullProfile, which overwrites the entries at "Enter" and "Leave" with 0.
        const bool zeroed = i == entry || i == exit;
        profile.push_back(zeroed ? 0 : StoreHundredths(design.At(static_cast<double>(i))));
    }
    return profile;
}

void HoldHullProfileBelowSeam() {
    guarded(where::moduleMethod("Hy", "HoldHullProfileBelowSeam"), [&] {
        // The last index the two tables share. If either table is empty this is -1, and the loop
        // does not run. The loop skips both ends.
        const auto last = static_cast<int64_t>(std::min(htHP.size(), smS.size())) - 1;
        for (int64_t i = 1; i < last; ++i) {
            // A positive rise means the profile stands above the seam. For example, htHP 35020
            // against smS 35000 gives a rise of 20, so htHP becomes 34999. A rise of 150 is left
            // as it is.
            const int64_t rise = htHP[i] - smS[i];
            if (rise >= 0 && rise <= kHeldProfileRise) {
                htHP[i] = smS[i] - 1;
            }
        }
    });
}

}  // namespace Hy
