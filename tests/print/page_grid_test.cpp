// How a section is tiled over pages: pages per axis, the section's origin on each page, and the
// page labels.

#include <tuple>

#include "PrintTestSupport.h"
#include "print/PageGrid.h"

namespace {

using PageGridTest = PrintModuleTest;

const std::string kRowColMessage = "Method: PP.RequiredRowCol passed unreasonable parameters.";
const std::string kTooSmall =
    " • availablePerPage < THREE_INCH_PAPER Or needed < TINY_CROSS_SECTION";
const std::string kTooBig = " • availablePerPage > TOO_BIG Or needed > TOO_BIG";

TEST_F(PageGridTest, PagesPerAxisAndTheRefusals) {
    struct Row {
        int64_t available, needed, pages;
        std::string logEnding;  // empty: accepted silently
    };
    const std::vector<Row> rows = {
        {2400, 17, -1, kTooSmall},  {2400, 18, 1, ""},          {215, 100, -1, kTooSmall},
        {216, 100, 1, ""},          {2400, 2399, 1, ""},        {2400, 2400, 2, ""},
        {2400, 4799, 2, ""},        {2400, 4800, 3, ""},        {2400, 6000, 3, ""},
        {2400, 36000, 16, ""},      {2400, 36001, -1, kTooBig}, {36001, 100, -1, kTooBig},
        {36001, 17, -1, kTooSmall},  // the small test comes first
    };
    for (const Row& r : rows) {
        svc().messages.clear();
        svc().logLines.clear();
        EXPECT_EQ(PP::RequiredRowCol(r.available, r.needed), r.pages)
            << r.available << " " << r.needed;
        if (r.logEnding.empty()) {
            EXPECT_TRUE(svc().messages.empty());
            EXPECT_TRUE(svc().logLines.empty());
        } else {
            EXPECT_EQ(svc().messages, std::vector<std::string>{kRowColMessage});
            ASSERT_EQ(svc().logLines.size(), 1u);
            EXPECT_TRUE(svc().logLines[0].starts_with("2025 § 06/18/25 2322 ¢ • "));
            EXPECT_TRUE(svc().logLines[0].ends_with(r.logEnding)) << svc().logLines[0];
        }
    }
}

// Offsets of every page of a grid, in the print run's page order.
struct PageOffsets {
    std::string label;
    int64_t offsetX, offsetY;
    friend bool operator==(const PageOffsets&, const PageOffsets&) = default;
};

std::vector<PageOffsets> TileOffsets(int64_t columns, int64_t rows) {
    std::vector<PageOffsets> pages;
    for (int64_t r = 1; r <= rows; ++r) {
        for (int64_t c = 1; c <= columns; ++c) {
            PageOffsets p{PP::GridID(c, r), 0, 0};
            PP::GetOffsetX_OffsetY_CrossSec(columns, rows, c, r, p.offsetX, p.offsetY);
            pages.push_back(p);
        }
    }
    return pages;
}

std::ostream& operator<<(std::ostream& out, const PageOffsets& p) {
    return out << p.label << "(" << p.offsetX << ", " << p.offsetY << ")";
}

// The worked examples at 300 dpi, where one paper millimetre is 11.811024 pixels: section extents
// chosen to give the deck, hull and half-width pixels of each example.
TEST_F(PageGridTest, SectionOriginOnEveryPageOfTheGrid) {
    const double mmPerPixel = 1 / PP::PixelsPerMm(300);
    // A millimetre length whose pixels truncate to exactly `pixels`.
    const auto mm = [&](int64_t pixels) {
        return (static_cast<double>(pixels) + (pixels < 0 ? -0.5 : 0.5)) * mmPerPixel;
    };
    struct Row {
        const char* example;
        int64_t deckPix, hullPix, halfWidthPix, columns, rows;
        std::vector<PageOffsets> pages;
    };
    const std::vector<Row> rows = {
        {"single page, centred", 500, -400, 300, 1, 1, {{"A1", 1200, 1625}}},
        {"three columns",
         500,
         -400,
         3000,
         3,
         1,
         {{"A1", 3002, 502}, {"B1", 1200, 502}, {"C1", -602, 502}}},
        {"four columns",
         500,
         -400,
         4000,
         4,
         1,
         {{"A1", 4002, 502}, {"B1", 2200, 502}, {"C1", 200, 502}, {"D1", -1602, 502}}},
        {"one column, three rows: left-aligned",
         2000,
         -5000,
         300,
         1,
         3,
         {{"A1", 302, 2002}, {"A2", 302, 75}, {"A3", 302, -1852}}},
        {"one column, two rows: centred across",
         2000,
         -1500,
         300,
         1,
         2,
         {{"A1", 1200, 2002}, {"A2", 1200, 1648}}},
        {"three columns, two rows",
         2000,
         -1500,
         3000,
         3,
         2,
         {{"A1", 3002, 2002},
          {"B1", 1200, 2002},
          {"C1", -602, 2002},
          {"A2", 3002, 1648},
          {"B2", 1200, 1648},
          {"C2", -602, 1648}}},
    };
    for (const Row& r : rows) {
        PP::rezY = 300;
        PP::paperWthPix = 2400;
        PP::paperHtPix = 3150;
        SetStation(mm(r.deckPix), mm(r.hullPix), mm(r.halfWidthPix));
        EXPECT_EQ(TileOffsets(r.columns, r.rows), r.pages) << r.example;
    }
    EXPECT_TRUE(svc().messages.empty());
}

// The page count of the run measures the section, and the pages cover it with overlaps: the
// section's left edge lies 2 pixels inside the first page, its right edge 2 pixels inside the
// last, and no strip between lies on no page.
TEST_F(PageGridTest, ThePagesOfAnAxisCoverTheWholeSection) {
    PP::rezY = 300;
    PP::paperWthPix = 2400;
    PP::paperHtPix = 3150;
    for (int64_t halfWidthPix : {1300, 2398, 2500, 3000, 4000, 7000}) {
        SetStation(10, -10, (static_cast<double>(halfWidthPix) + 0.5) / PP::PixelsPerMm(300));
        const int64_t columns = PP::RequiredRowCol(2400, 2 * halfWidthPix);
        ASSERT_GE(columns, 2) << halfWidthPix;
        int64_t covered = -halfWidthPix;  // section pixels covered so far, from its left edge
        for (int64_t c = 1; c <= columns; ++c) {
            int64_t x = 0;
            int64_t y = 0;
            PP::GetOffsetX_OffsetY_CrossSec(columns, 1, c, 1, x, y);
            const int64_t pageLeft = -x;  // the page's left edge in section pixels
            EXPECT_LE(pageLeft, covered) << halfWidthPix << " page " << c;
            covered = std::max(covered, pageLeft + 2400);
        }
        EXPECT_GE(covered, halfWidthPix + 2) << halfWidthPix;
    }
}

TEST_F(PageGridTest, PageLabels) {
    const std::string kLow = "nColumn < 1 Or nRow < 1 which is not appropriate for PP.GridID";
    const std::string kHigh = "nColumn too big or nRow too big not appropriate for PP.GridID";
    struct Row {
        int64_t column, row;
        std::string label;
        std::vector<std::string> messages;
    };
    const std::vector<Row> rows = {
        {1, 1, "A1", {}},
        {2, 3, "B3", {}},
        {26, 26, "Z26", {}},
        {27, 1, "[1", {kHigh}},
        {0, 1, "@1", {kLow}},
        {1, 27, "A27", {kHigh}},
        {0, 27, "@27", {kLow, kHigh}},
    };
    for (const Row& r : rows) {
        svc().messages.clear();
        svc().logLines.clear();
        EXPECT_EQ(PP::GridID(r.column, r.row), r.label);
        EXPECT_EQ(svc().messages, r.messages) << r.label;
        ASSERT_EQ(svc().logLines.size(), r.messages.size());
        for (std::size_t i = 0; i < r.messages.size(); ++i) {
            EXPECT_TRUE(svc().logLines[i].starts_with("2025 § 06/19/25 2220 ¢ • "));
            EXPECT_TRUE(svc().logLines[i].ends_with(" • " + r.messages[i]));
        }
    }
}

}  // namespace
