#pragma once

#include <cstdint>
#include <string>

#include "platform/core/shapes/Group2D.h"

class QPainter;

// The description of a printed page: four copies of the text down a diagonal from the top-left
// corner of the printable area, each fainter than the one before.
namespace PP {

// The description's font size (printer pixels) for a resolution in dots per inch.
int64_t DescriptionFontSize(int64_t resolution);

// The four text shapes at 47 + k x 10 font sizes on both axes, opacity 50, 40, 30 and 20
// percent, each starting at its x with the baseline of its first line at its y. Reads rezX.
Group2DPtr DescriptionGroup(const std::string& description);
void DrawDescription(QPainter& surface, const std::string& description);

}  // namespace PP
