/*
 * Keeps the design file type in module state. _Initialize builds it and appends a copy to
 * pAllFileTypes, DialogFilter builds it on first use, and Reset, registered with ModuleState,
 * empties both.
 */
#include "app/FileTypeVelmorix.h"
#include "platform/core/ModuleState.h"

namespace FileTypeVelmorix {

std::optional<FileType> pVelmorix;
std::vector<FileType> pAllFileTypes;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

void _Initialize() {
    pVelmorix = FileType{"Velmorix Design", ".txt;.text", "", "", "", true, "", std::nullopt};
    pAllFileTypes.push_back(*pVelmorix);
}

const FileType* Velmorix() {
    // The pointer refers to the value inside the stored optional, so Reset leaves it dangling.
    return pVelmorix ? &*pVelmorix : nullptr;
}

std::string DialogFilter() {
    if (!pVelmorix) {
        _Initialize();
    }
    return pVelmorix->NameFilter();
}

void Reset() {
    pVelmorix.reset();
    pAllFileTypes.clear();
}

}  // namespace FileTypeVelmorix
