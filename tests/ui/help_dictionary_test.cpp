/*
 * Tests the help dictionary built from text records, either the built-in HELP_TEXT or text given
 * to FillDictionaryFromText. Each record is a number key, a separator and a stored value whose
 * separator-delimited fields the tests read as title, content, width and height; a record ends
 * with an end mark followed by a line feed. The fixture resets the shared Help::helpDict before
 * and after each test, so each starts with no dictionary. Tests check the twelve built-in topics
 * field by field, the parsing rules for duplicates, empty pieces, trimming and bad keys,
 * refilling, and that a lookup before any fill throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestEnvironment.h"
#include "text/RtrnBoolString.h"
#include "ui/help/HelpDictionary.h"
#include "ui/help/HelpText.h"

namespace {

class HelpDictionaryTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Resetting in both SetUp and TearDown keeps the shared dictionary from carrying over
        // between tests.
        Help::ResetDictionary();
    }
    void TearDown() override {
        Help::ResetDictionary();
        ServicesTest::TearDown();
    }
};

// Splits on the separator, stepping by its encoded size rather than one byte; a text with no
// separator gives one field, and a trailing separator gives an empty last field.
std::vector<std::string> fieldsOf(const std::string& record) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = record.find("␟", start);
        fields.push_back(record.substr(start, end - start));
        if (end == std::string::npos) {
            return fields;
        }
        start = end + std::string("␟").size();
    }
}

TEST_F(HelpDictionaryTest, BuiltInTextGivesTwelveTopicsNumberedOneToTwelve) {
    Help::FillDictionaryFromHELP_TEXT();
    ASSERT_TRUE(Help::helpDict);
    EXPECT_EQ(Help::helpDict->Count(), 12u);
    for (int64_t id = 1; id <= 12; ++id) {
        EXPECT_TRUE(Help::helpDict->HasKey(id)) << id;
    }
    // Keys outside 1..12 return an empty string rather than throwing.
    EXPECT_EQ(Help::LookupTopic(0), "");
    EXPECT_EQ(Help::LookupTopic(13), "");
    EXPECT_EQ(Help::LookupTopic(-1), "");
}

TEST_F(HelpDictionaryTest, TopicFourIsExact) {
    Help::FillDictionaryFromHELP_TEXT();
    EXPECT_EQ(Help::LookupTopic(4),
              "Start␟<p><b>Start</b> is the position of the first cross-section specified."
              "</p>␟434␟200");
}

TEST_F(HelpDictionaryTest, TitlesKindsAndSizesOfEveryTopic) {
    struct Row {
        int64_t id;
        const char* title;
        bool html;
        const char* width;
        const char* height;
    };
    const Row rows[] = {
        {1, "Overview", true, "503", "546"},
        {2, "Location Specifier", true, "640", "507"},
        {3, "Distance from bow of the location specifier.", true, "463", "204"},
        {4, "Start", true, "434", "200"},
        {5, "End", true, "462", "409"},
        {6, "Interval", true, "340", "200"},
        {7, "Skin Thickness", true, "640", "448"},
        {8, "Grid Text Files", true, "470", "426"},
        {9, "CAD 3-D", true, "745", "762"},
        {10, "Print Cross-Section", true, "509", "355"},
        {11, "Position List", false, "318", "202"},
        {12, "Change Printer Parameters", true, "410", "296"},
    };
    Help::FillDictionaryFromHELP_TEXT();
    for (const Row& row : rows) {
        const std::vector<std::string> fields = fieldsOf(Help::LookupTopic(row.id));
        ASSERT_EQ(fields.size(), 4u) << row.id;
        EXPECT_EQ(fields[0], row.title) << row.id;
        // Only topic 11 is expected to be plain text; every other content field counts as HTML.
        EXPECT_EQ(RtrnBoolString::IsHTML(fields[1], true), row.html) << row.id;
        EXPECT_EQ(fields[2], row.width) << row.id;
        EXPECT_EQ(fields[3], row.height) << row.id;
        // The end mark must not survive inside any content field.
        EXPECT_EQ(fields[1].find("␃"), std::string::npos) << row.id;
    }
}

TEST_F(HelpDictionaryTest, ContentRulesOfTheTopics) {
    Help::FillDictionaryFromHELP_TEXT();
    const std::string overview = fieldsOf(Help::LookupTopic(1))[1];
    for (const char* heading :
         {"<h2>Overview</h2>", "<h3>Printed Paper Output</h3>", "<h3>Ancillary Digital Output</h3>",
          "<h4>Export 3D: CAD</h4>", "<h4>Grid Text Files</h4>", "<i>PrintVelmorix</i>",
          "<i>Velmorix</i>"}) {
        EXPECT_NE(overview.find(heading), std::string::npos) << heading;
    }
    EXPECT_NE(Help::LookupTopic(2).find("<h2>Selecting Cross-Sections</h2>"), std::string::npos);
    // Interval: no paragraph tags, one italic phrase.
    const std::string interval = fieldsOf(Help::LookupTopic(6))[1];
    EXPECT_EQ(interval.find("<p>"), std::string::npos);
    EXPECT_NE(interval.find("<i>"), std::string::npos);
    EXPECT_NE(Help::LookupTopic(7).find(
                  "<h3>Why Bulkheads Are Commonly Cut Smaller Than the Final Shape</h3>"),
              std::string::npos);
    // Grid text files: begins without a tag.
    EXPECT_NE(fieldsOf(Help::LookupTopic(8))[1].front(), '<');
    const std::string cad = fieldsOf(Help::LookupTopic(9))[1];
    for (const char* part :
         {"<h2>Exporting to CAD</h2>", "<h3>Available Export Options</h3>",
          "<h4>XYZ (Point Cloud)</h4>", "<h4>PLY and PLY Color (Point Cloud)</h4>",
          "<h4>PLY (Triangular Mesh)</h4>", "<h4>STL (3-D Printing Standard)</h4>",
          "<h4>DXF (Surface Mesh)</h4>", "<p><b>Typical uses:</b></p>",
          "<p><b>Common uses:</b></p>", "<p><b>Developer’s Note:</b></p>",
          "<p><b>File Format Notes</b></p>", "<p><b>Point-Cloud Display Options</b></p>",
          "<p style=\"border: none; height: 1px; background-color: #ccc; margin: 40px 0;\"></p>"}) {
        EXPECT_NE(cad.find(part), std::string::npos) << part;
    }
    // Blank lines and tabs inside a topic stay in its content.
    EXPECT_NE(cad.find("\n\n"), std::string::npos);
    EXPECT_NE(cad.find('\t'), std::string::npos);
}

// The program reads Alt, or Ctrl where the desktop keeps Alt+click for itself: the help names
// those keys, never the Option key of another keyboard.
TEST_F(HelpDictionaryTest, ModifierKeysAreNamedAsThisKeyboardHasThem) {
    Help::FillDictionaryFromHELP_TEXT();
    struct Row {
        int64_t id;
        const char* sentence;
    };
    const Row rows[] = {
        {2, "Hold Shift for a large step, or Alt (or Ctrl) for the smallest one."},
        {9, "Holding Alt (or Ctrl) while choosing DXF Mesh takes an older, simpler road"},
        {9, "Holding Alt (or Ctrl) while choosing a point-cloud export scatters the points"},
    };
    for (const Row& row : rows) {
        EXPECT_NE(Help::LookupTopic(row.id).find(row.sentence), std::string::npos) << row.sentence;
    }
    // Every topic is checked for each phrase that names the Option key.
    for (int64_t id = 1; id <= 12; ++id) {
        const std::string topic = Help::LookupTopic(id);
        for (const char* key :
             {"Hold Option", "Holding Option", "or Option", "Option-click", "Option key"}) {
            EXPECT_EQ(topic.find(key), std::string::npos) << "topic " << id << ": " << key;
        }
    }
}

TEST_F(HelpDictionaryTest, LastRecordLeavesNoStrayCharacter) {
    Help::FillDictionaryFromHELP_TEXT();
    const std::string last = Help::LookupTopic(12);
    ASSERT_GE(last.size(), 7u);
    // The stored last record ends with its height field and carries no end mark, although
    // HELP_TEXT itself ends with one.
    EXPECT_EQ(last.substr(last.size() - std::string("410␟296").size()), "410␟296");
    EXPECT_TRUE(Help::HELP_TEXT.ends_with("296␃"));
}

TEST_F(HelpDictionaryTest, RecordFormatRules) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<int64_t, std::string>> expected;
    };
    // Worked rules: a repeated key keeps the later record; an empty piece between end marks adds
    // nothing; line feeds and end marks are trimmed only at the ends of the text; an end mark
    // without a line feed stays in the content; spaces inside fields are kept.
    const std::vector<Case> cases = {
        {"repeated number keeps the later record", "1␟A␟a␟1␟2␃\n1␟B␟b␟3␟4␃", {{1, "B␟b␟3␟4"}}},
        {"empty piece between separators adds nothing",
         "1␟A␟a␟1␟2␃\n␃\n2␟B␟b␟3␟4␃",
         {{1, "A␟a␟1␟2"}, {2, "B␟b␟3␟4"}}},
        {"separators and line feeds trimmed at both ends only",
         "\n␃\n3␟C␟x\n\ny␟5␟6␃\n\n␃",
         {{3, "C␟x\n\ny␟5␟6"}}},
        {"an end mark without a line feed does not split", "4␟D␟a␃b␟1␟2", {{4, "D␟a␃b␟1␟2"}}},
        {"a line feed alone does not split",
         "5␟E␟line one\nline two␟1␟2␃",
         {{5, "E␟line one\nline two␟1␟2"}}},
        {"fields are not trimmed", "6␟ F ␟ c ␟ 1␟2 ␃", {{6, " F ␟ c ␟ 1␟2 "}}},
    };
    for (const Case& c : cases) {
        // Each fill replaces the previous dictionary, so the counts of earlier cases do not add
        // up.
        Help::FillDictionaryFromText(c.text);
        ASSERT_TRUE(Help::helpDict) << c.name;
        EXPECT_EQ(Help::helpDict->Count(), c.expected.size()) << c.name;
        for (const auto& [id, value] : c.expected) {
            EXPECT_EQ(Help::LookupTopic(id), value) << c.name;
        }
    }
}

TEST_F(HelpDictionaryTest, MalformedRecordIsSkippedWithALogLine) {
    // The record with key x and the record with no separator are each skipped with one log line,
    // giving two lines and no error report.
    Help::FillDictionaryFromText("x␟A␟a␟1␟2␃\nno separator␃\n7␟G␟g␟1␟2␃");
    EXPECT_EQ(Help::helpDict->Count(), 1u);
    EXPECT_EQ(Help::LookupTopic(7), "G␟g␟1␟2");
    EXPECT_EQ(svc().logLines.size(), 2u);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(HelpDictionaryTest, SecondFillBuildsAFreshDictionaryWithTheSameEntries) {
    Help::FillDictionaryFromHELP_TEXT();
    const Help::HelpDictionary* first = Help::helpDict.get();
    const std::string nine = Help::LookupTopic(9);
    // The stale entry is added to the first dictionary only; the refill builds a new object, so
    // key 99 is gone while topic 9 is unchanged.
    Help::helpDict->Set(99, "stale");
    Help::FillDictionaryFromHELP_TEXT();
    EXPECT_NE(Help::helpDict.get(), first);
    EXPECT_EQ(Help::helpDict->Count(), 12u);
    EXPECT_EQ(Help::LookupTopic(99), "");
    EXPECT_EQ(Help::LookupTopic(9), nine);
}

TEST_F(HelpDictionaryTest, LookupBeforeTheFillFails) {
    // After the reset in SetUp there is no dictionary, and a lookup is expected to throw
    // NilObjectException.
    EXPECT_THROW(Help::LookupTopic(1), NilObjectException);
}

}  // namespace
