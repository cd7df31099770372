#pragma once

#include <optional>
#include <vector>

#include "app/FileType.h"

// The common file types declared at start-up: plain text, image and any file. No dialog
// filters by them.
namespace FileTypesCommon {

extern std::optional<FileType> pTextThing;
extern std::optional<FileType> pCommonImageExtensions;
extern std::optional<FileType> pAnyThing;
extern std::vector<FileType> pAllFileTypes;

// Builds the three types, in this order, and appends each to pAllFileTypes.
void _Initialize();

// The stored types; nullptr before _Initialize has run.
const FileType* TextThing();
const FileType* CommonImageExtensions();
const FileType* AnyThing();

// Back to the state before start-up (tests).
void Reset();

}  // namespace FileTypesCommon
