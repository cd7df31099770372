#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/FileType.h"

// The design file type, "Velmorix Design" (.txt, .text): the filter of every file dialog.
namespace FileTypeVelmorix {

extern std::optional<FileType> pVelmorix;
extern std::vector<FileType> pAllFileTypes;

// Builds the design type and appends it to pAllFileTypes.
void _Initialize();

// The design type; nullptr before _Initialize has run.
const FileType* Velmorix();

// The dialogs' name filter of the design type, "Velmorix Design (*.txt *.text)". Declares the
// type first when start-up has not, so that no dialog goes without its filter.
std::string DialogFilter();

// Back to the state before start-up (tests).
void Reset();

}  // namespace FileTypeVelmorix
