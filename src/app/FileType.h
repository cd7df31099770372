#pragma once

#include <optional>
#include <string>

// A declared file type: what the dialogs show and filter by.
struct FileType {
    std::string name;
    std::string extensions;  // each with its leading full stop, separated by semicolons
    std::string macType;
    std::string macCreator;
    std::string mimeType;
    bool imported = false;
    std::string conformsTo;
    std::optional<std::string> uti;  // set for the plain-text type only

    // The dialog's name filter: "Velmorix Design (*.txt *.text)"; a type without extensions
    // filters nothing ("Any File At All (*)").
    std::string NameFilter() const;
};
