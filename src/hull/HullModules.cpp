/*
 * Calls each hull module's Reset in turn, so all of them are emptied by one call.
 */
#include "hull/HullModules.h"

#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/outline/XSM.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"

namespace HullModules {

void Reset() {
    Hy::Reset();
    Pyl::Reset();
    HUWV::Reset();
    UWXS::Reset();
    XSM::Reset();
}

}  // namespace HullModules
