#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "export/types3d/Face3D.h"
#include "platform/core/Point.h"

// A corner that faces can share.
inline Face3D::Corner Corner(double x, double y, double z) {
    return std::make_shared<Point3D>(Point3D{x, y, z});
}

// The lines of a DXF text. Every line of a piece ends with "\n"; a text without a final line end
// (the whole document ends with "EOF") gives its last line too.
inline std::vector<std::string> DXFLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// The lines of the groups given as code, value, code, value …, each ended.
inline std::string GroupText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}
