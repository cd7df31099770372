/*
 * Computes the waterline half-breadth from the design record with the two-zone superellipse
 * between Enter and Leave, and fills Hy::waL from it. WaterlineDesign reads all its values on
 * construction, and At evaluates one station. Y_WtrLineFromX builds a new design for each call
 * under guarded and returns 0.0 on failure. FillWaterline builds one design for every station and
 * lets StationFailures report only the first failing station.
 */
#include "hull/curves/HyWaterline.h"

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

constexpr const char* kOperation = "Hy.Y_WtrLineFromX";

// The design values of the waterline, read once; At() uses them in the order the curve needs
// them, so a station fails only where the record read would have failed.
struct WaterlineDesign {
    DesignValue<double> length = ReadDouble("Length");
    DesignValue<int64_t> enter = ReadInt("Enter");
    DesignValue<int64_t> leave = ReadInt("Leave");
    DesignValue<double> peakStation = ReadDouble("LocMaxWtrWth");
    DesignValue<int64_t> peakStationWhole = ReadInt("LocMaxWtrWth");
    DesignValue<double> maxWidth = ReadDouble("MaxWtrWth");
    DesignValue<double> shapeBow = ReadDouble("WW_B");
    DesignValue<double> shapeMidBow = ReadDouble("WW_MB");
    DesignValue<double> shapeMidStern = ReadDouble("WW_MS");
    DesignValue<double> shapeStern = ReadDouble("WW_S");

    double At(double xLen) const {
        const double x = ClampStationArgument(kOperation, xLen, length);
        // Enter and Leave themselves pass this test. There the zone formula gives v = 0, so the
        // result is 4.
        if (x < static_cast<double>(enter.get()) || x > static_cast<double>(leave.get())) {
            return 0.0;
        }
        if (Superellipse::WithinOneUlp(x, peakStation.get())) {
            // The peak returns the exact half width with its fraction kept. MaxWtrWth 531 gives
            // 265.5, while the curve beside the peak reaches at most 261 + 4.
            return maxWidth.get() / 2.0;
        }
        // Whole millimetres, fraction dropped: 530 and 531 both give 261.
        const double amplitude = std::trunc(maxWidth.get() / 2.0 - 4.0);
        const double qB = Superellipse::ExponentBase(shapeBow.get());
        const double qMB = Superellipse::ExponentBase(shapeMidBow.get());
        const double qMS = Superellipse::ExponentBase(shapeMidStern.get());
        const double qS = Superellipse::ExponentBase(shapeStern.get());
        // Fore zone example: Enter 300, peak 2500 and x 1400 give t = 1 - 1100/2200 = 0.5. The aft
        // zone measures from the peak to Leave in the same way.
        const double v =
            x < peakStation.get()
                ? Superellipse::ForeZone(enter.get(), peakStationWhole.get(), qB, qMB, x)
                : Superellipse::AftZone(peakStationWhole.get(), leave.get(), qMS, qS, x);
        return amplitude * v + 4.0;
    }
};

}  // namespace

double Y_WtrLineFromX(double xLen) {
    return guarded(
        where::moduleMethod("Hy", "Y_WtrLineFromX"), [&] { return WaterlineDesign{}.At(xLen); },
        0.0);
}

void FillWaterline() {
    guarded(where::moduleMethod("Hy", "FillWaterline"), [&] {
        const int64_t n = App::Kavra.riValue("Length");
        SizeTable(waL, n);
        const WaterlineDesign design;
        StationFailures failures(where::moduleMethod("Hy", "Y_WtrLineFromX"));
        for (int64_t i = 0; i <= n; ++i) {
            const double x = static_cast<double>(i);
            // A failing station stores 0, the fallback, and the later stations are still
            // evaluated.
            waL[i] = StoreHundredths(failures.Evaluate([&] { return design.At(x); }));
        }
    });
}

}  // namespace Hy
