/*
 * Tests how App chooses a design: CM::IsJSON_Design's test of how a file begins, then
 * App::ChooseDesign driven through a fixture whose services record every open-file request and
 * message and answer the dialogs from a queue of paths. Once the queue runs dry the next dialog
 * counts as cancelled, which lets a test end with Quit after a refusal. The tests pin the message
 * of each kind of refusal, the limit of four attempts, the work notices around each chosen file,
 * and how a loaded record keeps the file's keys, order and number kinds while adding missing
 * control points.
 */
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "design/CM.h"
#include "design/DesignTest.h"
#include "platform/core/WorkNotice.h"

namespace {

// Gives up the capabilities that let the super-user read and search past the permission bits,
// in the effective and the permitted set (access() consults the latter); for a child process
// only, as it cannot be undone. Without them nothing changes.
void DropTheRightToReadAnyFile() {
    // Version 3 of the capability interface uses two 32-bit words per set, so the array holds both
    // and capget fills them with the current sets.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        return;
    }
    // Each capability is bit capability % 32 of word capability / 32; clearing it in the effective
    // and permitted sets removes it. A failing capset is not reported, so the caller checks
    // access() afterwards.
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        const unsigned bit = 1u << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
    }
    syscall(SYS_capset, &header, data);
}

// The exact messages ChooseDesign shows: a file not beginning as a design, one that does but does
// not parse, the give-up after too many attempts, and the prefix put before a check's problem.
const std::string kNotADesign = "Selected file is not a valid Velmorix design file.";
const std::string kCorrupted =
    "The selected Velmorix design file is corrupted or improperly formatted and cannot be opened.";
const std::string kGivingUp = "Cannot just keep choosing non-qualifying text files.";
const std::string kCannotUse = "The selected Velmorix design cannot be used: ";

// Only two beginnings pass: a brace followed directly by "Name": , or a brace, a line feed,
// exactly four spaces and "Name": . Anything else before or within that beginning, even one space
// more or less, is refused; what follows the colon is not looked at, so a text cut short right
// after it still passes.
TEST(IsJSON_Design, AcceptsOnlyTheTwoBeginnings) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"compact", "{\"Name\":\"TessikX\",\"Length\":5000}", true},
        {"compact, nothing after the colon", "{\"Name\":", true},
        {"indented by four spaces", "{\n    \"Name\": \"TessikX\",\n", true},
        {"indented, nothing after the colon", "{\n    \"Name\":", true},
        {"carriage return before the line feed", "{\r\n    \"Name\": \"TessikX\"", false},
        {"byte-order mark", "\xEF\xBB\xBF{\"Name\":\"TessikX\"}", false},
        {"indented by a tab", "{\n\t\"Name\": \"TessikX\"", false},
        {"indented by two spaces", "{\n  \"Name\": \"TessikX\"", false},
        {"indented by five spaces", "{\n     \"Name\": \"TessikX\"", false},
        {"space after the brace", "{ \"Name\":\"TessikX\"}", false},
        {"space before the colon", "{\"Name\" :\"TessikX\"}", false},
        {"leading space", " {\"Name\":\"TessikX\"}", false},
        {"leading blank line", "\n{\"Name\":\"TessikX\"}", false},
        {"Name not first", "{\"Length\":5000,\"Name\":\"TessikX\"}", false},
        {"name in lower case", "{\"name\":\"TessikX\"}", false},
        {"cut short", "{\"Name\"", false},
        {"JSON array", "[{\"Name\":\"TessikX\"}]", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CM::IsJSON_Design(c.text), c.accepted) << c.what;
    }
}

