#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Point.h"

// The area a drawn right-half section holds below the waterline, against the area its solved
// underwater section holds: the check that what is drawn (and so printed and exported) is what
// the underwater solver shaped to the curve of areas.
namespace SectionUnderwaterArea {

// The area of a right-half section (X the half-breadth, Y the height above the waterline) below
// the waterline, the section closed along the centre line.
double Below(const std::vector<Point>& section);

struct AreaMismatch {
    double drawn = 0;   // below the waterline in the drawn section, mm²
    double solved = 0;  // in the solved underwater section, mm²
};

// The drawn section of a station against its solved underwater section, whose arc was drawn with
// arcPoints points (so the drawn area differs by that sampling at most); nothing below the
// waterline outside the underwater span. Nothing when they agree.
std::optional<AreaMismatch> Compare(const std::vector<Point>& section, int64_t station,
                                    int64_t arcPoints = 32);

}  // namespace SectionUnderwaterArea
