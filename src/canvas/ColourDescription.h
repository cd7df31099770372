#pragma once

#include <string>

#include "diagnostics/ColorTools.h"

// The colour text of the canvas records' dumps: hex digits, channels and the nearest name of
// the simple colour table.
inline std::string colourDescription(const Color& colour) {
    return ColorTools::GetNameRGB_DescString(colour, ColorTools::ColorCollection::AppleSimple);
}
