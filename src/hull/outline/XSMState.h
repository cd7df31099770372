#pragma once

#include <cstdint>
#include <memory>

#include "hull/outline/BezData.h"
#include "polyline/PolylineG.h"

// Module XSM: the outline parts of the station built last. The side calculators leave their
// Bezier segments in the seven segment holders, the side builders fill polySide, the section
// builders put the deck part in polyDeck, the underwater part in polyUW and a joined section in
// polyDeckSideUW. Every holder starts empty (no object) and is created by InitializeBezPolyData;
// every build overwrites the contents, so one station's build runs to completion before the next.
namespace XSM {

extern std::shared_ptr<BezData> sideHollowUp;
extern std::shared_ptr<BezData> sideHollowDown;
extern std::shared_ptr<BezData> sideStraightSuperior;
extern std::shared_ptr<BezData> sideStraightInferior;
extern std::shared_ptr<BezData> sideBezier;
extern std::shared_ptr<BezData> sideSponsonUp;
extern std::shared_ptr<BezData> sideSponsonDown;
extern std::shared_ptr<PolylineG> polySide;
extern std::shared_ptr<PolylineG> polyDeck;
extern std::shared_ptr<PolylineG> polyUW;
// The station argument of the last outline builder that records it; nothing reads it.
extern int64_t iPositionMostRecent;
extern std::shared_ptr<PolylineG> polyDeckSideUW;

// Creates every holder that holds no object; holders that exist keep their object and contents.
void InitializeBezPolyData();

// Drops every holder and zeroes iPositionMostRecent (the state before the first build).
void Reset();

}  // namespace XSM
