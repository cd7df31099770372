/*
 * Checks the files KayakInfo writes to the Desktop and the snapshots it compares itself against.
 * KeyTextFile and JSON_SaveKD each write one file whose name starts with the test clock's stamp.
 * Each reports back through a timed message, a plain message, an error report or a log line, and
 * the fixture or svc() captures all of these. DesignFilesTest sends TimedMessage::window into the
 * timed list, and blockDesktop puts a file at the Desktop path so writing there fails.
 * DesignSnapshotTest fills the built-in design first, then checks RevertSave_Set and
 * LastAutoSave_Set against the IsThereChange checks.
 */
#include <QDir>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "design/DesignTest.h"
#include "platform/core/TimedMessage.h"

namespace {

using Json = nlohmann::ordered_json;

// The test clock's style-4 stamp.
const std::string kStamp = "250307_090504";

// One recorded call to the timed message window, with its four arguments in order; the defaulted
// == lets a whole list of calls be checked in one EXPECT_EQ.
struct TimedCall {
    std::string message;
    std::string title;
    bool flag;
    int64_t seconds;
    bool operator==(const TimedCall&) const = default;
};

class DesignFilesTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        // Installed after the base SetUp so each test starts with the recorder; the lambda
        // captures this, so calls land in this fixture's own timed list.
        TimedMessage::window = [this](const std::string& message, const std::string& title,
                                      bool flag, int64_t seconds) {
            timed.push_back({message, title, flag, seconds});
        };
    }
    // Makes the Desktop unusable as a folder: a file stands where it should be.
    void blockDesktop() { std::ofstream(desktop(), std::ios::binary) << "not a folder"; }

    KayakInfo record;
    std::vector<TimedCall> timed;
};

// The exact call KeyTextFile is expected to make: text, title, flag and a duration of 5 seconds.
const TimedCall kKeysWritten{"File fo Dictionary Keys created on Desktop", "Dictionary Keys", false,
                             5};

// Keys added as Name, Length, Draft must appear in that order first and as Draft, Length, Name in
// the sorted section.
TEST_F(DesignFilesTest, TheKeyFileListsTheKeysAsAddedThenSorted) {
    record.KD["Name"] = "x";
    record.KD["Length"] = 5000;
    record.KD["Draft"] = 98;
    ASSERT_TRUE(record.KeyTextFile());
    // The stamp is joined straight to the file name with no separator, and nothing else is
    // created.
    EXPECT_EQ(listFolder(desktop()), std::vector<std::string>{kStamp + "KayakDictionary.txt"});
    EXPECT_EQ(readFile(desktop() + "/" + kStamp + "KayakDictionary.txt"),
              "*** ORDER AS CREATED ***\n\nName\nLength\nDraft\n\n*** ALPHABETIC ***\n\n"
              "Draft\nLength\nName\n");
    EXPECT_EQ(timed, std::vector<TimedCall>{kKeysWritten});
}

TEST_F(DesignFilesTest, AnEmptyRecordGivesTheFiveLinesAndTheMessage) {
    // With no keys the file keeps just its two headings and three blank lines, five line feeds in
    // all, and the message is still sent.
    ASSERT_TRUE(record.KeyTextFile());
    EXPECT_EQ(readFile(desktop() + "/" + kStamp + "KayakDictionary.txt"),
              "*** ORDER AS CREATED ***\n\n\n*** ALPHABETIC ***\n\n");
    EXPECT_EQ(timed, std::vector<TimedCall>{kKeysWritten});
}

TEST_F(DesignFilesTest, TheKeyFileOfTheBuiltInDesignHoldsEveryKeyOnceInEachSection) {
    record.Fill_KD("", "", "");
    ASSERT_TRUE(record.KeyTextFile());
    std::string text = readFile(desktop() + "/" + kStamp + "KayakDictionary.txt");
    std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // The built-in design has 58 keys, each once per section, plus the five fixed lines seen in
    // the empty case.
    EXPECT_EQ(lines, 2 * 58 + 5u);
    // Everything before this heading is the insertion-order section; everything from it on is the
    // sorted one.
    std::size_t split = text.find("\n*** ALPHABETIC ***\n\n");
    for (const auto& key : record.Keys()) {
        // Surrounding the key with line feeds matches it only as a whole line, not as part of a
        // longer key.
        EXPECT_NE(text.substr(0, split).find("\n" + key + "\n"), std::string::npos) << key;
        EXPECT_NE(text.substr(split).find("\n" + key + "\n"), std::string::npos) << key;
    }
    // Sorting goes by character, so WW_B comes before WW_MB because B sorts before M.
    EXPECT_LT(text.find("\nWW_B\n", split), text.find("\nWW_MB\n", split));
    EXPECT_LT(text.find("\nArchFlatness\n", split), text.find("\nArchSharpness\n", split));
}

TEST_F(DesignFilesTest, NoMessageWhenTheKeyFileCannotBeWritten) {
    blockDesktop();
    // When the file cannot be written, KeyTextFile returns false and sends no timed message, but
    // the user still gets a plain message.
    EXPECT_FALSE(record.KeyTextFile());
    EXPECT_TRUE(timed.empty());
    EXPECT_FALSE(svc().messages.empty()) << "the writer tells the user";
}

