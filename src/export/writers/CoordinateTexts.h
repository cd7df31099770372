#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Point.h"

// The number text of every vertex's three coordinates, made once: a vertex stands in several
// faces of a mesh file. Each coordinate is followed by the separator, so a vertex's three
// coordinates lie side by side as "X<sep>Y<sep>Z<sep>".
class CoordinateTexts {
  public:
    // Every coordinate with at most the given decimals (0 to 16), no locale.
    CoordinateTexts(const std::vector<Point3D>& points, int decimals, char separator);

    // Coordinate k (0 X, 1 Y, 2 Z) of a vertex, with the separator after it.
    std::string_view coordinate(int64_t vertex, int k) const {
        const auto i = static_cast<std::size_t>(vertex) * 3 + static_cast<std::size_t>(k);
        return std::string_view(text_).substr(offsets_[i], offsets_[i + 1] - offsets_[i]);
    }
    // "X<sep>Y<sep>Z" of a vertex, without the separator after Z.
    std::string_view point(int64_t vertex) const {
        const auto i = static_cast<std::size_t>(vertex) * 3;
        return std::string_view(text_).substr(offsets_[i], offsets_[i + 3] - offsets_[i] - 1);
    }

  private:
    std::string text_;
    std::vector<std::size_t> offsets_;
};
