// The station span: first and last station and the spacing of the stations between them.

#include <algorithm>

#include "platform/core/ErrorHandling.h"
#include "ui/location/StationStep.h"
#include "ui/main/winMain.h"

namespace {

constexpr int64_t kLeastInterval = 20;
constexpr int64_t kLargestInterval = 1000;

// The station a button makes start or end: within 1 and "Length" - 1.
int64_t heldInHull(int64_t station, int64_t length) {
    return std::min(std::max<int64_t>(station, 1), length - 1);
}

}  // namespace

void winMain::pbStart_Pressed() {
    guarded(where::controlEvent("winMain", "pbStart", "Pressed"), [&] {
        iStart = heldInHull(iPositionX, designLength());
        iEnd = std::max(iEnd, iStart);
        PositionDisplay();
    });
}

void winMain::pbEnd_Pressed() {
    guarded(where::controlEvent("winMain", "pbEnd", "Pressed"), [&] {
        iEnd = heldInHull(iPositionX, designLength());
        iStart = std::min(iStart, iEnd);
        PositionDisplay();
    });
}

void winMain::pbEntire_Pressed() {
    guarded(where::controlEvent("winMain", "pbEntire", "Pressed"), [&] {
        const int64_t length = designLength();
        iStart = 10;
        iEnd = length - 10;
        PositionDisplay();
    });
}

void winMain::udStart_DownPressed() {
    guarded(where::controlEvent("winMain", "udStart", "DownPressed"), [&] {
        iStart = StationStep::Down(iStart, StationStep::HeldArrowStep());
        iEnd = std::max(iEnd, iStart);
        PositionDisplay();
    });
}

void winMain::udStart_UpPressed() {
    guarded(where::controlEvent("winMain", "udStart", "UpPressed"), [&] {
        const int64_t ceiling = designLength() - 1;
        iStart = StationStep::Up(iStart, StationStep::HeldArrowStep(), ceiling);
        iEnd = std::max(iEnd, iStart);
        PositionDisplay();
    });
}

void winMain::udEnd_DownPressed() {
    guarded(where::controlEvent("winMain", "udEnd", "DownPressed"), [&] {
        iEnd = StationStep::Down(iEnd, StationStep::HeldArrowStep());
        iStart = std::min(iStart, iEnd);
        PositionDisplay();
    });
}

void winMain::udEnd_UpPressed() {
    guarded(where::controlEvent("winMain", "udEnd", "UpPressed"), [&] {
        const int64_t ceiling = designLength() - 1;
        iEnd = StationStep::Up(iEnd, StationStep::HeldArrowStep(), ceiling);
        iStart = std::min(iStart, iEnd);
        PositionDisplay();
    });
}

void winMain::udInterval_DownPressed() {
    guarded(where::controlEvent("winMain", "udInterval", "DownPressed"), [&] {
        iInterval =
            std::max(StationStep::Down(iInterval, StationStep::HeldArrowStep()), kLeastInterval);
        PositionDisplay();
    });
}

// On a hull too short for any multiple of the step under the interval ceiling (a Shift press
// below 300 mm) the ceiling itself is taken, so that the spacing stays a positive number.
void winMain::udInterval_UpPressed() {
    guarded(where::controlEvent("winMain", "udInterval", "UpPressed"), [&] {
        const int64_t ceiling = std::min(kLargestInterval, designLength() / 3);
        const int64_t step = StationStep::HeldArrowStep();
        int64_t next = StationStep::Up(iInterval, step, ceiling);
        if (StationStep::SnappedCeiling(ceiling, step) < 1) {
            next = ceiling;
        }
        iInterval = std::max<int64_t>(next, 1);
        PositionDisplay();
    });
}
