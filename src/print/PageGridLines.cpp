/*
 * Builds the reference lines of one printed page as a single group and draws it through
 * DrawOnPage. GridGroup reads rezX, the page size and the station's values. It places rows and
 * columns at a 50 mm pitch out from the waterline and centreline passed as offsets, records their
 * pixel positions, sorts them, and hands them to addDiagonals.
 */
#include "print/PageGridLines.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/shapes/CurveShape.h"
#include "print/PP.h"
#include "print/PageDrawing.h"

namespace PP {

namespace {

// Colour, opacity in percent and stroke width for one kind of line.
struct LineStyle {
    Color colour;
    double opacity;
    double width;
};

constexpr Color kCyan = Color::fromHex(0x00FFFF);
constexpr Color kGrey = Color::fromHex(0x666666);
constexpr Color kAmber = Color::fromHex(0xF4BC00);
// Each band is a wide faint stroke, added just before a thin full-opacity line along the same
// path, for the waterline and for the seam.
constexpr LineStyle kWaterlineBand{kCyan, 20, 20};
constexpr LineStyle kWaterline{kCyan, 100, 1};
constexpr LineStyle kSeamBand{kAmber, 20, 20};
constexpr LineStyle kSeamLine{kAmber, 100, 1};

int64_t truncated(double value) {
    return static_cast<int64_t>(std::trunc(value));
}

void addLine(Group2D& group, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
             const LineStyle& style) {
    // Only the two end points and the border are set: each line runs from (X, Y) to (X2, Y2).
    auto line = std::make_shared<CurveShape>();
    line->X = static_cast<double>(x1);
    line->Y = static_cast<double>(y1);
    line->X2 = static_cast<double>(x2);
    line->Y2 = static_cast<double>(y2);
    line->BorderColor = style.colour;
    line->BorderOpacity = style.opacity;
    line->BorderWidth = style.width;
    group.Add(line);
}

// One fewer than the whole 50 mm steps that fit into a length (paper mm, truncated first).
int64_t innerGridLines(double lengthMm) {
    // Integer division drops any partial step. For example, 180 mm gives 180 / 50 = 3, so 2 inner
    // lines. Any length under 100 mm gives 0 or less, so the loops using it add nothing.
    return truncated(lengthMm) / kGridPitchMm - 1;
}

// One diagonal through each cell of the grid, from the corner with two odd indices to the
// opposite corner: crosses at every second intersection, a lattice of diamonds.
void addDiagonals(Group2D& group, const std::vector<int64_t>& columns,
                  const std::vector<int64_t>& rows, const LineStyle& style) {
    // GridGroup always passes at least the waterline in rows and the centreline in columns, so
    // size() - 1 does not wrap.
    const std::size_t lastColumn = columns.size() - 1;
    const std::size_t lastRow = rows.size() - 1;
    // i and j take odd indices that have a neighbour on each side, and four lines run from that
    // point to its diagonal neighbours. For example, five columns give i = 1 and 3.
    for (std::size_t i = 1; i + 1 <= lastColumn; i += 2) {
        for (std::size_t j = 1; j + 1 <= lastRow; j += 2) {
            for (std::size_t ci : {i - 1, i + 1}) {
                for (std::size_t rj : {j - 1, j + 1}) {
                    addLine(group, columns[i], rows[j], columns[ci], rows[rj], style);
                }
            }
        }
    }
}

}  // namespace

Group2DPtr GridGroup(int64_t offsetX, int64_t offsetY) {
    // Pixels per paper millimetre at rezX. At 300 dpi this is about 11.81, so one 50 mm pitch is
    // about 590.6 pixels.
    const double f = PixelsPerMm(rezX);
    // k grid pitches from the origin, in pixels: k x 50 x f.
    const auto pitches = [f](int64_t k) { return static_cast<double>(k * kGridPitchMm) * f; };
    // Below 300 dpi the grid and diagonals are drawn at 75 percent opacity; from 300 dpi up, at
    // full opacity.
    const double opacity = rezX >= 300 ? 100 : 75;
    const LineStyle gridLine{kGrey, opacity, 1};
    const LineStyle diagonal{Colors::Black, opacity, 1};
    auto group = std::make_shared<Group2D>();

    addLine(*group, 0, offsetY, paperWthPix, offsetY, kWaterlineBand);
    addLine(*group, 0, offsetY, paperWthPix, offsetY, kWaterline);

    // rows starts with the waterline so the diagonals treat it as a grid row. columns gets the
    // centreline only after the side pairs.
    std::vector<int64_t> rows{offsetY};
    std::vector<int64_t> columns;
    const auto addRow = [&](int64_t y) {
        addLine(*group, 0, y, paperWthPix, y, gridLine);
        rows.push_back(y);
    };
    const auto addColumn = [&](int64_t x) {
        addLine(*group, x, 0, x, paperHtPix, gridLine);
        columns.push_back(x);
    };
    const double y0 = static_cast<double>(offsetY);
    const double x0 = static_cast<double>(offsetX);
    // currentHullHt is negative below the waterline, so it is negated here. Page y grows downward,
    // so rows below the waterline are y0 plus whole pitches.
    for (int64_t k = 1; k <= innerGridLines(-currentHullHt); ++k) {
        addRow(truncated(y0 + pitches(k)));
    }
    for (int64_t k = 1; k <= innerGridLines(currentDeckHt); ++k) {
        addRow(truncated(y0 - pitches(k)));
    }
    // Columns are added in right-left pairs from the seam half-breadth alone, so the grid extends
    // equally to each side.
    for (int64_t k = 1; k <= innerGridLines(currentSeamHalfWidth); ++k) {
        addColumn(truncated(x0 + pitches(k)));
        addColumn(truncated(x0 - pitches(k)));
    }
    // The centreline is pushed last; the sort below puts it back between its left and right
    // neighbours.
    addColumn(offsetX);

    // addDiagonals joins neighbouring indices, so both lists must be in increasing pixel order.
    std::sort(rows.begin(), rows.end());
    std::sort(columns.begin(), columns.end());
    addDiagonals(*group, columns, rows, diagonal);

    // The seam height lies above the waterline, so it is subtracted from offsetY. For example, 20
    // paper mm at 300 dpi is about 236 pixels higher.
    const int64_t seamY = truncated(y0 - currentSeamHt * f);
    const int64_t seamLeft = truncated(x0 - currentSeamHalfWidth * f);
    const int64_t seamRight = truncated(x0 + currentSeamHalfWidth * f);
    addLine(*group, seamLeft, seamY, seamRight, seamY, kSeamBand);
    addLine(*group, seamLeft, seamY, seamRight, seamY, kSeamLine);
    return group;
}

void DrawGridCrossSec(QPainter& surface, int64_t offsetX, int64_t offsetY) {
    static constexpr Location kWhere = where::moduleMethod("PP", "DrawGridCrossSec");
    DrawOnPage(surface, kWhere, [&] { return GridGroup(offsetX, offsetY); });
}

}  // namespace PP
