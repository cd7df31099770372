#pragma once

// Module XSM: the deck, side and underwater parts of one station's right-half cross-section,
// the holders of the parts built last and the Bezier segments of the side.
#include "hull/BezData.h"
#include "hull/XSMDeckArc.h"
#include "hull/XSMDeckArch.h"
#include "hull/XSMDeckEllipseBezier.h"
#include "hull/XSMSideEnds.h"
#include "hull/XSMSidePolylines.h"
#include "hull/XSMSideSegments.h"
#include "hull/XSMState.h"
#include "hull/XSMUnderwater.h"
