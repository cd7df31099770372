/*
 * Formats each vertex's coordinates once into one shared string, each followed by the separator.
 * It records where each coordinate starts, so the accessors can slice out a coordinate or a whole
 * vertex.
 */
#include "export/writers/CoordinateTexts.h"

#include "export/writers/DecimalText.h"

namespace {
constexpr std::size_t kTypicalCoordinateLength = 12;
}  // namespace

CoordinateTexts::CoordinateTexts(const std::vector<Point3D>& points, int decimals, char separator) {
    offsets_.reserve(points.size() * 3 + 1);
    text_.reserve(points.size() * 3 * kTypicalCoordinateLength);
    for (const Point3D& p : points) {
        for (double value : {p.X, p.Y, p.Z}) {
            offsets_.push_back(text_.size());
            DecimalText::Append(text_, value, decimals);
            text_ += separator;
        }
    }
    // This closing offset lets offsets_[i + 1] bound the last coordinate; with no points, offsets_
    // holds only 0.
    offsets_.push_back(text_.size());
}
