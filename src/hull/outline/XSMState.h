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

inline std::shared_ptr<BezData> sideHollowUp;
inline std::shared_ptr<BezData> sideHollowDown;
inline std::shared_ptr<BezData> sideStraightSuperior;
inline std::shared_ptr<BezData> sideStraightInferior;
inline std::shared_ptr<BezData> sideBezier;
inline std::shared_ptr<BezData> sideSponsonUp;
inline std::shared_ptr<BezData> sideSponsonDown;
inline std::shared_ptr<PolylineG> polySide;
inline std::shared_ptr<PolylineG> polyDeck;
inline std::shared_ptr<PolylineG> polyUW;
// The station argument of the last outline builder that records it; nothing reads it.
inline int64_t iPositionMostRecent = 0;
inline std::shared_ptr<PolylineG> polyDeckSideUW;

// Creates every holder that holds no object; holders that exist keep their object and contents.
void InitializeBezPolyData();

// Drops every holder and zeroes iPositionMostRecent (the state before the first build).
void Reset();

}  // namespace XSM
