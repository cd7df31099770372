/*
 * Renders a Location as text: the head names joined by dots, then the labelled lines, each label
 * directly followed by its name.
 */
#include "platform/core/Location.h"

std::string Location::firstLine() const {
    std::string s;
    for (std::size_t i = 0; i < headCount; ++i) {
        if (i > 0) {
            s += '.';
        }
        s += head[i];
    }
    return s;
}

std::string Location::text() const {
    std::string s = firstLine();
    s += "\n\n";
    for (std::size_t i = 0; i < lineCount; ++i) {
        if (i > 0) {
            s += '\n';
        }
        s += lines[i].label;
        s += lines[i].name;
    }
    return s;
}
