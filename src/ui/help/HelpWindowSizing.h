#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Services.h"

// Size and place of a help window: the topic's preferred size, or, when the width or the height
// is 0, a size measured from the text; always inside the main display's available area, at its
// top right.
namespace HelpWindowSizing {

struct WindowRect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

inline constexpr std::array<int64_t, 5> kTrialWidths{300, 400, 600, 800, 1000};
inline constexpr int64_t kMinimumWidth = 340;
inline constexpr int64_t kMinimumHeight = 200;
// Room above the window for its title bar, and the margin kept from the other screen edges.
inline constexpr int64_t kTopOffset = 28;
inline constexpr int64_t kEdgeMargin = 4;

// The widest trial width whose step up from the next narrower one saves more than 80 points of
// height; 300 when no step does. heights[i] is the text's height wrapped at kTrialWidths[i].
int64_t ChooseWrapWidth(const std::array<int64_t, 5>& heights);

// The size for a text of those heights, limited to 0.8 of the available area, at least
// 340 x 200.
WindowRect MeasuredSize(const std::array<int64_t, 5>& heights, const ScreenArea& area);

// The preferred size, at least 340 x 200.
WindowRect GivenSize(int64_t width, int64_t height);

// Shrinks the size to what fits the available area below the title-bar room and inside the
// margins (never below the window's own 200 x 200 minimum), then places the window at the top
// right of the area.
WindowRect FitAndPlace(WindowRect size, const ScreenArea& area);

// The whole rule: width or height 0 measures the text in the font at size 14 through the
// services; any other pair is a preferred size.
WindowRect HelpWindowRect(const std::string& text, const std::string& fontFamily, int64_t width,
                          int64_t height, const ScreenArea& area);

}  // namespace HelpWindowSizing
