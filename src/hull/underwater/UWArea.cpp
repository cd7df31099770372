/*
 * Resets a record to the no-shape state and turns an arc's end angles into the stored
 * sweep-and-start form.
 */
#include "hull/underwater/UWArea.h"

#include "platform/core/ErrorHandling.h"

namespace {
Location at(std::string_view method) {
    return where::classMethod("UWArea", method);
}
}  // namespace

void UWArea::PropertiesToEmptyValues() {
    guarded(at("PropertiesToEmptyValues"), [&] {
        arshArcAngle = -1.0;
        bottomType = -1;
        exitAng = -1.0;
        hasLegKeel = false;
        hasLegWater = false;
        localAngBottomRad = 0;
        localAngSideRad = 0;
        MarkNoPoint(pCircleCtr);
        MarkNoPoint(pJK);
        MarkNoPoint(pJW);
    });
}

double UWArea::WettedSurfaceCalculate() const {
    return 0.0;
}

// Example: a = 1, b = 2 gives a sweep of 1 and a start of 6.283185307 - 2 = 4.283185307.
void UWArea::TranslateToArcShapeAngles(double a, double b, double& arcAngle, double& startAngle) {
    arcAngle = b - a;
    startAngle = UW::kFullTurn - b;
}
