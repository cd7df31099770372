/*
 * Computes the seam half-breadth from the design record with the two-zone superellipse and fills
 * the seam tables from it. SeamDesign reads every value it needs when it is constructed, and At
 * evaluates one station from those values. Y_SeamBirdviewFromX builds a fresh SeamDesign for each
 * call and returns 0.0 on failure. FillBirdSideSeamline builds one SeamDesign for all stations and
 * routes station failures through StationFailures, so the whole fill reports only once.
 */
#include "hull/curves/HySeam.h"

#include <cmath>

#include "design/OpenDesign.h"
#include "hull/curves/HyDesignValue.h"
#include "hull/curves/HyStationArgument.h"
#include "hull/curves/HyStationFailures.h"
#include "hull/curves/HySuperellipse.h"
#include "hull/curves/HyTables.h"
#include "platform/core/ErrorHandling.h"

namespace Hy {
namespace {

constexpr const char* kOperation = "Hy.Y_SeamBirdviewFromX";
constexpr double kDegreeToRadian = 0.017453293;

// "Length" - "LocMaxSeamWth" taken as the record holds them: two whole numbers subtract as whole
// numbers, anything else as doubles; the difference is then read as a whole number.
int64_t AftSpan() {
    // Example: Length 5000 and LocMaxSeamWth 2400, both whole numbers, give 2600. This is the
    // stretch from the peak to the stern that the aft zone spans.
    const auto& length = App::Kavra.rValue("Length");
    const auto& peak = App::Kavra.rValue("LocMaxSeamWth");
    if (length.is_number_integer() && peak.is_number_integer()) {
        return KayakInfo::toInt64(length, "Length") - KayakInfo::toInt64(peak, "LocMaxSeamWth");
    }
    const double difference =
        KayakInfo::toDouble(length, "Length") - KayakInfo::toDouble(peak, "LocMaxSeamWth");
    return KayakInfo::toInt64(nlohmann::ordered_json(difference), "Length - LocMaxSeamWth");
}

// The design values of the seam half-breadth, read once; At() uses them in the order the curve
// needs them.
struct SeamDesign {
    DesignValue<double> length = ReadDouble("Length");
    DesignValue<int64_t> lengthWhole = ReadInt("Length");
    DesignValue<double> maxWidth = ReadDouble("MaxSeamWth");
    DesignValue<double> peakStation = ReadDouble("LocMaxSeamWth");
    DesignValue<int64_t> peakStationWhole = ReadInt("LocMaxSeamWth");
    DesignValue<int64_t> aftSpan = DesignValue<int64_t>::From(AftSpan);
    DesignValue<double> shapeBow = ReadDouble("SW_B");
    DesignValue<double> shapeMidBow = ReadDouble("SW_MB");
    DesignValue<double> shapeMidStern = ReadDouble("SW_MS");
    DesignValue<double> shapeStern = ReadDouble("SW_S");

    double At(double xLen) const {
        const double x = ClampStationArgument(kOperation, xLen, length);
        // These are exact tests, and a station clamped to either end lands here too. So the ends
        // give 0 rather than the curve's floor of 4.
        if (x == 0.0 || x == length.get()) {
            return 0.0;
        }
        const int64_t endStation = lengthWhole.get();
        // The peak is a whole number of millimetres: 580 and 581 both give 290.
        const double peak = std::trunc(maxWidth.get() / 2.0);
        if (Superellipse::WithinOneUlp(x, peakStation.get())) {
            return peak;
        }
        // As v runs from 0 to 1, the result runs from 4 to peak. MaxSeamWth 580 gives an amplitude
        // of 286.
        const double amplitude = peak - 4.0;
        const double qB = Superellipse::ExponentBase(shapeBow.get());
        const double qMB = Superellipse::ExponentBase(shapeMidBow.get());
        const double qMS = Superellipse::ExponentBase(shapeMidStern.get());
        const double qS = Superellipse::ExponentBase(shapeStern.get());
        double v = 0.0;
        if (x < peakStation.get()) {
            // The fore zone runs from station 0 to the peak. Peak 2400 and x 1200 give t = 0.5.
            const double t = 1.0 - x / static_cast<double>(peakStationWhole.get());
            v = std::pow(1.0 - std::pow(t, 2.0 / qMB), qB / 2.0);
        } else {
            // t is 0 at the peak and 1 at Length. Length 5000, AftSpan 2600 and x 3700 give t =
            // 0.5.
            const double t =
                1.0 + (x - static_cast<double>(endStation)) / static_cast<double>(aftSpan.get());
            v = std::pow(1.0 - std::pow(t, 2.0 / qMS), qS / 2.0);
        }
        return amplitude * v + 4.0;
    }
};

}  // namespace

double Y_SeamBirdviewFromX(double xLen) {
    return guarded(
        where::moduleMethod("Hy", "Y_SeamBirdviewFromX"), [&] { return SeamDesign{}.At(xLen); },
        0.0);
}

void FillBirdSideSeamline() {
    guarded(where::moduleMethod("Hy", "FillBirdSideSeamline"), [&] {
        const int64_t n = App::Kavra.riValue("Length");
        const double angleDegrees = App::Kavra.rdValue("SeamAngleDeg");
        const double heightBow = App::Kavra.rdValue("SeamHtBow");
        const double heightStern = App::Kavra.rdValue("SeamHtStern");
        SizeTable(smB, n);
        SizeTable(smS, n);
        // Slope and tilt are per millimetre of station and fixed for the whole fill. SeamHtBow 300
        // and SeamHtStern 250 over Length 5000 give a slope of -0.01.
        const double slope = (heightStern - heightBow) / static_cast<double>(n);
        const double tilt = std::tan(kDegreeToRadian * angleDegrees);
        const SeamDesign design;
        StationFailures failures(where::moduleMethod("Hy", "Y_SeamBirdviewFromX"));
        for (int64_t i = 0; i <= n; ++i) {
            const double x = static_cast<double>(i);
            // Both end stations store 0 without evaluating the curve. A failing station takes 0
            // from the fallback, and the stations after it are still filled.
            const double b =
                (i == 0 || i == n) ? 0.0 : failures.Evaluate([&] { return design.At(x); });
            smB[i] = StoreHundredths(b);
            // The height uses the unrounded half-breadth b, not the hundredths just stored in smB.
            const double h = x * slope + heightBow + b * tilt;
            smS[i] = StoreHundredths(h);
        }
    });
}

}  // namespace Hy
