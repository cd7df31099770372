/*
 * Runs every hull curve fill, then builds the polylines from the finished tables. The order
 * matters. The hull profile can be held below the seam only once both tables are filled, and each
 * polyline reads a table filled above it.
 */
#include "hull/curves/HyFillAll.h"

#include "hull/curves/HyAngularChange.h"
#include "hull/curves/HyCurveArea.h"
#include "hull/curves/HyDeckProfile.h"
#include "hull/curves/HyHullProfile.h"
#include "hull/curves/HyPlanPolylines.h"
#include "hull/curves/HyProfilePolylines.h"
#include "hull/curves/HySeam.h"
#include "hull/curves/HyWaterline.h"
#include "platform/core/ErrorHandling.h"

namespace Hy {

void FillAll() {
    guarded(where::moduleMethod("Hy", "FillAll"), [&] {
        FillCurveArea();  // runs the hull profile and keel slab fills first
        FillDeckProfile();
        FillBirdSideSeamline();
        HoldHullProfileBelowSeam();
        FillWaterline();
        AngularChange();
        PolyDeckProfile(50);
        PolyHullProfile(20);
        PolySeamBird(20);
        PolySeamSide(100);
        PolyWaterline(100);
    });
}

}  // namespace Hy
