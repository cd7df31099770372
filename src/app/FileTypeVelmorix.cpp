#include "app/FileTypeVelmorix.h"

namespace FileTypeVelmorix {

void _Initialize() {
    pVelmorix = FileType{"Velmorix Design", ".txt;.text", "", "", "", true, "", std::nullopt};
    pAllFileTypes.push_back(*pVelmorix);
}

const FileType* Velmorix() {
    return pVelmorix ? &*pVelmorix : nullptr;
}

std::string DialogFilter() {
    if (!pVelmorix) {
        _Initialize();
    }
    return pVelmorix->NameFilter();
}

}  // namespace FileTypeVelmorix
