#include "hull/curves/HyCurveArea.h"

#include <cmath>
#include <string>
#include <vector>

#include "design/OpenDesign.h"
#include "hull/curves/HyHullProfile.h"
#include "hull/curves/HyTables.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace Hy {
namespace {

// The design values of the curve of areas, read once per fill.
struct CurveAreaDesign {
    int64_t enter = App::Kavra.riValue("Enter");
    int64_t leave = App::Kavra.riValue("Leave");
    int64_t length = App::Kavra.riValue("Length");
    int64_t peak = App::Kavra.riValue("LocMaxArea");
    int64_t displacement = App::Kavra.riValue("Displacement_cm3");
};

// "Displacement_cm3" in cubic millimetres less the keel slab's volume: what the shape must hold.
int64_t TargetVolume(int64_t displacementCm3) {
    int64_t cubicMillimetres = 0;
    int64_t target = 0;
    if (__builtin_mul_overflow(displacementCm3, int64_t{1000}, &cubicMillimetres) ||
        __builtin_sub_overflow(cubicMillimetres, slabVolume, &target)) {
        throw InvalidArgumentException(
            "Displacement_cm3 is too large: " + std::to_string(displacementCm3) + ".");
    }
    return target;
}

// The unscaled shape f of every station (1 at the peak, 0 outside "Enter" to "Leave") and its
// trapezoid sum over the stations strictly between "Enter" and "Leave".
struct Shape {
    std::vector<double> f;
    double trapezoidSum = 0.0;
};

Shape UnscaledShape(const CurveAreaDesign& d) {
    const double aB = 2.0 / (100.0 / App::Kavra.rdValue("CA_MB"));
    const double bB = (100.0 / App::Kavra.rdValue("CA_B")) / 2.0;
    const double aS = 2.0 / (100.0 / App::Kavra.rdValue("CA_MS"));
    const double bS = (100.0 / App::Kavra.rdValue("CA_S")) / 2.0;
    if (d.length < -1) {
        throw OutOfBoundsException("Length below 0: " + std::to_string(d.length) + ".");
    }
    Shape shape;
    shape.f.assign(static_cast<std::size_t>(d.length + 1), 0.0);
    const double bowSpan = static_cast<double>(d.peak - d.enter);
    const double sternSpan = static_cast<double>(d.leave - d.peak);
    for (int64_t j = d.enter + 1; j <= d.leave - 1; ++j) {
        double& f = checked::at(shape.f, j);
        if (j == d.peak) {
            f = 1.0;
        } else if (j < d.peak) {
            const double u = 1.0 + static_cast<double>(d.enter - j) / bowSpan;
            f = std::pow(1.0 - std::pow(u, aB), bB);
        } else {
            const double u = 1.0 + static_cast<double>(j - d.leave) / sternSpan;
            f = std::pow(1.0 - std::pow(u, aS), bS);
        }
        shape.trapezoidSum += (checked::at(shape.f, j - 1) + f) / 2.0;
    }
    return shape;
}

void ReportNoVolumeForShape(int64_t displacementCm3) {
    services().messageBox("Hy.FillCurveArea: the displacement of " +
                          std::to_string(displacementCm3) +
                          " cm3 is not larger than the keel slab's volume of " +
                          plainText(static_cast<double>(slabVolume) / 1000.0) +
                          " cm3. The underwater areas hold the keel slab alone.");
}

// The shape's area at the peak in square millimetres, so that the trapezoid sum of k * f is the
// target volume. Without a volume to share out, or without stations to share it over, the shape
// gets nothing.
double ShapeScale(int64_t targetVolume, double trapezoidSum, int64_t displacementCm3) {
    if (targetVolume <= 0) {
        ReportNoVolumeForShape(displacementCm3);
        return 0.0;
    }
    const double k = static_cast<double>(targetVolume) / trapezoidSum;
    return std::isfinite(k) ? k : 0.0;
}

double SlabArea(int64_t station) {
    // Widened before doubling: a half slab near the top of the 64-bit range would overflow.
    return 2.0 * static_cast<double>(checked::at(uwHalfSlab, station)) / 100.0;
}

}  // namespace

void FillUW_HalfSlab() {
    guarded(where::moduleMethod("Hy", "FillUW_HalfSlab"), [&] {
        const int64_t enter = App::Kavra.riValue("Enter");
        const int64_t leave = App::Kavra.riValue("Leave");
        const int64_t length = App::Kavra.riValue("Length");
        uwHalfSlab.clear();
        SizeTable(uwHalfSlab, length);
        for (int64_t i = 0; i <= enter; ++i) {
            checked::at(uwHalfSlab, i) = 0;
        }
        double halfSlabSum = 0.0;
        for (int64_t i = enter + 1; i <= leave - 1; ++i) {
            const double h = static_cast<double>(checked::at(htHP, i));
            halfSlabSum += 4.0 * std::abs(h / 100.0);
            checked::at(uwHalfSlab, i) = StoreWhole(std::abs(h) * 4.0);
        }
        for (int64_t i = leave; i <= length; ++i) {
            checked::at(uwHalfSlab, i) = 0;
        }
        slabVolume = StoreWhole(2.0 * halfSlabSum);
    });
}

void FillCurveArea() {
    guarded(where::moduleMethod("Hy", "FillCurveArea"), [&] {
        const CurveAreaDesign d;
        if (static_cast<int64_t>(uwHalfSlab.size()) != d.length + 1) {
            FillHullProfile();
        }
        const int64_t targetVolume = TargetVolume(d.displacement);
        const Shape shape = UnscaledShape(d);
        const double k = ShapeScale(targetVolume, shape.trapezoidSum, d.displacement);
        maxUnderwaterCrossX_Area = (d.peak >= 0 && d.peak <= d.length)
                                       ? StoreHundredths(k + SlabArea(d.peak))
                                       : StoreHundredths(k);
        uwA.clear();
        SizeTable(uwA, d.length);
        for (int64_t i = d.enter + 1; i <= d.leave - 1; ++i) {
            checked::at(uwA, i) = StoreHundredths(k * shape.f[i] + SlabArea(i));
        }
    });
}

}  // namespace Hy
