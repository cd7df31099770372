/*
 * Keeps three common file types in module state. _Initialize builds a plain-text type, an image
 * type and an extensionless "Any File At All" type, and appends a copy of each to pAllFileTypes in
 * that order. The accessors return pointers into the stored optionals, or nullptr before then.
 * Reset, registered with ModuleState, empties all of them.
 */
#include "app/FileTypesCommon.h"
#include "platform/core/ModuleState.h"

namespace FileTypesCommon {

std::optional<FileType> pTextThing;
std::optional<FileType> pCommonImageExtensions;
std::optional<FileType> pAnyThing;
std::vector<FileType> pAllFileTypes;

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Reset);
}  // namespace

namespace {
const FileType* stored(const std::optional<FileType>& type) {
    return type ? &*type : nullptr;
}
}  // namespace

void _Initialize() {
    // The backslashes in the creator code keep the question marks from forming a trigraph under
    // older C++ standards.
    pTextThing = FileType{"text/plain",
                          ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;"
                          ".text;.txt",
                          "TEXT",
                          "\?\?\?\?",
                          "",
                          true,
                          "public.content",
                          "public.text"};
    pAllFileTypes.push_back(*pTextThing);

    pCommonImageExtensions = FileType{
        "image", ".png;.jfif;.jpe;.jpeg;.jpg;.tif;.tiff;.gif", "", "", "", true, "", std::nullopt};
    pAllFileTypes.push_back(*pCommonImageExtensions);

    // With no extensions, NameFilter falls back to "*", giving "Any File At All (*)".
    pAnyThing = FileType{"Any File At All", "", "", "", "", true, "", std::nullopt};
    pAllFileTypes.push_back(*pAnyThing);
}

const FileType* TextThing() {
    return stored(pTextThing);
}
const FileType* CommonImageExtensions() {
    return stored(pCommonImageExtensions);
}
const FileType* AnyThing() {
    return stored(pAnyThing);
}

void Reset() {
    pTextThing.reset();
    pCommonImageExtensions.reset();
    pAnyThing.reset();
    pAllFileTypes.clear();
}

}  // namespace FileTypesCommon
