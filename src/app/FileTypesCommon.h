#pragma once

#include <optional>
#include <vector>

#include "app/FileType.h"

// The common file types declared at start-up: plain text, image and any file. No dialog
// filters by them.
namespace FileTypesCommon {

inline std::optional<FileType> pTextThing;
inline std::optional<FileType> pCommonImageExtensions;
inline std::optional<FileType> pAnyThing;
inline std::vector<FileType> pAllFileTypes;

// Builds the three types, in this order, and appends each to pAllFileTypes.
void _Initialize();

// The stored types; nullptr before _Initialize has run.
const FileType* TextThing();
const FileType* CommonImageExtensions();
const FileType* AnyThing();

}  // namespace FileTypesCommon
