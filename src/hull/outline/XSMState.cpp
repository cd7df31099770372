/*
 * Holds the module's shared outline state: seven BezData holders, four PolylineG holders and the
 * last recorded station. InitializeBezPolyData creates only the holders that are null, so a second
 * call keeps the existing objects and their contents. Reset nulls every holder and zeroes the
 * station, which returns the module to its state before any build.
 */
#include "hull/outline/XSMState.h"
#include "platform/core/ModuleState.h"

namespace XSM {

std::shared_ptr<BezData> sideHollowUp;
std::shared_ptr<BezData> sideHollowDown;
std::shared_ptr<BezData> sideStraightSuperior;
std::shared_ptr<BezData> sideStraightInferior;
std::shared_ptr<BezData> sideBezier;
std::shared_ptr<BezData> sideSponsonUp;
std::shared_ptr<BezData> sideSponsonDown;
std::shared_ptr<PolylineG> polySide;
std::shared_ptr<PolylineG> polyDeck;
std::shared_ptr<PolylineG> polyUW;
int64_t iPositionMostRecent = 0;
std::shared_ptr<PolylineG> polyDeckSideUW;

namespace {
// Hands Reset to ModuleState::Register during static initialization; the constant exists only so
// that this call runs.
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

namespace {

template <class T>
void createIfMissing(std::shared_ptr<T>& holder) {
    if (!holder) {
        holder = std::make_shared<T>();
    }
}

}  // namespace

void InitializeBezPolyData() {
    createIfMissing(sideHollowUp);
    createIfMissing(sideHollowDown);
    createIfMissing(sideStraightSuperior);
    createIfMissing(sideStraightInferior);
    createIfMissing(sideBezier);
    createIfMissing(sideSponsonUp);
    createIfMissing(sideSponsonDown);
    createIfMissing(polySide);
    createIfMissing(polyDeck);
    createIfMissing(polyUW);
    createIfMissing(polyDeckSideUW);
}

void Reset() {
    sideHollowUp.reset();
    sideHollowDown.reset();
    sideStraightSuperior.reset();
    sideStraightInferior.reset();
    sideBezier.reset();
    sideSponsonUp.reset();
    sideSponsonDown.reset();
    polySide.reset();
    polyDeck.reset();
    polyUW.reset();
    polyDeckSideUW.reset();
    iPositionMostRecent = 0;
}

}  // namespace XSM
