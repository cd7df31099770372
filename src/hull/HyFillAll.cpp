/*
 * Computes every Hy table and then builds the named polylines, in one fixed order under one error
 * context.
 */
#include "hull/HyFillAll.h"

#include "hull/HyAngularChange.h"
#include "hull/HyCurveArea.h"
#include "hull/HyDeckProfile.h"
#include "hull/HyPlanPolylines.h"
#include "hull/HyProfilePolylines.h"
#include "hull/HySeam.h"
#include "hull/HyWaterline.h"
#include "platform/core/ErrorHandling.h"

namespace Hy {

void FillAll() {
    guarded(where::moduleMethod("Hy", "FillAll"), [&] {
        FillCurveArea();  // runs the hull profile and keel slab fills first
        FillDeckProfile();
        FillBirdSideSeamline();
        FillWaterline();
        // AngularChange reads the deck and hull profile tables, so it runs after their fills.
        AngularChange();
        PolyDeckProfile(50);
        PolyHullProfile(20);
        PolySeamBird(20);
        PolySeamSide(100);
        PolyWaterline(100);
    });
}

}  // namespace Hy