class ChooseDesignTest : public DesignTest {
  protected:
    // Answers the dialogs with these files (data-folder names or full paths), then cancels.
    void answer(const std::vector<std::string>& files) {
        // A path beginning with a slash is taken as given; any other name is looked up in the test
        // data folder.
        for (const auto& f : files) {
            svc().openAnswers.push_back(f.starts_with("/") ? f : dataFile(f));
        }
    }
    // Writes in binary mode under the test home, so no line ending is changed, and returns the
    // path for answer.
    std::string writeTemp(const std::string& name, const std::string& text) {
        std::string path = home() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// Both the compact and the indented built-in design must load silently into the same record: the
// file's 58 keys in its own order, BottomAngleDegree last, then 8 control points. Length stays a
// whole number rather than a double, and a negative whole number survives.
TEST_F(ChooseDesignTest, AcceptedDesignsLoadWithTheirMemberOrderAndKinds) {
    for (const char* file : {"design_builtin_compact.txt", "design_builtin_indented.txt"}) {
        App::Kavra = KayakInfo();
        svc().messages.clear();
        answer({file});
        ASSERT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded) << file;
        EXPECT_TRUE(svc().messages.empty()) << file;
        const auto keys = App::Kavra.Keys();
        ASSERT_EQ(keys.size(), 58u + 8u) << file;
        EXPECT_EQ(keys.front(), "Name");
        EXPECT_EQ(keys[57], "BottomAngleDegree");
        EXPECT_EQ(keys[58], "CP_HullBowX");
        EXPECT_EQ(keys.back(), "CP_HullSternY");
        EXPECT_EQ(App::Kavra.rsValue("Name"), "TessikX");
        EXPECT_FALSE(App::Kavra.rValue("Length").is_number_float());
        EXPECT_EQ(App::Kavra.riValue("SeamAngleDeg"), -8);
    }
}

// The first dialog opens in Documents; once the designs subfolder exists there, the next one opens
// in it.
TEST_F(ChooseDesignTest, TheDialogAsksForADesignInTheDesignsFolderWhenThereIsOne) {
    answer({"design_builtin_compact.txt"});
    ASSERT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded);
    ASSERT_EQ(svc().openRequests.size(), 1u);
    EXPECT_EQ(svc().openRequests[0].title, "Select a Velmorix design");
    EXPECT_EQ(svc().openRequests[0].nameFilter, "Velmorix Design (*.txt *.text)");
    EXPECT_EQ(svc().openRequests[0].prompt, "");
    EXPECT_EQ(svc().openRequests[0].initialFolder, home() + "/Documents");

    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home() + "/Documents/Velmorix_Designs")));
    answer({"design_builtin_compact.txt"});
    ASSERT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded);
    EXPECT_EQ(svc().openRequests.back().initialFolder, home() + "/Documents/Velmorix_Designs");
}

// Each refused file shows exactly one message, then a second dialog appears and, with no answer
// left, is cancelled, giving Quit with an empty record. These messages carry mm and ask deck
// positions to keep 10 mm from both ends, unlike the sentences of DesignCheck::Problem alone.
TEST_F(ChooseDesignTest, EachRefusalShowsItsMessageAndLeavesTheRecordEmpty) {
    struct Case {
        const char* file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"refuse_crlf.txt", kNotADesign},
        {"refuse_bom.txt", kNotADesign},
        {"refuse_tab.txt", kNotADesign},
        {"refuse_two_spaces.txt", kNotADesign},
        {"refuse_leading_blank.txt", kNotADesign},
        {"refuse_name_not_first.txt", kNotADesign},
        {"refuse_empty.txt", kNotADesign},
        {"refuse_corrupted.txt", kCorrupted},
        {"refuse_missing_length.txt", kCannotUse + "\"Length\" is missing."},
        {"refuse_name_not_text.txt", kCannotUse + "\"Name\" must be a text, not 5."},
        {"refuse_draft_not_number.txt", kCannotUse + "\"Draft\" must be a number, not \"98\"."},
        {"refuse_length_zero.txt", kCannotUse + "\"Length\" is 0 mm, but it must be above zero."},
        {"refuse_shape_negative.txt", kCannotUse + "\"WW_MS\" is -85, but it must be above zero."},
        {"refuse_enter_not_below_leave.txt",
         kCannotUse + "\"Enter\" (4966 mm) must be below \"Leave\" (229 mm)."},
        {"refuse_leave_beyond_length.txt",
         kCannotUse + "\"Leave\" is 5100 mm, but it must lie within 0 mm to \"Length\" (5000 mm)."},
        {"refuse_deckpts_odd.txt",
         kCannotUse + "\"DeckPts\" holds 5 numbers; they must come in pairs of position and "
                      "height."},
        {"refuse_deckpts_descending.txt",
         kCannotUse + "\"DeckPts\" has the position 1740 mm after 2345 mm; positions must ascend "
                      "strictly."},
        {"refuse_deckpts_outside.txt",
         kCannotUse + "\"DeckPts\" has the position 5000 mm, which is not between 10 and 4990 mm: "
                      "the deck profile needs its points at least 10 mm from the bow and the "
                      "stern."},
        {"refuse_deckpts_not_whole.txt",
         kCannotUse + "\"DeckPts\" holds \"1740.5\", which is not a whole number."},
    };
    for (const auto& c : cases) {
        App::Kavra = KayakInfo();
        svc().messages.clear();
        svc().openRequests.clear();
        answer({c.file});  // then the next dialog is cancelled
        EXPECT_EQ(App::ChooseDesign(), App::DesignChoice::Quit) << c.file;
        EXPECT_EQ(svc().messages, std::vector<std::string>{c.message}) << c.file;
        EXPECT_EQ(svc().openRequests.size(), 2u) << c.file << ": the next dialog follows";
        EXPECT_TRUE(App::Kavra.KD.empty()) << c.file;
    }
}

