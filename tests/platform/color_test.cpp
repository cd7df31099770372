/*
 * Checks the toolkit Color against its three other forms: a 32-bit hex value with alpha first and
 * then red, green and blue, a QColor, and a text form. Alpha means the opposite in the two colour
 * types, so each value crossing to QColor must turn around and come back unchanged.
 */
#include <gtest/gtest.h>

#include <QColor>

#include "platform/core/Color.h"

namespace {

TEST(Color, HexRoundTripKeepsEveryChannel) {
    for (uint32_t hex : {0x00000000u, 0x00FF0000u, 0x0014DCE1u, 0x80123456u, 0xFFFFFFFFu}) {
        Color c = Color::fromHex(hex);
        EXPECT_EQ(c.toHex(), hex) << std::hex << hex;
    }
    Color c = Color::fromHex(0x80123456u);
    EXPECT_EQ(c.alpha, 0x80);
    EXPECT_EQ(c.red, 0x12);
    EXPECT_EQ(c.green, 0x34);
    EXPECT_EQ(c.blue, 0x56);
}

TEST(Color, AlphaIsInvertedAtTheQColorBoundary) {
    struct Case {
        uint8_t toolkitAlpha;
        int qtAlpha;
    };
    // Qt alpha is 255 minus the toolkit alpha. For example, 0x80 (128) gives 127 and 55 gives 200,
    // so toolkit 0 is opaque in Qt and 255 is clear.
    for (auto c : {Case{0, 255}, Case{255, 0}, Case{0x80, 127}, Case{55, 200}}) {
        Color colour(10, 20, 30, c.toolkitAlpha);
        QColor q = colour.toQColor();
        EXPECT_EQ(q.alpha(), c.qtAlpha);
        EXPECT_EQ(q.red(), 10);
        EXPECT_EQ(q.green(), 20);
        EXPECT_EQ(q.blue(), 30);
        EXPECT_EQ(Color::fromQColor(q), colour);
    }
    // A plain QColor is opaque (alpha 255), so it maps to toolkit alpha 0.
    EXPECT_EQ(Color::fromQColor(QColor(1, 2, 3)), Color(1, 2, 3, 0));
}

TEST(Color, TextFormIsAmpersandHAndEightHexDigitsAlphaFirst) {
    EXPECT_EQ(Colors::Red.toText(), "&h00FF0000");
    EXPECT_EQ(Colors::Black.toText(), "&h00000000");
    // Clear has every bit set, so its alpha 0xFF is fully transparent in Qt terms.
    EXPECT_EQ(Colors::Clear.toText(), "&hFFFFFFFF");
    EXPECT_EQ(Color::fromHex(0x800a0b0c).toText(), "&h800A0B0C");
    EXPECT_EQ(Color(0x99, 0x66, 0x33).toText(), "&h00996633");
}

}  // namespace
