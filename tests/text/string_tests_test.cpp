/*
 * Checks the true/false string tests of RtrnBoolString and the rounding helpers of DoubleExtend
 * with table rows, streaming each input on failure. The string tests run under the ServicesTest
 * fixture, while the DoubleExtend tests need no services and use plain TEST.
 */
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"
#include "text/DoubleExtend.h"
#include "text/RtrnBoolString.h"

namespace {

using StringTests = ServicesTest;

struct AffixCase {
    std::string text;
    std::string affix;
    bool startsWith;
    bool endsWith;
};

TEST_F(StringTests, PrefixAndSuffixAreExactAndCaseSensitive) {
    // Matching is exact: a difference in case never matches, an empty affix matches every text
    // including the empty one, and an affix longer than the text never matches.
    const std::vector<AffixCase> cases = {
        {"Desktop/Plans", "desktop", false, false},
        {"Desktop/Plans", "Desktop", true, false},
        {"plan.TXT", ".txt", false, false},
        {"plan.txt", ".txt", false, true},
        {"anything", "", true, true},
        {"", "", true, true},
        {"", "a", false, false},
        {"ab", "abc", false, false},
        {"Öl.txt", "Öl", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnBoolString::DoesStringStartWith(c.text, c.affix), c.startsWith)
            << c.text << " / " << c.affix;
        EXPECT_EQ(RtrnBoolString::DoesStringEndWith(c.text, c.affix), c.endsWith)
            << c.text << " / " << c.affix;
    }
}

struct HtmlCase {
    std::string text;
    bool byPattern;
    bool bySubstrings;
};

TEST_F(StringTests, HtmlRecognition) {
    // With true, IsHTML accepts tag-like or entity-like patterns such as "a < b and c > d" or
    // "&amp;", but not a lone closing tag. With false it looks for specific tags and entities, so
    // "</a>" counts while "<pre>" and "&amp;" do not. Empty or whitespace-only text is HTML in
    // neither mode.
    const std::vector<HtmlCase> cases = {
        {"  \n \r\n ", false, false},
        {"", false, false},
        {"<P>Help text", true, true},
        {"line<br/>line", true, true},
        {"<Table border=1>", true, true},
        {"salt &amp; pepper", true, false},
        {"&NBSP;", true, true},
        {"Plain prose about kayaks.", false, false},
        {"a < b and c > d", true, false},
        {"Fish & chips;", false, false},
        {"only a closing tag</p>", false, false},
        {"<H1>Title</H1>", true, true},
        {"see </a> here", false, true},
        {"<pre>code</pre>", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnBoolString::IsHTML(c.text, true), c.byPattern) << c.text;
        EXPECT_EQ(RtrnBoolString::IsHTML(c.text, false), c.bySubstrings) << c.text;
    }
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The largest double below one half
// still gives 0, and negative zero gives 0.
TEST(DoubleExtendTest, ToIntegerRoundsHalvesAwayFromZero) {
    const std::vector<std::pair<double, int64_t>> cases = {
        {2.4, 2}, {-2.6, -3}, {2.5, 3}, {-2.5, -3}, {0.49999999999999994, 0}, {-0.0, 0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(DoubleExtend::ToInteger(value), expected) << value;
    }
}

// A value within one millionth of a whole number snaps to it: 2.9999996 is 0.0000004 away and
// becomes 3, and -4.0000009 becomes -4. 5.0000011 is 0.0000011 away and stays as it is.
TEST(DoubleExtendTest, ToIntegerWhenCloseSnapsWithinOneMillionth) {
    const std::vector<std::pair<double, double>> cases = {
        {2.9999996, 3.0}, {2.99999, 2.99999},     {-0.0000004, 0.0},
        {7.25, 7.25},     {5.0000011, 5.0000011}, {-4.0000009, -4.0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(DoubleExtend::ToIntegerWhenClose(value), expected) << value;
    }
}

}  // namespace
