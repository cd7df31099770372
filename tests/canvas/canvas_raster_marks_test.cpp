/*
 * Tests RasterMarks, which builds small square mark images in a given colour, together with the
 * canvas methods that place those marks. The first tests check the images alone: the tints the
 * patterns use, each pattern's size and set pixels, and where the full colour and the tints fall.
 * The fixture tests then check that each canvas mark call adds one pixmap shape to g2D_Draw,
 * centred on the mapped point. They also check that rendering shows the pattern there, and that an
 * unaccepted diameter is refused.
 */
#include <gtest/gtest.h>

#include <set>

#include "CanvasTestSupport.h"
#include "canvas/RasterMarks.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a mark that are not transparent.
Pixels setPixels(const QImage& mark) {
    // A pixel counts as set when its alpha is non-zero, whatever its colour, so tints and the full
    // colour count alike.
    Pixels set;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            if (mark.pixelColor(x, y).alpha() != 0) {
                set.insert({x, y});
            }
        }
    }
    return set;
}

Color pixelAt(const QImage& mark, int x, int y) {
    return Color::fromQColor(mark.pixelColor(x, y));
}

TEST(RasterMarks, TintsGoPartOfTheWayToWhite) {
    struct Row {
        uint32_t colour, half, third;
    };
    // The expected values match each channel moving half, or a third, of its distance to 255,
    // rounded down. For example, 0x99 (153) gives 153 + 102 / 2 = 204 (0xCC) and 153 + 102 / 3 =
    // 187 (0xBB). White stays white, and the last row shows that the input's top byte does not
    // change the tint.
    for (const Row& r : {Row{0xFF0000, 0xFF7F7F, 0xFF5555}, Row{0x000000, 0x7F7F7F, 0x555555},
                         Row{0x996633, 0xCCB299, 0xBB9977}, Row{0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
                         Row{0x80FF0000, 0xFF7F7F, 0xFF5555}}) {
        EXPECT_EQ(RasterMarks::halfWayTint(Color::fromHex(r.colour)), Color::fromHex(r.half));
        EXPECT_EQ(RasterMarks::thirdWayTint(Color::fromHex(r.colour)), Color::fromHex(r.third));
    }
}

TEST(RasterMarks, PatternsSetTheirPixelsAndLeaveTheRestTransparent) {
    struct Row {
        const char* what;
        QImage mark;
        int size;
        std::size_t count;
        Pixels mustSet;
        Pixels mustNotSet;
    };
    const Color c = Colors::Red;
    // Here count is the number of set pixels. The square of nine sets 32 of its 81 pixels, its 9
    // by 9 border (4 × 9 − 4), and leaves the middle open. dotSmallSize makes an image whose side
    // equals the diameter it is given.
    const Row rows[] = {
        {"dot of three", RasterMarks::dot3Pixel(c), 3, 9, {{0, 0}, {1, 1}, {2, 2}}, {}},
        {"square of nine",
         RasterMarks::squareNine(c),
         9,
         32,
         {{0, 0}, {8, 4}, {4, 8}},
         {{1, 1}, {4, 4}, {7, 7}}},
        {"star",
         RasterMarks::star(c),
         15,
         52,
         {{7, 0}, {0, 7}, {14, 7}, {1, 1}, {13, 13}, {6, 6}},
         {{7, 7}, {0, 0}, {14, 0}, {0, 14}, {14, 14}, {2, 1}}},
        {"dot of one", RasterMarks::dotSmallSize(1, c), 1, 1, {{0, 0}}, {}},
        {"dot of three, corners open",
         RasterMarks::dotSmallSize(3, c),
         3,
         5,
         {{1, 1}},
         {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
        {"dot of five",
         RasterMarks::dotSmallSize(5, c),
         5,
         13,
         {{2, 0}, {1, 1}, {2, 2}},
         {{0, 0}, {1, 0}, {4, 4}}},
        {"dot of seven",
         RasterMarks::dotSmallSize(7, c),
         7,
         29,
         {{3, 0}, {0, 3}, {1, 1}},
         {{0, 0}, {2, 0}, {0, 2}}},
        {"dot of nine",
         RasterMarks::dotSmallSize(9, c),
         9,
         61,
         {{3, 0}, {5, 0}, {0, 3}, {1, 1}},
         {{0, 0}, {2, 0}, {0, 2}, {1, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.mark.width(), r.size);
        EXPECT_EQ(r.mark.height(), r.size);
        const Pixels set = setPixels(r.mark);
        EXPECT_EQ(set.size(), r.count);
        for (auto p : r.mustSet) {
            EXPECT_TRUE(set.count(p)) << p.first << "," << p.second;
        }
        for (auto p : r.mustNotSet) {
            EXPECT_FALSE(set.count(p)) << p.first << "," << p.second;
        }
        // Each pattern is the same with rows and columns swapped.
        for (auto [x, y] : set) {
            EXPECT_TRUE(set.count({y, x})) << x << "," << y;
        }
    }
}

TEST(RasterMarks, TheColourKeepsItsAlphaWhileTintsAreOpaque) {
    const Color see = Color::fromHex(0x40996633);
    // The centre of the three-dot keeps the colour with its 0x40 alpha, while its corner holds the
    // opaque half-way tint 0xCCB299 of the same colour.
    const QImage three = RasterMarks::dot3Pixel(see);
    EXPECT_EQ(pixelAt(three, 1, 1), see);
    EXPECT_EQ(pixelAt(three, 0, 0), Color::fromHex(0xCCB299));
    // In the five-dot, the centre holds the colour, (1, 1) takes the third-way tint and the edge
    // pixel (2, 0) takes the half-way tint.
    const QImage five = RasterMarks::dotSmallSize(5, see);
    EXPECT_EQ(pixelAt(five, 2, 2), see);
    EXPECT_EQ(pixelAt(five, 1, 1), Color::fromHex(0xBB9977));
    EXPECT_EQ(pixelAt(five, 2, 0), Color::fromHex(0xCCB299));
    EXPECT_EQ(pixelAt(five, 0, 0).alpha, 255);  // transparent
}

class RasterMarksTest : public CanvasTest {};

TEST_F(RasterMarksTest, MarksArePixmapsCentredOnTheMappedPoint) {
    // This uses the same mapping as the polygon tests: origin at pixel (100, 50), two pixels per
    // unit, y upward.
    cnIsotropic& c = mappedCanvas(200, 100, 100, 50, 2);
    c.DrawDot3Pixel(0, 0, Colors::Red);
    c.DrawSquareNine(10, 10, Colors::Red);
    c.DrawStar(-10, 5, Colors::Red);
    c.DrawDotSmallSize(1000, -1000, 9, Colors::Red);  // far outside: still added
    c.DrawStar(-10, 5, Colors::Red);
    ASSERT_EQ(c.g2D_Draw->Count(), 5);
    struct Row {
        double x, y, size;
    };
    // Each row gives the mapped centre and the image side. World (10, 10) gives (120, 30), and
    // world (1000, -1000) gives 100 + 2000 = 2100 across and 50 + 2000 = 2050 down.
    const Row rows[] = {{100, 50, 3}, {120, 30, 9}, {80, 40, 15}, {2100, 2050, 9}, {80, 40, 15}};
    for (int64_t i = 0; i < 5; ++i) {
        auto mark = shapeAs<PixmapShape>(c.g2D_Draw->Item(i));
        EXPECT_EQ(mark->X, rows[i].x);
        EXPECT_EQ(mark->Y, rows[i].y);
        EXPECT_EQ(mark->Image.width(), rows[i].size);
        // Marks are stored with no rotation and a scale of 1, so each image keeps its pixel size.
        EXPECT_EQ(mark->Rotation, 0);
        EXPECT_EQ(mark->Scale, 1);
    }
    // The backing picture is not written.
    EXPECT_EQ(*c.myPict, Picture(200, 100));
}

TEST_F(RasterMarksTest, AnUnknownDiameterIsRefusedOnce) {
    // Each of these diameters is refused with exactly one message and no shape; the accepted 1, 3,
    // 5, 7 and 9 appear in the pattern test.
    for (int64_t diameter : {0, 2, 4, 8, 10, 11, -1}) {
        svc().messages.clear();
        cnIsotropic& c = opened();
        c.DrawDotSmallSize(0, 0, diameter, Colors::Red);
        EXPECT_EQ(c.g2D_Draw->Count(), 0);
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{"drawDotSmallSize method does not accept the passed "
                                           "diameter parameter. It is not in accepted range"});
    }
}

TEST_F(RasterMarksTest, MarksShowTheirPixelsAroundTheCentrePixel) {
    cnIsotropic& c = opened(200, 100);
    c.backgroundColor = Colors::White;
    // At scale 1 one world unit is one pixel, so the 15-pixel star at world (-40, 0) covers pixels
    // 53 to 67 around (60, 50).
    setMapping(c, 100, 50, 1);
    // A blue block under the star lets the checks tell the star's unset pixels from its set ones.
    c.g2D_Draw->Add(block(60, 50, 40, Colors::Blue));
    c.DrawStar(-40, 0, Colors::Red);       // centred on pixel (60, 50), over the blue block
    c.DrawSquareNine(40, 0, Colors::Red);  // pixel (140, 50)
    const QImage image = rendered(c);
    // The star: its arms' ends and its open centre, where the block shows through.
    EXPECT_EQ(image.pixelColor(60, 43), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(60, 57), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(53, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(67, 50), QColor(Qt::red));
    // (54, 44) is the star's image pixel (1, 1): centre minus 7, plus the index in the image.
    EXPECT_EQ(image.pixelColor(54, 44), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(60, 50), QColor(Qt::blue));
    // (60, 42) lies one row above the top arm's end at (60, 43), and (61, 44) is an unset pixel
    // inside the star's square.
    EXPECT_EQ(image.pixelColor(60, 42), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(61, 44), QColor(Qt::blue));
    // The square: its outline from 136 to 144, open inside.
    for (QPoint p : {QPoint(136, 46), QPoint(144, 54), QPoint(140, 46), QPoint(136, 50)}) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
    }
    // (140, 50) and (137, 47) lie inside the square's outline, while (135, 50) and (145, 50) are
    // one pixel outside it.
    for (QPoint p : {QPoint(140, 50), QPoint(137, 47), QPoint(135, 50), QPoint(145, 50)}) {
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    }
}

}  // namespace
