#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "diagnostics/Dbug.h"
#include "support/FileCreationWatch.h"
#include "support/TestEnvironment.h"
#include "text/RtrnDateString.h"
#include "util/FileTools.h"
#include "util/NewFile.h"

namespace {

// Writes under a temporary home folder at the fixed instant 2025-03-07 09:05:04.123456789.
class TextFileWriting : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Dbug::Reset();
        RtrnDateString::ResetLetterPair();
    }
    void makeFolder(const std::string& path) { QDir().mkpath(QString::fromStdString(path)); }
    void makeFile(const std::string& path, const std::string& text) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
};

struct NamingCase {
    std::string fileName;
    std::string folder;
    int64_t style;
    std::string extension;
    std::string expectedBelowHome;  // the file written, relative to the home folder
};

std::string repeat(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

TEST_F(TextFileWriting, FileNamesAndFolders) {
    const std::vector<NamingCase> cases = {
        {"Plan", "Desktop", 4, ".txt", "Desktop/250307_090504Plan.txt"},
        {"Plan", "Desktop", 0, ".txt", "Desktop/Plan.txt"},
        {"Plan", "Desktop", -1, ".tsv", "Desktop/Plan.tsv"},
        {"Plan", "Desktop", 22, ".txt", "Desktop/Plan.txt"},
        {"Plan", "Desktop", 1, ".txt", "Desktop/250307Plan.txt"},
        {"Plan", "Desktop", 21, ".txt", "Desktop/090504Plan.txt"},
        {"Plan", "Documents", 4, ".txt", "Documents/250307_090504Plan.txt"},
        {"Sea Wind", "Desktop", 4, ".xyz", "Desktop/250307_090504Sea_Wind.xyz"},
        {"a:b/c", "Desktop", 0, ".txt", "Desktop/a_b_c.txt"},
        {"tab\there\nline", "Desktop", 0, ".txt", "Desktop/tab_here_line.txt"},
        // A name that already ends with the extension gets no second one (letter case ignored).
        {"Plan.txt", "Desktop", 0, ".txt", "Desktop/Plan.txt"},
        {"plan.TXT", "Desktop", 0, ".txt", "Desktop/plan.TXT"},
        // A "." inside a design name is no extension: the caller's extension is added.
        {"Sea 1.25", "Desktop", 4, ".xyz", "Desktop/250307_090504Sea_1.25.xyz"},
        {"Sea 1.5", "Desktop", 0, ".ply", "Desktop/Sea_1.5.ply"},
        {"Boat.v2", "Desktop", 0, ".ply", "Desktop/Boat.v2.ply"},
        {"notes.csv", "Desktop", 0, ".txt", "Desktop/notes.csv.txt"},
        // Long names are shortened before the extension: 13 + 33 + 4 = 50.
        {repeat('L', 60), "Desktop", 4, ".ply", "Desktop/250307_090504" + repeat('L', 33) + ".ply"},
        // Subfolders one level below the Desktop or Documents, with or without a final "/".
        {"Plan", "Desktop/Sub", 0, ".txt", "Desktop/Sub/Plan.txt"},
        {"Plan", "Desktop/Sub2/", 0, ".txt", "Desktop/Sub2/Plan.txt"},
        {"Plan", "Documents/Sub", 0, ".txt", "Documents/Sub/Plan.txt"},
        // Two levels are not recognised: the argument is a folder path (relative: below home).
        {"Plan", "Desktop/a/b", 0, ".txt", "Desktop/a/b/Plan.txt"},
        {"Plan", "Projects/Hulls", 0, ".txt", "Projects/Hulls/Plan.txt"},
        // An empty file name: the folder argument is the file's path, or SavedFile on the Desktop.
        {"", "Desktop", 4, ".txt", "Desktop/SavedFile.txt"},
        {"", "Documents", 15, ".txt", "Desktop/SavedFile.txt"},
        {"", "Plans/my file.txt", 4, ".txt", "Plans/my_file.txt"},
        {"", "Plans/other.dat", 4, ".txt", "Desktop/SavedFile.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName + " in " + c.folder);
        EXPECT_TRUE(FileTools::StringToFile("x", c.fileName, c.folder, c.style, c.extension));
        EXPECT_EQ(readFile(home() + "/" + c.expectedBelowHome), "x");
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(TextFileWriting, AFullFolderPathIsUsedWhereverItLies) {
    QTemporaryDir elsewhere;
    const std::string folder = elsewhere.path().toStdString() + "/deep/er";
    EXPECT_TRUE(FileTools::StringToFile("data", "Hull", folder, 0, ".dxf"));
    EXPECT_EQ(readFile(folder + "/Hull.dxf"), "data");
    // An empty name with a full file path writes exactly that file.
    EXPECT_TRUE(FileTools::StringToFile("p", "", home() + "/Desktop/full.txt", 4, ".txt"));
    EXPECT_EQ(readFile(desktop() + "/full.txt"), "p");
}

TEST_F(TextFileWriting, TextIsWrittenUnchanged) {
    const std::string text = "Caf\xc3\xa9\r\nline two\n\ttab \xf0\x9f\x9b\xb6";
    EXPECT_TRUE(FileTools::StringToFile(text, "Same", "Desktop", 0, ".txt"));
    EXPECT_EQ(readFile(desktop() + "/Same.txt"), text);  // no byte-order mark, no line-end change
    EXPECT_TRUE(FileTools::StringToFile("", "Empty", "Desktop", 0, ".txt"));
    EXPECT_EQ(readFile(desktop() + "/Empty.txt"), "");
    EXPECT_EQ(listFolder(desktop()),
              (std::vector<std::string>{"Empty.txt", "Same.txt"}));  // no leftovers
}

// Stamps count seconds: two files of one second (two exports, or anything in the way) must not
// become one. The second goes beside the first, and the caller learns its path.
TEST_F(TextFileWriting, AnExistingFileIsNeverReplaced) {
    const auto first = FileTools::StringToNewFile("mesh", "Sea Wind", "Desktop", 4, ".ply");
    const auto second = FileTools::StringToNewFile("cloud", "Sea Wind", "Desktop", 4, ".ply");
    makeFolder(desktop() + "/250307_090504Sea_Wind_3.ply");  // a folder is in the way too
    const auto fourth = FileTools::StringToNewFile("cloud", "Sea Wind", "Desktop", 4, ".ply");
    EXPECT_EQ(first, desktop() + "/250307_090504Sea_Wind.ply");
    EXPECT_EQ(second, desktop() + "/250307_090504Sea_Wind_2.ply");
    EXPECT_EQ(fourth, desktop() + "/250307_090504Sea_Wind_4.ply");
    EXPECT_EQ(readFile(*first), "mesh");
    EXPECT_EQ(readFile(*second), "cloud");

    // Unstamped names, and copies into a folder, the same way.
    EXPECT_TRUE(FileTools::StringToFile("a", "Same", "Desktop", 0, ".txt"));
    EXPECT_TRUE(FileTools::StringToFile("b", "Same", "Desktop", 0, ".txt"));
    EXPECT_EQ(readFile(desktop() + "/Same.txt"), "a");
    EXPECT_EQ(readFile(desktop() + "/Same_2.txt"), "b");
    EXPECT_EQ(FileTools::StringToNewFile("c", "_plyTern", "Desktop/Copies", 4, ".tsv"),
              desktop() + "/Copies/250307_090504_plyTern.tsv");
    EXPECT_EQ(FileTools::StringToNewFile("d", "_plyTern", "Desktop/Copies", 4, ".tsv"),
              desktop() + "/Copies/250307_090504_plyTern_2.tsv");
    EXPECT_TRUE(svc().messages.empty());
}

// The name of each attempt at a new file: "_<n>" before the extension as the name cleaner counts
// one (a "." and one to five letters or digits, at least one a letter), within 50 characters.
TEST_F(TextFileWriting, NumberedFileNames) {
    const std::string long50 = "250307_090504" + repeat('L', 33) + ".ply";  // 50 characters
    const std::string longTail = repeat('S', 60) + "." + repeat('x', 48);
    struct Case {
        std::string name;
        int64_t attempt;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Plan.txt", 1, "Plan.txt"},
        {"Taken.txt", 2, "Taken_2.txt"},
        {"Twice.txt", 3, "Twice_3.txt"},
        {"NoExtension", 2, "NoExtension_2"},
        {".hidden", 2, ".hidden_2"},
        {"Sea_1.25.xyz", 2, "Sea_1.25_2.xyz"},
        {"250307_090504Tern_Orig.dxf", 2, "250307_090504Tern_Orig_2.dxf"},
        {"Boat.tar.gz", 2, "Boat.tar_2.gz"},
        // No extension by that rule: the number goes at the end.
        {"v1.0_final", 2, "v1.0_final_2"},
        {"Sea_1.25", 2, "Sea_1.25_2"},
        {"Plan.backup", 2, "Plan.backup_2"},
        // Within 50 characters the stem gives way, never the number or the extension.
        {long50, 2, "250307_090504" + repeat('L', 31) + "_2.ply"},
        {long50, 10, "250307_090504" + repeat('L', 30) + "_10.ply"},
        {repeat('S', 60) + ".ply", 2, repeat('S', 44) + "_2.ply"},
        // A long tail after the last "." is no extension: the number is never cut off, so the
        // names of successive attempts differ and the search ends.
        {longTail, 2, repeat('S', 48) + "_2"},
        {longTail, 3, repeat('S', 48) + "_3"},
        {"P." + repeat('x', 48), 2, "P." + repeat('x', 46) + "_2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileTools::NumberedFileName(c.name, c.attempt), c.expected)
            << c.name << " attempt " << c.attempt;
    }
}

// Whatever stands under a name keeps it: a file, a folder, a link to nothing.
TEST_F(TextFileWriting, NewFilesTakeTheFirstFreeName) {
    const std::string folder = home() + "/Free";
    const std::string longTail = repeat('S', 60) + "." + repeat('x', 48);
    makeFolder(folder);
    for (const std::string& taken :
         {std::string("Taken.txt"), std::string("Twice.txt"), std::string("Twice_2.txt"),
          std::string(".hidden"), longTail, repeat('S', 50)}) {
        makeFile(folder + "/" + taken, "theirs");
    }
    makeFolder(folder + "/Folder.txt");
    ASSERT_TRUE(QFile::link(QString::fromStdString(home() + "/nowhere"),
                            QString::fromStdString(folder + "/Dangling.txt")));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Plan.txt", "Plan.txt"},           {"Taken.txt", "Taken_2.txt"},
        {"Twice.txt", "Twice_3.txt"},       {"Folder.txt", "Folder_2.txt"},
        {"Dangling.txt", "Dangling_2.txt"}, {".hidden", ".hidden_2"},
        {longTail, repeat('S', 48) + "_2"},
    };
    for (const auto& [name, written] : cases) {
        const NewFile::Outcome outcome = FileTools::WriteNewNumberedFile(folder, name, "ours");
        EXPECT_TRUE(outcome.written) << name;
        EXPECT_EQ(outcome.path, folder + "/" + written) << name;
        EXPECT_EQ(readFile(folder + "/" + written), "ours") << name;
    }
    EXPECT_EQ(FileTools::WriteNewNumberedFile(folder + "/", "Taken.txt", "ours").path,
              folder + "/Taken_3.txt");
    for (const std::string& taken :
         {std::string("Taken.txt"), std::string("Twice.txt"), std::string("Twice_2.txt")}) {
        EXPECT_EQ(readFile(folder + "/" + taken), "theirs") << taken;
    }
    const NewFile::Outcome missing =
        FileTools::WriteNewNumberedFile(home() + "/Missing", "Taken.txt", "ours");
    EXPECT_FALSE(missing.written);
    EXPECT_EQ(missing.path, home() + "/Missing/Taken.txt");
    // Names that run out (the one just tried comes again) end the search instead of looping.
    const NewFile::Outcome stuck = NewFile::Write(
        folder, [](int64_t) { return std::string("Taken.txt"); }, "ours");
    EXPECT_FALSE(stuck.written);
    EXPECT_EQ(stuck.path, folder + "/Taken.txt");
}

// Another copy of the program, or a sync tool, makes the very name in the instant between its
// choice and the write: that file is left as it is, and ours goes under the next number.
TEST_F(TextFileWriting, ANameMadeAfterItWasChosenIsNotReplaced) {
    bool armed = false;
    NewFile::seam::beforeCreating = [&](const std::string& path) {
        if (armed) {
            armed = false;
            makeFile(path, "theirs");
        }
    };
    struct Case {
        const char* what;
        std::function<bool()> write;
        std::string theirs, ours, ourText;
    };
    const std::vector<Case> cases = {
        {"text file",
         [] { return FileTools::StringToFile("ours", "Sea Wind", "Desktop", 4, ".ply"); },
         desktop() + "/250307_090504Sea_Wind.ply", desktop() + "/250307_090504Sea_Wind_2.ply",
         "ours"},
        {"array file",
         [] {
             return FileTools::ArrayDoubleFolderDesktop({1.5}, "Tern", "Desktop", "", false, "");
         },
         desktop() + "/Tern.txt", desktop() + "/Tern2.txt", "1.5\n"},
    };
    makeFolder(desktop());
    for (const Case& c : cases) {
        armed = true;
        EXPECT_TRUE(c.write()) << c.what;
        EXPECT_EQ(readFile(c.theirs), "theirs") << c.what;
        EXPECT_EQ(readFile(c.ours), c.ourText) << c.what;
    }
    EXPECT_TRUE(svc().messages.empty());
}

// A disk that takes only a few bytes into any file, for the life of the object: a write beyond
// them fails as on a full disk (the signal such a write raises is ignored meanwhile).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A write that the disk cuts short fails: it leaves nothing, neither the part written nor an
// empty file under the name, and says so once.
TEST_F(TextFileWriting, AWriteThatFailsLeavesNoFile) {
    makeFolder(desktop());
    {
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(
            FileTools::StringToNewFile("more than four bytes", "Plan", "Desktop", 0, ".txt"));
    }
    EXPECT_TRUE(listFolder(desktop()).empty());
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{
                  "Somehow unable to create the Plan.txt file. Method: StringToFile"});
}

// With no Desktop folder a file meant for it has nowhere to go: one message, and nothing is
// written anywhere else (the root folder least of all). Where the file would go is asked first,
// and no file may be made outside the test's home, so that a helper that sent it to the root
// fails here whoever runs the test, without writing there.
TEST_F(TextFileWriting, NoDesktopFolderIsToldOnce) {
    svc().noDesktop = true;
    for (const char* folder : {"Desktop", "Desktop/", "Desktop/Copies"}) {
        ASSERT_EQ(FileTools::ResolvedFolder(folder), std::nullopt) << folder;
    }
    ASSERT_EQ(FileTools::rfiSpecialFolder("Desktop"), std::nullopt);
    const FileCreationWatch created(NewFile::seam::beforeCreating, home());
    for (const std::string folder : {"Desktop", "Desktop/Copies"}) {
        svc().messages.clear();
        EXPECT_FALSE(FileTools::StringToNewFile("x", "NoDesktopPlan", folder, 4, ".txt")) << folder;
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{"Somehow unable to create the "
                                           "250307_090504NoDesktopPlan.txt file. Method: "
                                           "StringToFile"})
            << folder;
    }
    svc().messages.clear();
    EXPECT_FALSE(
        FileTools::ArrayDoubleFolderDesktop({1.5}, "NoDesktopTern", "Desktop", "", false, ""));
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"ArrayDoubleFolderDesktop: Somehow unable to create the "
                                       "NoDesktopTern.txt file"});
    EXPECT_EQ(created.paths, std::vector<std::string>{});
    EXPECT_TRUE(listFolder(home()).empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

// A file that cannot be written, here because a file stands where its folder would be: the
// folder is logged; the file gives the one message and its note, and no error report comes
// with it.
TEST_F(TextFileWriting, AFileThatCannotBeWrittenIsReportedAndNoted) {
    makeFolder(desktop());
    makeFile(desktop() + "/Blocked", "a file, not a folder");
    EXPECT_FALSE(FileTools::StringToNewFile("x", "Plan", "Desktop/Blocked", 4, ".txt"));
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(svc().logLines,
              std::vector<std::string>{"Cannot create the folder " + desktop() + "/Blocked/"});
    const std::string note =
        "Somehow unable to create the 250307_090504Plan.txt file. Method: StringToFile";
    EXPECT_EQ(svc().messages, std::vector<std::string>{note});
    EXPECT_EQ(Dbug::debugData(), "250307_090504_123\t" + note + "\tNil\n");
    EXPECT_EQ(readFile(desktop() + "/Blocked"), "a file, not a folder");
}

TEST_F(TextFileWriting, StringToFileItemWritesIntoAGivenFolder) {
    const std::string folder = home() + "/Items";
    makeFolder(folder);
    EXPECT_TRUE(FileTools::StringToFileItem("one", "Table", folder));
    EXPECT_TRUE(FileTools::StringToFileItem("two", "Table.txt", folder));
    EXPECT_TRUE(FileTools::StringToFileItem("three", "Sea 1.25", folder));
    EXPECT_EQ(readFile(folder + "/Table.txt"), "two");
    EXPECT_EQ(readFile(folder + "/Sea 1.25.txt"), "three");
    EXPECT_TRUE(svc().messages.empty());

    // No folder (one that could not be made) and a folder that is not there: the file cannot be
    // written, and each says so once.
    const std::string note =
        "Somehow unable to create the Table.txt file. Method: StringToFileItem";
    EXPECT_FALSE(FileTools::StringToFileItem("x", "Table", std::nullopt));
    EXPECT_EQ(svc().messages, std::vector<std::string>{note});
    EXPECT_FALSE(FileTools::StringToFileItem("x", "Table", home() + "/Missing"));
    EXPECT_EQ(svc().messages, (std::vector<std::string>{note, note}));
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(TextFileWriting, StringToChosenFileWritesExactlyThere) {
    const std::string folder = home() + "/Chosen";
    makeFolder(folder);
    // The chosen name stands as it is: no stamp, no cleaning, no extension added.
    for (const std::string name : {"my file: 1.csv", "Boat", "v2.final.txt"}) {
        EXPECT_TRUE(FileTools::StringToChosenFile("first", folder + "/" + name));
        EXPECT_TRUE(FileTools::StringToChosenFile("second", folder + "/" + name));
        EXPECT_EQ(readFile(folder + "/" + name), "second") << name;
    }
    EXPECT_EQ(listFolder(folder).size(), 3u);
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(TextFileWriting, StringToChosenFileReportsTheNameWithoutItsLastExtension) {
    makeFile(home() + "/Blocked", "a file, not a folder");
    makeFolder(home() + "/Folder.txt");
    struct Case {
        std::string path, shownName;
    };
    for (const Case& c : std::vector<Case>{{home() + "/Blocked/My.Boat.Data.txt", "My.Boat.Data"},
                                           {home() + "/Blocked/plain", "plain"},
                                           {home() + "/Blocked/.hidden", ".hidden"},
                                           {home() + "/Folder.txt", "Folder"},
                                           {"", ""}}) {
        svc().messages.clear();
        EXPECT_FALSE(FileTools::StringToChosenFile("x", c.path)) << c.path;
        const std::string note =
            "Somehow unable to create the " + c.shownName + " file. Method: StringToChosenFile";
        EXPECT_EQ(svc().messages, std::vector<std::string>{note});
        EXPECT_NE(Dbug::debugData().find(note), std::string::npos);
    }
    EXPECT_EQ(readFile(home() + "/Blocked"), "a file, not a folder");
    EXPECT_TRUE(svc().errorReports.empty());
}

struct ExtensionCase {
    std::string name;
    bool expected;
    std::string messageEnding;  // empty: no message
};

TEST_F(TextFileWriting, RbHasExtensionRules) {
    const std::vector<ExtensionCase> cases = {
        {repeat('a', 251) + ".txt", true, ""},
        {repeat('a', 252) + ".txt", false, ", that is too long."},
        {"a/b.txt", false, ", that is not appropriate."},
        {"a\nb.txt", false, ", that is not appropriate."},
        {"a\rb.txt", false, ", that is not appropriate."},
        {"NoPeriod", false, ""},
        {"a.b.txt", false, ", with too many periods."},
        {"Sea 1.5", false, ", with a period too close to the end."},
        {"Trailing.", false, ", with a period too close to the end."},
        {"a.tx", true, ""},
        {"a.text", true, ""},
        {"a.texts", false, ", with a period having too many characters after it."},
        {"Sea 1.25", true, ""},
        {"\xc3\xa9.\xc3\xa9\xc3\xa9", true, ""},  // characters, not bytes
    };
    for (const auto& c : cases) {
        svc().messages.clear();
        EXPECT_EQ(FileTools::rbHasExtension(c.name), c.expected) << c.name;
        if (c.messageEnding.empty()) {
            EXPECT_TRUE(svc().messages.empty()) << c.name;
        } else {
            EXPECT_EQ(svc().messages,
                      std::vector<std::string>{"rbHasExtension passed a proposed file name, " +
                                               c.name + c.messageEnding});
        }
    }
}

TEST_F(TextFileWriting, CreateFolderOnDesktop) {
    const auto made = FileTools::CreateFolderOnDesktop("250307VelmoraMeshCAD_tsv");
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, desktop() + "/250307VelmoraMeshCAD_tsv");
    EXPECT_TRUE(QDir(QString::fromStdString(*made)).exists());
    EXPECT_EQ(FileTools::CreateFolderOnDesktop("250307VelmoraMeshCAD_tsv"), made);  // reused

    makeFile(desktop() + "/AFile", "keep");
    EXPECT_EQ(FileTools::CreateFolderOnDesktop("AFile"), desktop() + "/AFile");
    EXPECT_EQ(readFile(desktop() + "/AFile"), "keep");

    // No folder, logged: the file meant for it tells the user.
    for (const std::string bad : {"", "a/b", "..", "."}) {
        svc().logLines.clear();
        EXPECT_FALSE(FileTools::CreateFolderOnDesktop(bad)) << bad;
        EXPECT_EQ(svc().logLines,
                  std::vector<std::string>{"Problem with FileTools CreateFolderOnDesktop"});
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(TextFileWriting, AFolderOnTheDesktopThatCannotBeMadeIsLoggedNotReported) {
    makeFolder(home());
    makeFile(desktop(), "a file where the Desktop should be");
    EXPECT_FALSE(FileTools::CreateFolderOnDesktop("PelkDebug"));
    EXPECT_EQ(svc().logLines,
              std::vector<std::string>{"Cannot create the folder " + desktop() + "/PelkDebug"});
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(TextFileWriting, SpecialFolders) {
    EXPECT_EQ(FileTools::rfiSpecialFolder("Desktop"), desktop());
    EXPECT_EQ(FileTools::rfiSpecialFolder("Documents"), home() + "/Documents");
    EXPECT_EQ(FileTools::rfiSpecialFolder("Movies"), home() + "/Movies");
    EXPECT_EQ(FileTools::rfiSpecialFolder("Music"), home() + "/Music");
    EXPECT_EQ(FileTools::rfiSpecialFolder("Pictures"), home() + "/Pictures");
    EXPECT_EQ(FileTools::rfiSpecialFolder("ApplicationData"),
              svc().specialFolder(SpecialFolder::ApplicationData));
    EXPECT_FALSE(FileTools::rfiSpecialFolder("Downloads"));
    EXPECT_EQ(svc().logLines,
              std::vector<std::string>{"2025 § 04/08/25 1946 ¢ • 090504_123 • rfiSpecialFolder "
                                       "passed an unacceptible SpecialFolder name: Downloads"});
}

TEST_F(TextFileWriting, CreateFolderIfNotExist) {
    EXPECT_FALSE(FileTools::CreateFolderIfNotExist(std::nullopt));
    const std::string nil = "Error: FileTools.CreateFolderIfNotExist passed a Nil FolderItem";
    EXPECT_EQ(svc().messages, std::vector<std::string>{nil});
    EXPECT_EQ(svc().logLines, std::vector<std::string>{nil});

    svc().messages.clear();
    svc().logLines.clear();
    EXPECT_FALSE(FileTools::CreateFolderIfNotExist(std::string("/printvelmorix-missing-top")));
    const std::string shallow =
        "Error: FileTools.CreateFolderIfNotExist - Expected the passed fiFolder to have at least "
        "two in its path";
    EXPECT_EQ(svc().messages, std::vector<std::string>{shallow});
    EXPECT_FALSE(QDir("/printvelmorix-missing-top").exists());

    svc().messages.clear();
    const std::string deep = home() + "/one/two/three";
    EXPECT_TRUE(FileTools::CreateFolderIfNotExist(deep));
    EXPECT_TRUE(QDir(QString::fromStdString(deep)).exists());
    EXPECT_TRUE(FileTools::CreateFolderIfNotExist(deep));  // existing: nothing happens
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(TextFileWriting, CreateAllFoldersInPathUsesTheRealPath) {
    QTemporaryDir elsewhere;
    const std::string absolute = elsewhere.path().toStdString() + "/x/y/";
    EXPECT_TRUE(FileTools::CreateAllFoldersInPath(absolute));
    EXPECT_TRUE(QDir(QString::fromStdString(absolute)).exists());
    EXPECT_FALSE(QDir(QString::fromStdString(home() + elsewhere.path().toStdString())).exists());

    EXPECT_TRUE(FileTools::CreateAllFoldersInPath("rel/a//b"));
    EXPECT_TRUE(QDir(QString::fromStdString(home() + "/rel/a/b")).exists());
}

TEST_F(TextFileWriting, ViablePathsAndFinalSlashes) {
    const std::vector<std::pair<std::string, std::string>> viable = {
        {"Desktop", desktop()},
        {"Documents", home() + "/Documents"},
        {"a//b/.c:d", home() + "/a/b/_c_d"},
        {"/x/y.txt", home() + "/x/y.txt"},
        {home() + "/in/home.txt", home() + "/in/home.txt"},
    };
    for (const auto& [path, expected] : viable) {
        EXPECT_EQ(FileTools::rsViablePath(path), expected) << path;
    }
    EXPECT_EQ(FileTools::PathFolderEndSlash(""), "/");
    EXPECT_EQ(FileTools::PathFolderEndSlash("a/b"), "a/b/");
    EXPECT_EQ(FileTools::PathFolderEndSlash("a/b/"), "a/b/");
}

}  // namespace
