/*
 * Tests the static text helpers of RtrnString with table-driven cases: each test builds a vector
 * of inputs and expected results and checks every row with EXPECT_EQ, streaming the input so a
 * failing row names itself. The helpers clean and shorten file names, split paths, render Value
 * objects, drop extensions, list numbers with an ellipsis, format doubles and insert text at a
 * character position. The local repeat helper builds the long inputs that the length limits need.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/TestEnvironment.h"
#include "text/RtrnString.h"

namespace {

using StringHelpers = ServicesTest;

// Concatenates piece the given number of times; a count of zero or less leaves the loop unrun and
// gives an empty string. For example, repeat("ab", 3) gives "ababab".
std::string repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) {
        s += piece;
    }
    return s;
}

// One CorrectFileName row: the input name, the length limit passed, and the cleaned name expected.
struct FileNameCase {
    std::string name;
    int64_t maxLength;
    std::string expected;
};

TEST_F(StringHelpers, CorrectFileNameCleansAndCutsBeforeTheExtension) {
    // Spaces, colons and slashes become underscores. Over-long names are cut, but a trailing
    // ".txt" is kept and the cut falls before it: 48 n plus ".txt" is 52 characters, so limit 50
    // keeps 46 n and the extension. Even with limit 1000, the 300-character name stops at 255. A
    // limit of 3 cuts through the extension, and a negative limit gives an empty name.
    const std::vector<FileNameCase> cases = {
        {"a:b/c d", 50, "a_b_c_d"},
        {"", 50, ""},
        {repeat("x", 300), 1000, repeat("x", 255)},
        {repeat("n", 48) + ".txt", 50, repeat("n", 46) + ".txt"},
        {repeat("n", 60), 50, repeat("n", 50)},
        // Control characters and the other path separator are no file-name characters either.
        {"a\tb\nc\rd\\e\x7f"
         "f",
         50, "a_b_c_d_e_f"},
        {"Sea 1.25", 50, "Sea_1.25"},
        // "1.25" is no extension: the cut goes through the end of the name.
        {repeat("s", 50) + "1.25", 50, repeat("s", 50)},
        // Characters, not bytes, are counted.
        {repeat("\xc3\xb6", 60), 50, repeat("\xc3\xb6", 50)},
        {"Kayak \xf0\x9f\x9b\xb6.ply", 8, "Kaya.ply"},
        {"name.txt", 3, "nam"},
        {"name", -5, ""},
        {"ok_name-1.txt", 50, "ok_name-1.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnString::CorrectFileName(c.name, c.maxLength), c.expected)
            << c.name << " max " << c.maxLength;
    }
}

// With the extension passed separately, only the cleaned stem is shortened: 60 b with ".ply" and
// limit 50 keep 46 b so the four extension characters fit. An empty extension adds nothing.
// ".toolong" against limit 5 leaves "Boat." with its first character only.
TEST_F(StringHelpers, CorrectFileNameWithAKnownExtensionNeverCutsIt) {
    EXPECT_EQ(RtrnString::CorrectFileName("Sea 1.25", ".xyz", 50), "Sea_1.25.xyz");
    EXPECT_EQ(RtrnString::CorrectFileName(repeat("b", 60), ".ply", 50), repeat("b", 46) + ".ply");
    EXPECT_EQ(RtrnString::CorrectFileName("Boat", "", 50), "Boat");
    EXPECT_EQ(RtrnString::CorrectFileName("Boat", ".toolong", 5), "Boat.");
}

// The expected results of both path helpers for one path.
struct PathCase {
    std::string path;
    std::string fileName;
    std::string parent;
};

TEST_F(StringHelpers, PathSplitting) {
    // A path without a slash, or with only a leading one, has an empty parent. A trailing slash
    // leaves an empty file name. "a//b" splits at the last slash only, so the parent keeps the
    // other one.
    const std::vector<PathCase> cases = {
        {"", "", ""},
        {"file.txt", "file.txt", ""},
        {"/file.txt", "file.txt", ""},
        {"/Volumes/Data/Plans/file.txt", "file.txt", "/Volumes/Data/Plans"},
        {"a/b/", "", "a/b"},
        {"a//b", "b", "a/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnString::rsOnlyFileName(c.path), c.fileName) << c.path;
        EXPECT_EQ(RtrnString::rsParentFolderPath(c.path), c.parent) << c.path;
    }
}

// Whole-valued doubles print without a point, -1e15 is written out in full, and the double just
// below 3 prints as "3". Negative zero prints as "0", booleans are capitalised, both integer
// widths print plainly, an empty Value gives an empty string, and a colour uses its own toText.
TEST_F(StringHelpers, VariantStringNice) {
    const std::vector<std::pair<Value, std::string>> cases = {
        {Value(12.0), "12"},
        {Value(3.0), "3"},
        {Value(2.9999999999999996), "3"},
        {Value(-1e15), "-1000000000000000"},
        {Value(12.5), "12.5"},
        {Value(-0.5), "-0.5"},
        {Value(0.1), "0.1"},
        {Value(-0.0), "0"},
        {Value(false), "False"},
        {Value(true), "True"},
        {Value(int64_t{-7}), "-7"},
        {Value(int32_t{42}), "42"},
        {Value("text"), "text"},
        {Value(), ""},
        {Value(Color(255, 0, 0)), Color(255, 0, 0).toText()},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RtrnString::VariantStringNice(value), expected);
    }
    // Infinity only has to give some text; the next check asserts that no conversion here filed an
    // error report.
    EXPECT_FALSE(RtrnString::VariantStringNice(std::numeric_limits<double>::infinity()).empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// The cut is at the first full stop, not the last, so "My.Boat XY.txt" becomes "My", and a name
// starting with a stop becomes empty.
TEST_F(StringHelpers, RemoveExtentionCutsAtTheFirstFullStop) {
    const std::vector<std::pair<std::string, std::string>> cases = {{"My.Boat XY.txt", "My"},
                                                                    {".profile", ""},
                                                                    {"NoStop", "NoStop"},
                                                                    {"", ""},
                                                                    {"Plan.txt", "Plan"}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(RtrnString::RemoveExtention(name), expected) << name;
    }
}

// One ArrayNumShow row: the values, the most-items limit, and the joined text expected.
struct NumShowCase {
    std::vector<int64_t> values;
    int64_t most;
    std::string expected;
};

TEST_F(StringHelpers, ArrayNumShowShortensWithAnEllipsis) {
    const std::string ellipsis = "\u2026";
    // Values are joined with ", ". With more values than most allows, the text keeps the first
    // most minus two values, an ellipsis and the last value: eight values at limit 7 give 1 to 5,
    // the ellipsis and 8. Limits 2 and 1 give just the ellipsis and the last value, and a single
    // value prints whole even at limit 0.
    const std::vector<NumShowCase> cases = {
        {{}, 7, ""},
        {{250}, 7, "250"},
        {{250}, 0, "250"},
        {{1, 2, 3, 4, 5, 6, 7}, 7, "1, 2, 3, 4, 5, 6, 7"},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 7, "1, 2, 3, 4, 5, " + ellipsis + ", 8"},
        {{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
         7,
         "100, 200, 300, 400, 500, " + ellipsis + ", 1000"},
        {{1, 2, 3}, 2, ellipsis + ", 3"},
        {{1, 2, 3}, 1, ellipsis + ", 3"},
        {{-1200000, 5}, 7, "-1200000, 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnString::ArrayNumShow(c.values, c.most), c.expected);
    }
}

struct DouFormatCase {
    double value;
    int64_t decimals;
    std::string expected;
};

TEST_F(StringHelpers, RsDouFormatClampsItsDecimals) {
    // Results round to the requested decimals and drop trailing zeros, so 2.5 stays "2.5", and
    // -0.126 rounds away from zero. Zero or negative decimals still give one, as 1.26 gives "1.3",
    // and 15 are held to nine. Large values print without an exponent.
    const std::vector<DouFormatCase> cases = {
        {3.14159, 2, "3.14"},
        {2.5, 2, "2.5"},
        {1.26, 0, "1.3"},
        {1.26, -3, "1.3"},
        {1.123456789012345, 15, "1.123456789"},
        {-0.126, 2, "-0.13"},
        {1234567.5, 1, "1234567.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnString::rsDouFormat(c.value, c.decimals), c.expected)
            << c.value << " with " << c.decimals;
    }
    // A whole number shows no decimals; whether a point trails it is the formatter's choice.
    EXPECT_TRUE(RtrnString::rsDouFormat(3.0, 2).starts_with("3"));
}

struct InsertCase {
    std::string text;
    std::string insertion;
    int64_t position;
    std::string expected;
};

TEST_F(StringHelpers, InsertStringClampsItsPosition) {
    // The insertion goes before the character at position; positions below zero clamp to the start
    // and those past the end to the end. The first row puts "dxf_" after a 13-character prefix. In
    // the last row, position 1 counts one character, not one byte.
    const std::vector<InsertCase> cases = {
        {"240131_153012Boat.tsv", "dxf_", 13, "240131_153012dxf_Boat.tsv"},
        {"abc", "X", -5, "Xabc"},
        {"abc", "X", 0, "Xabc"},
        {"abc", "X", 3, "abcX"},
        {"abc", "X", 99, "abcX"},
        {"", "X", 1, "X"},
        {"\xc3\xa9t\xc3\xa9", "-", 1, "\xc3\xa9-t\xc3\xa9"},  // characters, not bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RtrnString::InsertString(c.text, c.insertion, c.position), c.expected);
    }
}

}  // namespace
