#pragma once

#include <cstdint>
#include <string>

// How a station's section at print scale is tiled over pages: the number of pages along an axis,
// where the section's origin lies on each page, and the page labels (A1, B1 … A2).
namespace PP {

// Page extents (printer pixels) below which, or above which, an axis is refused.
inline constexpr int64_t THREE_INCH_PAPER = 216;
inline constexpr int64_t TINY_CROSS_SECTION = 18;
inline constexpr int64_t TOO_BIG = 36000;

// The number of pages one axis needs for a section of `needed` pixels on pages of
// `availablePerPage` pixels: 1 when it fits, else floor(needed / availablePerPage) + 1, so
// neighbouring pages overlap. -1, with a log line and a message, for a page under three inches,
// a section under 18 pixels, or either above TOO_BIG.
int64_t RequiredRowCol(int64_t availablePerPage, int64_t needed);

// The page pixel of the section's centreline (offsetX) and waterline (offsetY) on page
// (nColumn, nRow) of a numberColumns x numberRows grid, pages counted from 1. The first page of
// an axis holds the section's leading edge 2 pixels inside its edge, the last page the trailing
// edge, pages between are centred on their share; a section on one page is centred. Reads rezY,
// paperWthPix, paperHtPix and the section's extents; the offsets may lie outside the page.
void GetOffsetX_OffsetY_CrossSec(int64_t numberColumns, int64_t numberRows, int64_t nColumn,
                                 int64_t nRow, int64_t& offsetX, int64_t& offsetY);

// The page label: the letter of the column (character code nColumn + 64) and the row number.
// A column or row below 1, or above 26, is reported, and the label is built all the same.
std::string GridID(int64_t nColumn, int64_t nRow);

}  // namespace PP