TEST_F(DesignFilesTest, WithoutTheMessageWindowTheKeyMessageIsAPlainMessageBox) {
    TimedMessage::window = nullptr;
    ASSERT_TRUE(record.KeyTextFile());
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"File fo Dictionary Keys created on Desktop"});
}

TEST_F(DesignFilesTest, TheJSONSnapshotFileIsNamedAfterTheDesign) {
    record.Fill_KD("", "", "");
    ASSERT_TRUE(record.JSON_SaveKD());
    // The name is the stamp, the Name value and .txt; the contents are exactly the indented JSON
    // and parse back to KD.
    std::string path = desktop() + "/" + kStamp + "TessikX.txt";
    EXPECT_EQ(readFile(path), record.ExpandedJSON());
    EXPECT_EQ(Json::parse(readFile(path)), record.KD);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(DesignFilesTest, ANameEndingInTheExtensionGetsNoSecondOne) {
    record.KD["Name"] = "Tessik.txt";
    ASSERT_TRUE(record.JSON_SaveKD());
    EXPECT_EQ(listFolder(desktop()), std::vector<std::string>{kStamp + "Tessik.txt"});
}

TEST_F(DesignFilesTest, WithoutANameNoSnapshotFileIsWritten) {
    record.KD["Length"] = 5000;
    // Without Name nothing is saved, the Desktop path still reads as missing, and one exception
    // line is logged.
    EXPECT_FALSE(record.JSON_SaveKD());
    EXPECT_EQ(readFile(desktop()), "<missing>");
    EXPECT_EQ(svc().logLines, std::vector<std::string>{"Exception - KayakInfo.JSON_SaveKD"});
}

class DesignSnapshotTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        record.Fill_KD("", "", "");
    }
    KayakInfo record;
};

TEST_F(DesignSnapshotTest, ASnapshotOfTheRecordItselfShowsNoChange) {
    // Before any Set the snapshots are empty strings, which count as different from the record.
    EXPECT_TRUE(record.IsThereChangeSinceRevert()) << "an empty snapshot differs";
    EXPECT_TRUE(record.IsThereChangeSinceLastAuto());
    // An empty argument makes each snapshot the record's own indented JSON.
    record.RevertSave_Set("");
    record.LastAutoSave_Set("");
    EXPECT_EQ(record.revertJSON, record.ExpandedJSON());
    EXPECT_EQ(record.lastAutoSaveJSON, record.ExpandedJSON());
    EXPECT_FALSE(record.IsThereChangeSinceRevert());
    EXPECT_FALSE(record.IsThereChangeSinceLastAuto());
    record.KD["Length"] = 5001;
    EXPECT_TRUE(record.IsThereChangeSinceRevert());
    EXPECT_TRUE(record.IsThereChangeSinceLastAuto());
}

TEST_F(DesignSnapshotTest, TheTwoJSONFormsAreTheIndentedAndTheCompactDesignText) {
    // rfind at position 0 only tests for a prefix: four-space indentation in the expanded form, no
    // whitespace in the compact one.
    EXPECT_EQ(record.ExpandedJSON().rfind("{\n    \"Name\": \"TessikX\",\n", 0), 0u);
    EXPECT_EQ(record.CompactJSON().rfind("{\"Name\":\"TessikX\",", 0), 0u);
    EXPECT_EQ(record.ExpandedJSON(), record.ExpandedJSON());
}

TEST_F(DesignSnapshotTest, ADesignTextIsStoredUnchanged) {
    // A valid design text is stored as given, not re-indented, and the compact text still counts
    // as no change, so the comparison does not hang on whitespace.
    record.RevertSave_Set(record.CompactJSON());
    EXPECT_EQ(record.revertJSON, record.CompactJSON());
    EXPECT_FALSE(record.IsThereChangeSinceRevert()) << "the compact text counts as no change";

    // The same values in another member order count as a change.
    Json reordered = Json::object();
    // Name stays first and Length moves to the end with its value unchanged, so only the member
    // order differs from the record.
    reordered["Name"] = "TessikX";
    for (const auto& item : record.KD.items()) {
        if (item.key() != "Name" && item.key() != "Length") {
            reordered[item.key()] = item.value();
        }
    }
    reordered["Length"] = 5000;
    record.LastAutoSave_Set(reordered.dump());
    EXPECT_EQ(record.lastAutoSaveJSON, reordered.dump());
    EXPECT_TRUE(record.IsThereChangeSinceLastAuto());
}

TEST_F(DesignSnapshotTest, ATextThatIsNotADesignIsReplacedByTheRecord) {
    // A JSON array, an object holding only Length and Name, and text that is not JSON are each
    // replaced by the record's indented JSON, so no change is reported afterwards.
    for (const std::string text : {"[1,2]", "{\"Length\":5000,\"Name\":\"x\"}", "nonsense"}) {
        record.RevertSave_Set(text);
        EXPECT_EQ(record.revertJSON, record.ExpandedJSON()) << text;
        EXPECT_FALSE(record.IsThereChangeSinceRevert()) << text;
    }
}

}  // namespace
