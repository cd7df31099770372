#pragma once

// Module XSM: the deck, side and underwater parts of one station's right-half cross-section,
// the holders of the parts built last and the Bezier segments of the side.
#include "hull/outline/BezData.h"
#include "hull/outline/XSMDeckArc.h"
#include "hull/outline/XSMDeckArch.h"
#include "hull/outline/XSMDeckEllipseBezier.h"
#include "hull/outline/XSMSideEnds.h"
#include "hull/outline/XSMSidePolylines.h"
#include "hull/outline/XSMSideSegments.h"
#include "hull/outline/XSMState.h"
#include "hull/outline/XSMUnderwater.h"
