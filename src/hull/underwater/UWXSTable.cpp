/*
 * Keeps the station table acUWA and its state flags. Initialize_acUWA asks NeedsInitialization
 * whether the table still fits the design's "Length" and, if not, rebuilds it with a fresh record
 * per station. A size mismatch, a forced rebuild or Reset clears the flags, so later solving
 * starts again from fresh records. Reset is registered with ModuleState during static
 * initialization.
 */
#include "hull/underwater/UWXSTable.h"

#include <cstdint>
#include <string>

#include "design/OpenDesign.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModuleState.h"

namespace UWXS {

std::vector<UWArea> acUWA;
bool isInitialized = false;
bool isUptoDate_acUWA = false;
bool isUptoDate_acUWA_cm = false;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

namespace {

Location at(std::string_view method) {
    return where::moduleMethod("UWXS", method);
}

// The design's "Length" as the table's 32-bit last index.
int32_t DesignLength() {
    return static_cast<int32_t>(App::Kavra.riValue("Length"));
}

}  // namespace

void MarkStale() {
    isInitialized = false;
    isUptoDate_acUWA = false;
    isUptoDate_acUWA_cm = false;
}

UWArea FreshRecord() {
    UWArea record;
    record.bottomType = -1;
    record.positionMM = -1;
    record.exitAng = -1.0;
    record.radius = -1.0;
    record.arshArcAngle = -1.0;
    record.arshStartAngle = -1.0;
    record.localAngBottomRad = 0.0;
    record.localAngSideRad = 0.0;
    return record;
}

bool NeedsInitialization() {
    return guarded(at("NeedsInitialization"), [] {
        if (!isInitialized) {
            return true;
        }
        const int64_t lastIndex = static_cast<int64_t>(acUWA.size()) - 1;
        if (lastIndex != DesignLength()) {
            MarkStale();
            return true;
        }
        return false;
    });
}

void Initialize_acUWA(bool force) {
    guarded(at("Initialize_acUWA"), [&] {
        // force skips the size check, so NeedsInitialization then returns true at once.
        if (force) {
            isInitialized = false;
        }
        if (!NeedsInitialization()) {
            return;
        }
        acUWA.clear();
        const int32_t lastIndex = DesignLength();
        // A negative Length throws here; guarded reports it, and the table stays empty with
        // isInitialized false.
        if (lastIndex < 0) {
            throw OutOfBoundsException("The underwater table cannot have the last index " +
                                       std::to_string(lastIndex) + ".");
        }
        // A Length of 5000 gives 5001 records, stations 0 to 5000.
        acUWA.assign(static_cast<std::size_t>(lastIndex) + 1, FreshRecord());
        isInitialized = true;
        isUptoDate_acUWA = false;
        isUptoDate_acUWA_cm = false;
    });
}

void Reset() {
    acUWA.clear();
    // shrink_to_fit also gives back the memory that clear keeps.
    acUWA.shrink_to_fit();
    MarkStale();
}

}  // namespace UWXS
