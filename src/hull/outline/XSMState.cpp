#include "hull/outline/XSMState.h"

namespace XSM {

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
