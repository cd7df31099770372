/*
 * Draws the canvas's raster marks as small square QImages from fixed character patterns, and
 * derives the two lighter tints those patterns use. Every public mark passes its pattern and
 * colour to drawn, which computes the tints itself, so the caller does nothing to the colour
 * first.
 */
#include "canvas/RasterMarks.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"

namespace RasterMarks {

namespace {

// Pattern rows, top first: 'c' the colour, 'h' the half-way tint, 't' the third-way tint,
// '.' transparent.
QImage drawn(std::initializer_list<std::string_view> rows, const Color& colour) {
    const QColor full = colour.toQColor();
    const QColor half = halfWayTint(colour).toQColor();
    const QColor third = thirdWayTint(colour).toQColor();
    // The image is as wide as there are rows, so each row must hold at least that many characters;
    // every pattern here is square.
    const int size = static_cast<int>(rows.size());
    QImage mark(size, size, QImage::Format_ARGB32);
    // Filling with transparent first means every '.' is left untouched and stays fully clear.
    mark.fill(Qt::transparent);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < size; ++x) {
            const char pixel = row[static_cast<std::size_t>(x)];
            if (pixel != '.') {
                // Any character other than '.', 'c' and 'h' takes the third-way tint, which is how
                // 't' is drawn.
                mark.setPixelColor(x, y, pixel == 'c' ? full : pixel == 'h' ? half : third);
            }
        }
        ++y;
    }
    return mark;
}

uint8_t toward255(uint8_t v, int part) {
    // The arithmetic is in int and 255 - v is never negative, so the result stays within 0 .. 255.
    // For v = 100, part 2 gives 100 + 77 = 177 and part 3 gives 100 + 51 = 151.
    return static_cast<uint8_t>(v + (255 - v) / part);
}

}  // namespace

Color halfWayTint(const Color& c) {
    return Color(toward255(c.red, 2), toward255(c.green, 2), toward255(c.blue, 2));
}

Color thirdWayTint(const Color& c) {
    return Color(toward255(c.red, 3), toward255(c.green, 3), toward255(c.blue, 3));
}

QImage dot3Pixel(const Color& colour) {
    return drawn({"hch", "ccc", "hch"}, colour);
}

QImage squareNine(const Color& colour) {
    return drawn({"ccccccccc", "c.......c", "c.......c", "c.......c", "c.......c", "c.......c",
                  "c.......c", "c.......c", "ccccccccc"},
                 colour);
}

QImage star(const Color& colour) {
    return drawn({".......c.......", ".c.....c.....c.", "..c....c....c..", "...c...c...c...",
                  "....c..c..c....", ".....c.c.c.....", "......ccc......", "ccccccc.ccccccc",
                  "......ccc......", ".....c.c.c.....", "....c..c..c....", "...c...c...c...",
                  "..c....c....c..", ".c.....c.....c.", ".......c......."},
                 colour);
}

bool isDotDiameter(int64_t diameter) {
    // The odd test comes first; a negative odd value such as -3 passes it but fails the range
    // check.
    return diameter % 2 != 0 && diameter >= 1 && diameter <= 9;
}

QImage dotSmallSize(int64_t diameter, const Color& colour) {
    switch (diameter) {
        case 1:
            return drawn({"c"}, colour);
        case 3:
            return drawn({".c.", "ccc", ".c."}, colour);
        case 5:
            return drawn({"..h..", ".tct.", "hccch", ".tct.", "..h.."}, colour);
        case 7:
            return drawn(
                {"...c...", ".ccccc.", ".ccccc.", "ccccccc", ".ccccc.", ".ccccc.", "...c..."},
                colour);
        case 9:
            return drawn({"...ccc...", ".ccccccc.", ".ccccccc.", "ccccccccc", "ccccccccc",
                          "ccccccccc", ".ccccccc.", ".ccccccc.", "...ccc..."},
                         colour);
        // Any value isDotDiameter rejects, such as 4, ends here with an InvalidArgumentException
        // naming the diameter.
        default:
            throw InvalidArgumentException("RasterMarks: no dot of diameter " +
                                           std::to_string(diameter));
    }
}

}  // namespace RasterMarks
