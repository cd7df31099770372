/*
 * Checks Dbug::DataToDisk, which writes the collected debug list to a Desktop file named by the
 * stamp, two letters that advance with each write, and the cleaned name. Blank names give
 * DebugData, and an ending .txt is not doubled. A write that succeeds empties the list. A failed
 * one keeps the list, adds a note with the value Nil and shows that note as a message.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "diagnostics/DataListTest.h"
#include "diagnostics/Dbug.h"
#include "util/DbugDataFile.h"

namespace {

using DataList = DataListTest;

struct DiskNameCase {
    std::string name;
    std::string fileName;
};

TEST_F(DataList, WrittenFilesAreNamedByStampAndName) {
    const std::vector<DiskNameCase> cases = {
        {"OpenDesign", "250307_090504Aa_OpenDesign.txt"},
        {"   ", "250307_090504Ab_DebugData.txt"},
        {"", "250307_090504Ac_DebugData.txt"},
        {"my data", "250307_090504Ad_my_data.txt"},
        {"notes.txt", "250307_090504Ae_notes.txt"},
    };
    for (const auto& c : cases) {
        Dbug::DataAdd("KD_Info", Value(c.name));
        // Captured before the write, so the file must hold exactly the list as it stood.
        const std::string expected = Dbug::debugData();
        EXPECT_TRUE(Dbug::DataToDisk(c.name));
        EXPECT_EQ(readFile(desktop() + "/" + c.fileName), expected) << c.name;
        EXPECT_EQ(Dbug::debugData(), "");  // the next entry starts a fresh list
    }
}

TEST_F(DataList, AnEmptyListWritesAnEmptyFileAndEachWriteHasItsOwnStamp) {
    EXPECT_TRUE(Dbug::DataToDisk());
    EXPECT_TRUE(Dbug::DataToDisk());
    EXPECT_EQ(listFolder(desktop()), (std::vector<std::string>{"250307_090504Aa_DebugData.txt",
                                                               "250307_090504Ab_DebugData.txt"}));
    EXPECT_EQ(readFile(desktop() + "/250307_090504Aa_DebugData.txt"), "");
}

TEST_F(DataList, AFailedWriteKeepsTheList) {
    // A file stands where the Desktop folder would be: nothing can be written there.
    QDir(QString::fromStdString(desktop())).removeRecursively();
    QFile blocking(QString::fromStdString(desktop()));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    Dbug::DataAdd("KD_Info", Value("listing"));
    EXPECT_FALSE(Dbug::DataToDisk("OpenDesign"));
    const std::string note =
        "Somehow unable to create the 250307_090504Aa_OpenDesign.txt file. Method: StringToFile";
    EXPECT_EQ(Dbug::debugData(), entry("KD_Info", "listing") + entry(note, "Nil"));
    EXPECT_EQ(svc().messages, std::vector<std::string>{note});

    ASSERT_TRUE(blocking.remove());
    EXPECT_TRUE(Dbug::DataToDisk("OpenDesign"));  // the next stamp's letters differ
    // The file holds the kept entry followed by the failure note.
    EXPECT_EQ(readFile(desktop() + "/250307_090504Ab_OpenDesign.txt"),
              entry("KD_Info", "listing") + entry(note, "Nil"));
    EXPECT_EQ(Dbug::debugData(), "");
}

}  // namespace
