// The station angles as module UWXS offers them: computed from the current HUWV width and draft
// and the design's angles, returned rather than stored.
#include "hull/HUWV.h"
#include "hull/UWSolverSupport.h"
#include "hull/UWXSSolvers.h"
#include "platform/core/ErrorHandling.h"

namespace UWXS {

double AngBottomRadActual() {
    return guarded(support::at("AngBottomRadActual"), [] { return HUWV::StationBottomAngle(); });
}

double AngSideRadActual() {
    return guarded(support::at("AngSideRadActual"), [] { return HUWV::StationSideAngle(); });
}

}  // namespace UWXS
