/*
 * Works out a help window's size and position. HelpWindowRect either takes the preferred size or
 * measures the text at the five kTrialWidths through WrappedTextHeights. ChooseWrapWidth picks a
 * wrap width from the measured heights, and MeasuredSize turns that into a window size.
 * FitAndPlace then clamps the size to the area and puts the window at its top right.
 */
#include "ui/help/HelpWindowSizing.h"

#include <algorithm>
#include <vector>

#include "ui/help/WrappedText.h"

namespace HelpWindowSizing {

namespace {
// The help windows' own minimum size.
constexpr int64_t kWindowMinimum = 200;
constexpr double kMeasureFontSize = 14;
constexpr int64_t kSavingThatCounts = 80;
}  // namespace

int64_t ChooseWrapWidth(const std::array<int64_t, 5>& heights) {
    int64_t chosen = kTrialWidths[0];
    for (std::size_t i = 1; i < kTrialWidths.size(); ++i) {
        // The steps are checked one by one and a later qualifying step overrides an earlier one.
        // For heights {600, 500, 450, 300, 290} the savings are 100, 50, 150 and 10, so 400 is
        // chosen and then 800, and 800 is returned.
        if (heights[i - 1] - heights[i] > kSavingThatCounts) {
            chosen = kTrialWidths[i];
        }
    }
    return chosen;
}

WindowRect MeasuredSize(const std::array<int64_t, 5>& heights, const ScreenArea& area) {
    int64_t wrap = ChooseWrapWidth(heights);
    auto index = static_cast<std::size_t>(
        std::find(kTrialWidths.begin(), kTrialWidths.end(), wrap) - kTrialWidths.begin());
    const int64_t heightLimit = static_cast<int64_t>(0.8 * area.height);
    const int64_t widthLimit = static_cast<int64_t>(0.8 * area.width);
    const double allowance = wrap == kTrialWidths[0] ? 180 : 216;
    // Example: wrap 400 with height 500 gives 500 x 1.2 + 216 = 816, and width 440. On a 1440 x
    // 900 area the height is capped at 720, giving 440 x 720.
    int64_t height = static_cast<int64_t>(static_cast<double>(heights[index]) * 1.2 + allowance);
    int64_t width = wrap + 40;
    height = std::min(height, heightLimit);
    width = std::min(width, widthLimit);
    // The minimums come after the 0.8 caps, so on a very small area they win.
    return {0, 0, std::max(width, kMinimumWidth), std::max(height, kMinimumHeight)};
}

WindowRect GivenSize(int64_t width, int64_t height) {
    return {0, 0, std::max(width, kMinimumWidth), std::max(height, kMinimumHeight)};
}

WindowRect FitAndPlace(WindowRect size, const ScreenArea& area) {
    const int64_t maxWidth = std::max<int64_t>(area.width - 2 * kEdgeMargin, kWindowMinimum);
    const int64_t maxHeight =
        std::max<int64_t>(area.height - kTopOffset - kEdgeMargin, kWindowMinimum);
    size.width = std::min(size.width, maxWidth);
    size.height = std::min(size.height, maxHeight);
    size.top = area.top + kTopOffset;
    // Right-aligned with a 4-point margin: on an area at left 0 that is 1440 wide, a 440-wide
    // window gets left 1440 - 440 - 4 = 996.
    size.left = area.left + area.width - size.width - kEdgeMargin;
    return size;
}

WindowRect HelpWindowRect(const std::string& text, const std::string& fontFamily, int64_t width,
                          int64_t height, const ScreenArea& area) {
    // Both values must be non-zero to be taken as a preferred size; a single zero measures the
    // text.
    if (width != 0 && height != 0) {
        return FitAndPlace(GivenSize(width, height), area);
    }
    std::vector<double> trials(kTrialWidths.begin(), kTrialWidths.end());
    std::vector<int64_t> measured = WrappedTextHeights(text, fontFamily, kMeasureFontSize, trials);
    // measured has one entry per trial width, so all five slots are filled.
    std::array<int64_t, 5> heights{};
    std::copy(measured.begin(), measured.end(), heights.begin());
    return FitAndPlace(MeasuredSize(heights, area), area);
}

}  // namespace HelpWindowSizing
