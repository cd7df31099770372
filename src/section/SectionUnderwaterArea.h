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
    double drawn = 0;    // below the waterline in the drawn section, mm²
    double solved = 0;   // in the solved underwater section, mm²
    double allowed = 0;  // the difference the comparison allowed, mm²
};

// The drawn section of a station against its solved underwater section, whose arc was drawn with
// arcPoints points (so the drawn area differs by that sampling at most); nothing below the
// waterline outside the underwater span. Nothing when they agree.
std::optional<AreaMismatch> Compare(const std::vector<Point>& section, int64_t station,
                                    int64_t arcPoints = 32);

// Where hull curves cross (a side that tumbles home past the seam), the side can dip a hair below
// the waterline before it reaches the waterline point, and the drawn section then misses its
// solved area by a few hundredths of a per cent. A builder cannot see a difference of up to 0.1 %
// of the solved area (on the largest sections, a line's width all along the wetted girth), nor one
// that spread along the wetted girth is thinner than half the 0.085 mm line a template is printed
// with (the drawn outline then lies, on average, within the line printed for it): the larger of
// the two is allowed.
struct UnseenDifference {
    double areaFraction;    // of the solved area
    double stripThickness;  // mm, along the wetted girth
};
inline constexpr UnseenDifference kUnseenDifference{0.001, 0.0425};

// The length of the section's outline below the waterline.
double WettedGirth(const std::vector<Point>& section);

// Compare as every output's section must hold its area: within the difference no builder can see
// where the waterline or the deck crosses the seam (CurveCrossings::SectionDecidedAt), exactly
// elsewhere.
std::optional<AreaMismatch> CompareAt(const std::vector<Point>& section, int64_t station);

}  // namespace SectionUnderwaterArea
