#include "print/PageGrid.h"

#include <QString>
#include <cmath>

#include "platform/core/NumberFormat.h"
#include "print/PP.h"

namespace PP {

namespace {

const std::string kRowColLog = "2025 § 06/18/25 2322 ¢ • ";
const std::string kRowColMessage = "Method: PP.RequiredRowCol passed unreasonable parameters.";
const std::string kGridIdLog = "2025 § 06/19/25 2220 ¢ • ";

int64_t truncated(double value) {
    return static_cast<int64_t>(std::trunc(value));
}

// A paper length in printer pixels at the height resolution, truncated toward zero.
int64_t heightPixels(double paperMm) {
    return truncated(static_cast<double>(rezY) * paperMm * kInchPerMm);
}

// trunc(length / divisor) x (2n - 1): how far the middle of page n's share of the section lies
// from the section's leading edge (the divisor is the page count, doubled where the length is the
// whole span rather than half of it), the quotient truncated to whole pixels.
int64_t middleSlice(int64_t length, int64_t divisor, int64_t n) {
    return truncated(static_cast<double>(length) / static_cast<double>(divisor)) * (2 * n - 1);
}

// The character of a code as UTF-8; nothing for a code that names no character.
std::string characterOf(int64_t code) {
    if (code < 1 || code > 0x10FFFF) {
        return {};
    }
    const char32_t c = static_cast<char32_t>(code);
    return QString::fromUcs4(&c, 1).toStdString();
}

}  // namespace

int64_t RequiredRowCol(int64_t availablePerPage, int64_t needed) {
    if (availablePerPage < THREE_INCH_PAPER || needed < TINY_CROSS_SECTION) {
        Complain(kRowColLog, "availablePerPage < THREE_INCH_PAPER Or needed < TINY_CROSS_SECTION",
                 kRowColMessage);
        return -1;
    }
    if (availablePerPage > TOO_BIG || needed > TOO_BIG) {
        Complain(kRowColLog, "availablePerPage > TOO_BIG Or needed > TOO_BIG", kRowColMessage);
        return -1;
    }
    if (needed < availablePerPage) {
        return 1;
    }
    return truncated(2.0 + static_cast<double>(needed - availablePerPage) /
                               static_cast<double>(availablePerPage));
}

void GetOffsetX_OffsetY_CrossSec(int64_t numberColumns, int64_t numberRows, int64_t nColumn,
                                 int64_t nRow, int64_t& offsetX, int64_t& offsetY) {
    const int64_t deckPix = heightPixels(extentTop);
    const int64_t hullPix = heightPixels(extentBottom);
    const int64_t spanPix = deckPix - hullPix;
    const int64_t halfWidthPix = heightPixels(extentHalfWidth);
    const int64_t W = paperWthPix;
    const int64_t H = paperHtPix;

    if (numberColumns == 1 && (numberRows == 1 || numberRows == 2)) {
        offsetX = W / 2;
    } else if (nColumn == 1) {
        offsetX = halfWidthPix + 2;
    } else if (nColumn == numberColumns) {
        offsetX = W - halfWidthPix - 2;
    } else {
        offsetX = W / 2 + halfWidthPix - middleSlice(halfWidthPix, numberColumns, nColumn);
    }

    if (numberColumns == 1 && numberRows == 1) {
        offsetY = (H - spanPix) / 2 + deckPix;
    } else if (nRow == 1) {
        offsetY = deckPix + 2;
    } else if (nRow == numberRows) {
        offsetY = H + hullPix - 2;
    } else {
        offsetY = deckPix - middleSlice(spanPix, 2 * numberRows, nRow) + (H / 2 - 2);
    }
}

std::string GridID(int64_t nColumn, int64_t nRow) {
    if (nColumn < 1 || nRow < 1) {
        const std::string text = "nColumn < 1 Or nRow < 1 which is not appropriate for PP.GridID";
        Complain(kGridIdLog, text, text);
    }
    if (nColumn > 26 || nRow > 26) {
        const std::string text = "nColumn too big or nRow too big not appropriate for PP.GridID";
        Complain(kGridIdLog, text, text);
    }
    return characterOf(nColumn + 64) + plainText(nRow);
}

}  // namespace PP
