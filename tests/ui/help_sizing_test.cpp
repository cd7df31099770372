/*
 * Checks each stage of help window sizing apart: the wrapped text height at five wrap widths, the
 * choice of a wrap width from those heights, the measured or given size with its minimums and
 * screen limits, and the fit and placement in the available area. HelpWindowRect chains these
 * stages and measures only when a given width or height is zero. The last test pins how
 * winHelpHTML::RawStringFromHTML reduces HTML to plain text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestEnvironment.h"
#include "ui/help/HelpWindowSizing.h"
#include "ui/help/WrappedText.h"
#include "ui/help/winHelpHTML.h"

namespace {

using HelpWindowSizing::WindowRect;

// Joins count copies of word with single blanks; each default word plus its blank takes 5
// characters.
std::string words(int count, const std::string& word = "abcd") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i ? " " : "") + word;
    }
    return text;
}

class HelpSizingTest : public ServicesTest {};

// TestServices measures 0.6 em per character and 1.2 em per line: at size 14 a character is
// 8.4 wide and a line 16.8 high, so 35 characters fit in 300.
TEST_F(HelpSizingTest, WrappedHeightBreaksAtBlanksAndLineFeeds) {
    struct Case {
        std::string text;
        double wrap;
        int64_t height;
    };
    // Heights are truncated: one line of 16.8 gives 16, two lines give 33, four lines give 67.
    // Seven words make 34 characters and fit in 300, eight make 39 and do not, so 100 words take
    // 15 lines. At 400, 47 characters fit: 9 words a line, 12 lines, 201.
    const Case cases[] = {
        {"", 300, 16},
        {"one line", 300, 16},
        {std::string(35, 'x'), 300, 16},                               // exactly fits
        {std::string(20, 'x') + " " + std::string(14, 'x'), 300, 16},  // 35 with the space
        {std::string(20, 'x') + " " + std::string(15, 'x'), 300, 33},
        {std::string(60, 'x'), 300, 16},  // a long word keeps a line of its own
        {"a\nb\n\nc", 300, 67},
        {"a\tb    c", 300, 16},
        {words(100), 300, 252},  // 7 words a line, 15 lines
        {words(100), 400, 201},
        {words(100), 600, 134},
        {words(100), 800, 100},
        {words(100), 1000, 84},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrappedTextHeight(c.text, "System", 14, c.wrap), c.height)
            << c.text.substr(0, 30) << " at " << c.wrap;
    }
    // The heights come back in the order of the widths passed in.
    EXPECT_EQ(WrappedTextHeights(words(100), "System", 14, {300, 400, 600, 800, 1000}),
              (std::vector<int64_t>{252, 201, 134, 100, 84}));
}

TEST(HelpWindowSizing, WrapWidthIsTheWidestStepThatSavesMoreThan80) {
    struct Case {
        std::array<int64_t, 5> heights;
        int64_t wrap;
    };
    // Widths are 300, 400, 600, 800 and 1000, and each step is compared with the one before. In
    // the first case 850 to 700 saves 150 (600) and 680 to 560 saves 120 (1000); with no step
    // above 80 the wrap stays at 300.
    const Case cases[] = {
        {{900, 850, 700, 680, 560}, 1000},  // steps of 150 and 120 count, the later wins
        {{500, 420, 340, 260, 180}, 300},   // savings of exactly 80 do not count
        {{500, 419, 340, 260, 180}, 400},  {{500, 500, 419, 419, 419}, 600},
        {{900, 700, 600, 519, 500}, 800},  {{100, 90, 80, 70, 60}, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpWindowSizing::ChooseWrapWidth(c.heights), c.wrap);
    }
}

TEST(HelpWindowSizing, MeasuredSizeAllowanceLimitsAndMinimums) {
    const ScreenArea wide{0, 25, 1440, 875};
    struct Case {
        std::array<int64_t, 5> heights;
        ScreenArea area;
        int64_t width;
        int64_t height;
    };
    // Width is the chosen wrap plus 40, capped at 0.8 of the area's width (800 for 1000) and
    // raised to 340. Height is capped at 0.8 of the area's height (700 for 875) and raised to 200,
    // so 10 * 1.2 + 180 = 192 becomes 200.
    const Case cases[] = {
        {{252, 201, 134, 100, 84}, wide, 340, 482},    // 252 * 1.2 + 180
        {{974, 756, 487, 369, 285}, wide, 1040, 558},  // 285 * 1.2 + 216
        {{974, 756, 487, 369, 285}, {0, 0, 1000, 800}, 800, 558},
        {{3000, 2000, 1000, 600, 500}, wide, 1040, 700},  // height limit 0.8 * 875
        {{10, 10, 10, 10, 10}, wide, 340, 200},           // 192 raised to the minimum
        {{500, 300, 300, 300, 300}, wide, 440, 576},
    };
    for (const Case& c : cases) {
        WindowRect r = HelpWindowSizing::MeasuredSize(c.heights, c.area);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
    }
}

TEST(HelpWindowSizing, GivenSizeKeepsMinimums) {
    struct Case {
        int64_t width, height, expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {463, 204, 463, 204}, {300, 150, 340, 200}, {-5, 10, 340, 200}, {318, 202, 340, 202}};
    for (const Case& c : cases) {
        WindowRect r = HelpWindowSizing::GivenSize(c.width, c.height);
        EXPECT_EQ(r.width, c.expectedWidth);
        EXPECT_EQ(r.height, c.expectedHeight);
    }
}

TEST(HelpWindowSizing, WindowIsFittedToAndPlacedInsideTheAvailableArea) {
    struct Case {
        WindowRect size;
        ScreenArea area;
        WindowRect expected;
    };
    // Left is the area's left plus its width, minus the window width and 4: 1440 - 463 - 4 = 973,
    // and 1920 + 1280 - 500 - 4 = 2696. The width is capped at the area width less 8 (1016), and
    // the height so that it ends 4 above the area's bottom: 25 + 875 - 4 - 53 = 843.
    const Case cases[] = {
        // Top right, 28 below the area's top, 4 inside its right edge.
        {{0, 0, 463, 204}, {0, 25, 1440, 875}, {973, 53, 463, 204}},
        // A preferred size larger than the area shrinks to fit it.
        {{0, 0, 1200, 900}, {0, 25, 1024, 743}, {4, 53, 1016, 711}},
        {{0, 0, 1200, 900}, {0, 25, 1440, 875}, {236, 53, 1200, 843}},
        // A display that does not start at 0, 0.
        {{0, 0, 500, 400}, {1920, 30, 1280, 994}, {2696, 58, 500, 400}},
    };
    for (const Case& c : cases) {
        WindowRect r = HelpWindowSizing::FitAndPlace(c.size, c.area);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
        // Whatever the case, the window must lie inside the area's left, right and bottom edges.
        EXPECT_GE(r.left, c.area.left);
        EXPECT_LE(r.left + r.width, c.area.left + c.area.width);
        EXPECT_LE(r.top + r.height, c.area.top + c.area.height);
    }
}

TEST_F(HelpSizingTest, WholeRuleMeasuresOnlyWhenASizeIsZero) {
    const ScreenArea area{0, 25, 1440, 875};
    // Width 0 measures even though a height is given: 1440 - 1040 - 4 = 396.
    WindowRect measured = HelpWindowSizing::HelpWindowRect(words(400), "System", 0, 500, area);
    EXPECT_EQ(measured.width, 1040);
    EXPECT_EQ(measured.height, 558);
    EXPECT_EQ(measured.left, 396);
    WindowRect heightZero = HelpWindowSizing::HelpWindowRect(words(100), "System", 700, 0, area);
    EXPECT_EQ(heightZero.width, 340);
    EXPECT_EQ(heightZero.height, 482);
    // Both sizes non-zero: the text is ignored and the given size is kept.
    WindowRect given = HelpWindowSizing::HelpWindowRect(words(400), "System", 434, 200, area);
    EXPECT_EQ(given.width, 434);
    EXPECT_EQ(given.height, 200);
}

TEST_F(HelpSizingTest, HtmlReducesToPlainText) {
    struct Case {
        const char* name;
        std::string html;
        std::string text;
    };
    // Each case pins one exact reduction, including cases that are kept as they are, such as the
    // entity without its semicolon and the break without a slash.
    const Case cases[] = {
        {"two paragraphs", "<p>Hello</p>\n<p>World</p>", "Hello\n World"},
        {"whole document",
         "<html><head><title>T</title></head><body><p>One</p><p>Two</p></body></html>",
         "One\n\nTwo"},
        {"empty body keeps the whole text", "<html><body></body>Text</html>", "Text"},
        {"nbsp without its semicolon", "a&nbsp;b", "a ;b"},
        {"break with slash", "a<br/>b", "a\nb"},
        {"break without slash gives none", "a<br>b", "ab"},
        {"line feeds kept without paragraphs", "a\n\n\n\nb", "a\n\nb"},
        {"tags removed", "<h2>Title</h2>text <b>bold</b>", "Titletext bold"},
        {"runs of blanks cut to two", "a     b", "a  b"},
        {"trimmed", "  <i>x</i>  ", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(winHelpHTML::RawStringFromHTML(c.html), c.text) << c.name;
    }
}

}  // namespace
