// The station angles as module UWXS offers them: computed from the current HUWV width and draft
// and the design's angles, returned rather than stored.
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWSolverSupport.h"
#include "hull/underwater/UWXSSolvers.h"
#include "platform/core/ErrorHandling.h"

namespace UWXS {

double AngBottomRadActual() {
    return guarded(support::at("AngBottomRadActual"), [] { return HUWV::StationBottomAngle(); });
}

double AngSideRadActual() {
    return guarded(support::at("AngSideRadActual"), [] { return HUWV::StationSideAngle(); });
}

}  // namespace UWXS
