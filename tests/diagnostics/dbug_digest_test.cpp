/*
 * Tests Dbug::DigestAdd and Dbug::DigestTwoValues, which append bullet-stamped lines to a digest
 * kept apart from the data list; the fixture resets Dbug before each test, and note builds an
 * expected line for the fixed clock.
 */
#include <gtest/gtest.h>

#include "diagnostics/Dbug.h"
#include "support/TestEnvironment.h"

namespace {

// The fixed clock gives the digest stamp 090504_123.
class Digest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Dbug::Reset();
    }
    static std::string note(const std::string& text) { return "\u2022090504_123\t" + text + "\n"; }
};

TEST_F(Digest, NotesAndBlankLines) {
    // Empty text or a lone bullet adds just a line end, while two bullets, or text with its own
    // line break, become one stamped note.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "\n"},
        {"\u2022", "\n"},
        {"\u2022\u2022", note("\u2022\u2022")},
        {"Using Bottom01Square", note("Using Bottom01Square")},
        {"two\nlines", note("two\nlines")},
    };
    for (const auto& [text, expected] : cases) {
        Dbug::Reset();
        Dbug::DigestAdd(text);
        EXPECT_EQ(Dbug::debugDigest(), expected) << text;
    }
}

TEST_F(Digest, TwoValuesAreJoinedAndTrimmedOfBlanks) {
    // The parts are joined as separator plus title, then each label, then each value, and outer
    // spaces are trimmed but tabs are not; a missing value leaves a bare trailing ||, and
    // all-empty parts give only a line end.
    Dbug::DigestTwoValues("A1", "B1", Value(1234.0), Value(0.5), "T1", " || ");
    EXPECT_EQ(Dbug::debugDigest(), note("|| T1 || A1 || B1 || 1234 || 0.5"));

    Dbug::Reset();
    Dbug::DigestTwoValues("HUWV.halfUnderWA", "HUWV.halfWLW)", Value(2.0), Value(), "B5Chosen",
                          " || ");
    EXPECT_EQ(Dbug::debugDigest(),
              note("|| B5Chosen || HUWV.halfUnderWA || HUWV.halfWLW) || 2 ||"));

    Dbug::Reset();
    Dbug::DigestTwoValues("", "", Value(""), Value(), "", "");
    EXPECT_EQ(Dbug::debugDigest(), "\n");

    Dbug::Reset();
    Dbug::DigestTwoValues("a", "b", Value(int64_t{-3}), Value(true), "\tT", " ");
    EXPECT_EQ(Dbug::debugDigest(), note("\tT a b -3 True"));
}

TEST_F(Digest, KeepsEveryLine) {
    for (int i = 0; i < 100; ++i) {
        Dbug::DigestAdd("n" + std::to_string(i));
    }
    const std::string& digest = Dbug::debugDigest();
    EXPECT_EQ(std::count(digest.begin(), digest.end(), '\n'), 100);
    EXPECT_TRUE(digest.starts_with(note("n0")));
    EXPECT_TRUE(digest.ends_with(note("n99")));
    EXPECT_EQ(Dbug::debugData(), "");  // the digest is kept apart from the data list
}

}  // namespace
