#pragma once

#include <cstdint>
#include <string>

class QColor;

// A colour as the design program's toolkit keeps it: red, green, blue and an alpha where 0 is
// opaque and 255 fully transparent. Converted to Qt's opacity only at the QColor boundary.
struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;  // transparency: 0 opaque

    constexpr Color() = default;
    constexpr Color(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0)
        : red(r), green(g), blue(b), alpha(a) {}

    // From 0xAARRGGBB with the toolkit's alpha (0 opaque).
    static constexpr Color fromHex(uint32_t argb) {
        return Color(uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24));
    }
    constexpr uint32_t toHex() const {
        return (uint32_t(alpha) << 24) | (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
    }

    QColor toQColor() const;
    static Color fromQColor(const QColor& c);

    // The toolkit's text form: "&h" and eight hex digits, alpha first ("&h00FF0000" is red).
    std::string toText() const;

    friend bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Clear{255, 255, 255, 255};
}  // namespace Colors
