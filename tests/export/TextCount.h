#pragma once

#include <cstdint>
#include <string>

// How often a word stands in a text (overlapping places counted), for example the 3DFACE
// entities of a DXF text.
inline int64_t Occurrences(const std::string& text, const std::string& word) {
    int64_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++n;
    }
    return n;
}