// After a refusal the next dialog's design loads: only the first file's message shows, and the
// record holds the 4000 mm design.
TEST_F(ChooseDesignTest, ARefusedFileFollowedByAGoodOneLoadsTheGoodOne) {
    answer({"refuse_corrupted.txt", "design_4000mm_indented.txt"});
    ASSERT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded);
    EXPECT_EQ(svc().messages, std::vector<std::string>{kCorrupted});
    EXPECT_EQ(App::Kavra.rsValue("Name"), "Tessik4000");
    EXPECT_EQ(App::Kavra.riValue("Length"), 4000);
}

// The work on each chosen file begins as the dialog returns it and ends before its refusal shows;
// an accepted design's work goes on into the start-up, and quitting ends it.
TEST_F(ChooseDesignTest, TheWorkOnEachChosenFileEndsBeforeItsRefusalShows) {
    struct Case {
        const char* what;
        std::vector<std::string> files;  // then the dialog is cancelled
        std::vector<std::string> events;
    };
    // A refusal's message follows its "ends", and a loaded design leaves its work begun. A missing
    // file gives begins then ends with no message, and a dialog cancelled at once still gives one
    // "ends".
    const std::vector<Case> cases = {
        {"not a design, then a good one",
         {"refuse_empty.txt", "design_4000mm_indented.txt"},
         {"begins", "ends", "message", "begins"}},
        {"corrupted, refused by the check, then cancelled",
         {"refuse_corrupted.txt", "refuse_length_zero.txt"},
         {"begins", "ends", "message", "begins", "ends", "message", "ends"}},
        {"a missing file", {home() + "/no-such-design.txt"}, {"begins", "ends"}},
        {"cancelled at once", {}, {"ends"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> events;
        WorkNotice::beginner = [&] { events.push_back("begins"); };
        WorkNotice::ender = [&] { events.push_back("ends"); };
        svc().onMessage = [&](const std::string&) { events.push_back("message"); };
        App::Kavra = KayakInfo();
        answer(c.files);
        App::ChooseDesign();
        EXPECT_EQ(events, c.events) << c.what;
        // Drops any answer a case left unused so it cannot reach the next case.
        svc().openAnswers.clear();
    }
    // The message hook refers to a vector local to the loop body, so it is cleared once that
    // vector is gone.
    svc().onMessage = nullptr;
}

// With no answer queued the first dialog is cancelled: Quit, one request, no message, nothing
// loaded.
TEST_F(ChooseDesignTest, CancellingQuitsAtOnceWithoutAMessage) {
    EXPECT_EQ(App::ChooseDesign(), App::DesignChoice::Quit);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_EQ(svc().openRequests.size(), 1u);
    EXPECT_TRUE(App::Kavra.KD.empty());
}

// A path that does not exist ends the choice at once: the good design queued after it is never
// offered.
TEST_F(ChooseDesignTest, AMissingFileQuitsAtOnceWithoutAMessage) {
    answer({home() + "/no-such-design.txt", "design_builtin_compact.txt"});
    EXPECT_EQ(App::ChooseDesign(), App::DesignChoice::Quit);
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_EQ(svc().openRequests.size(), 1u) << "no dialog after the quit";
    EXPECT_TRUE(App::Kavra.KD.empty());
}

// The file keeps only the owner-write permission, so even its owner cannot read it.
TEST_F(ChooseDesignTest, AnUnreadableFileQuitsAtOnceWithoutAMessage) {
    std::string path = writeTemp("locked.txt", "{\"Name\":\"x\"}");
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::WriteOwner);
    answer({path, "design_builtin_compact.txt"});
    // The super-user reads any file; the child process that chooses gives that right up first,
    // so the file is unreadable whoever runs the tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the statement in a newly started copy of the test program, so the
    // dropped capabilities never reach the parent. Exit code 2 means the file could still be read,
    // 1 a wrong outcome, 0 a silent Quit after one dialog; stderr must also hold "quit 1, silent
    // 1", as %d prints each bool as 0 or 1.
    EXPECT_EXIT(
        {
            DropTheRightToReadAnyFile();
            if (access(path.c_str(), R_OK) == 0) {
                std::fprintf(stderr, "the file is still readable\n");
                std::_Exit(2);
            }
            const bool quit = App::ChooseDesign() == App::DesignChoice::Quit;
            const bool silent = svc().messages.empty() && svc().openRequests.size() == 1;
            std::fprintf(stderr, "quit %d, silent %d\n", quit, silent);
            std::_Exit(quit && silent ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "quit 1, silent 1");
}

// A folder named like a text file passes the open dialog but reads as nothing; the flow shows the
// could-not-be-read message with its path and goes on to the next answer, which loads.
TEST_F(ChooseDesignTest, AnItemThatCannotBeReadAsAFileIsAnUnusableAttempt) {
    // A folder exists and is readable, but it has no text to read.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home() + "/folder.txt")));
    answer({home() + "/folder.txt", "design_builtin_compact.txt"});
    EXPECT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded);
    EXPECT_EQ(
        svc().messages,
        std::vector<std::string>{"The selected file could not be read: " + home() + "/folder.txt"});
}

// Four refusals use up four dialogs; the fifth attempt gives up before asking, so the fifth file
// is never offered and the give-up message follows the four refusal messages.
TEST_F(ChooseDesignTest, TheFifthAttemptGivesUpBeforeAnyDialog) {
    answer({"refuse_empty.txt", "refuse_corrupted.txt", "refuse_length_zero.txt", "refuse_bom.txt",
            "design_builtin_compact.txt"});
    EXPECT_EQ(App::ChooseDesign(), App::DesignChoice::Quit);
    EXPECT_EQ(svc().openRequests.size(), 4u);
    ASSERT_EQ(svc().messages.size(), 5u);
    EXPECT_EQ(svc().messages[3], kNotADesign);
    EXPECT_EQ(svc().messages[4], kGivingUp);
    EXPECT_TRUE(App::Kavra.KD.empty());
}

// Three refusals then a good design: the fourth attempt loads, with three messages shown.
TEST_F(ChooseDesignTest, TheFourthAttemptMayStillSucceed) {
    answer(
        {"refuse_empty.txt", "refuse_empty.txt", "refuse_empty.txt", "design_builtin_compact.txt"});
    EXPECT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded);
    EXPECT_EQ(svc().messages.size(), 3u);
}

// Setting a key the built-in design lacks appends it after its 58 keys, so CP_HullEnterX sits at
// index 58. The loader keeps that value and place and adds the other seven after it in a fixed
// order; the added values are checked on CP_HullBowX (16.5) and CP_HullBowY (165).
TEST_F(ChooseDesignTest, ControlPointsTheFileHoldsAreKeptAndOnlyTheMissingOnesAdded) {
    nlohmann::ordered_json design = builtInDesign();
    design["CP_HullEnterX"] = 120.25;
    answer({writeTemp("enter.txt", design.dump())});
    ASSERT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded);
    EXPECT_EQ(App::Kavra.rdValue("CP_HullEnterX"), 120.25);
    auto keys = App::Kavra.Keys();
    ASSERT_EQ(keys.size(), 58u + 8u);
    EXPECT_EQ(keys[58], "CP_HullEnterX") << "the file's own key stays where the file put it";
    EXPECT_EQ(
        std::vector<std::string>(keys.begin() + 59, keys.end()),
        (std::vector<std::string>{"CP_HullBowX", "CP_HullBowY", "CP_HullEnterY", "CP_HullLeaveX",
                                  "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"}));
    // The missing ones get their kinds: a double X, a whole-number Y.
    EXPECT_TRUE(App::Kavra.rValue("CP_HullBowX").is_number_float());
    EXPECT_EQ(App::Kavra.rdValue("CP_HullBowX"), 16.5);
    EXPECT_TRUE(App::Kavra.rValue("CP_HullBowY").is_number_integer());
    EXPECT_FALSE(App::Kavra.rValue("CP_HullBowY").is_number_float());
    EXPECT_EQ(App::Kavra.riValue("CP_HullBowY"), 165);
}

// With all eight control points present nothing is added or reordered: the record's compact JSON
// equals the text written, with 90.5 kept a double among whole numbers.
TEST_F(ChooseDesignTest, ADesignHoldingAllEightControlPointsIsLeftAsParsed) {
    nlohmann::ordered_json design = builtInDesign();
    // Values that differ from the defaults and lie inside their curves, mixing number kinds.
    const std::pair<const char*, nlohmann::ordered_json> points[] = {
        {"CP_HullBowX", 10},     {"CP_HullBowY", 160},    {"CP_HullEnterX", 110},
        {"CP_HullEnterY", 90.5}, {"CP_HullLeaveX", 4970}, {"CP_HullLeaveY", 91},
        {"CP_HullSternX", 4990}, {"CP_HullSternY", 92}};
    for (const auto& [key, value] : points) {
        design[key] = value;
    }
    std::string text = design.dump();
    answer({writeTemp("all.txt", text)});
    ASSERT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded);
    EXPECT_EQ(App::Kavra.CompactJSON(), text);
}

// Keys the loader does not read survive with their kind: an element of a nested array and a bool
// read back as written.
TEST_F(ChooseDesignTest, KeysNoPartReadsAndNestedValuesAreKept) {
    nlohmann::ordered_json design = builtInDesign();
    design["Extra"] = {{"inner", {1, 2, 3}}};
    design["Flag"] = true;
    answer({writeTemp("extra.txt", design.dump())});
    ASSERT_EQ(App::ChooseDesign(), App::DesignChoice::Loaded);
    EXPECT_EQ(App::Kavra.rValue("Extra")["inner"][2], 3);
    EXPECT_TRUE(App::Kavra.rValue("Flag").get<bool>());
}

// The 10 characters of "Draft":98 in the compact dump become 1e999, beyond the range of a double,
// so parsing fails and the file is refused as corrupted; the following dialog is cancelled, giving
// Quit.
TEST_F(ChooseDesignTest, ANumberTooLargeForADoubleIsACorruptedFile) {
    std::string text = builtInDesign().dump();
    text.replace(text.find("\"Draft\":98"), 10, "\"Draft\":1e999");
    answer({writeTemp("huge.txt", text)});
    EXPECT_EQ(App::ChooseDesign(), App::DesignChoice::Quit);
    EXPECT_EQ(svc().messages, std::vector<std::string>{kCorrupted});
}

}  // namespace
