/*
 * Checks the array-to-text exports of FileTools: ArrayDoubleFolderDesktop writes one number per
 * line, optionally through a format, and ArrayPoint3D_FolderDesktop writes one tab-separated point
 * per line, into a named folder under home with an optional subfolder. Names are trimmed, with
 * spaces and slashes turned to underscores, and an optional stamp goes in front. An existing file
 * is never overwritten: a counter is added instead, and long names are cut so that counter and
 * extension survive. A file that cannot be written returns false with one message naming it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "diagnostics/Dbug.h"
#include "support/TestEnvironment.h"
#include "util/FileTools.h"

namespace {

class ArrayFiles : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Dbug::Reset();
        QDir().mkpath(QString::fromStdString(desktop()));
    }
};

// Ten writes of one name: the first is plain, the next eight count 2 to 9, and the tenth is named
// Cloud_A010.txt, which sorts before Cloud_A2 in the name-ordered list.
TEST_F(ArrayFiles, NeverOverwriteAndCountFromTwo) {
    const std::vector<double> values = {1.5};
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(
            FileTools::ArrayDoubleFolderDesktop(values, "  Cloud A  ", "Desktop", "", false, ""));
    }
    EXPECT_EQ(listFolder(desktop()),
              (std::vector<std::string>{
                  "Cloud_A.txt", "Cloud_A010.txt", "Cloud_A2.txt", "Cloud_A3.txt", "Cloud_A4.txt",
                  "Cloud_A5.txt", "Cloud_A6.txt", "Cloud_A7.txt", "Cloud_A8.txt", "Cloud_A9.txt"}));
    EXPECT_EQ(readFile(desktop() + "/Cloud_A010.txt"), "1.5\n");
}

// With the stamp flag the name gets the test clock's stamp in front, and the counter still follows
// the name.
TEST_F(ArrayFiles, StampAndSubfolder) {
    EXPECT_TRUE(FileTools::ArrayDoubleFolderDesktop({1, 2}, "LengthAnchor", "Desktop", "PelkExport",
                                                    true, ""));
    EXPECT_TRUE(FileTools::ArrayDoubleFolderDesktop({1, 2}, "LengthAnchor", "Desktop", "PelkExport",
                                                    true, ""));
    EXPECT_EQ(
        listFolder(desktop() + "/PelkExport"),
        (std::vector<std::string>{"250307_0905LengthAnchor.txt", "250307_0905LengthAnchor2.txt"}));
    // The subfolder is trimmed and its slash becomes an underscore; an empty array writes an empty
    // file.
    EXPECT_TRUE(
        FileTools::ArrayDoubleFolderDesktop({}, "Empty", "Documents", "  a/b  ", false, ""));
    EXPECT_EQ(readFile(home() + "/Documents/a_b/Empty.txt"), "");
}

TEST_F(ArrayFiles, LongNamesKeepCounterAndExtension) {
    const std::string name(70, 'N');
    EXPECT_TRUE(FileTools::ArrayPoint3D_FolderDesktop({}, name, "Desktop", "", true));
    EXPECT_TRUE(FileTools::ArrayPoint3D_FolderDesktop({}, name, "Desktop", "", true));
    // The stamp's 11 characters plus 45 letters make 56, or 60 with the extension; the second file
    // cuts the stem to 55 so that its counter 2 keeps the name at 60.
    const std::string stem = "250307_0905" + std::string(45, 'N');  // 56 + ".txt" = 60
    EXPECT_EQ(listFolder(desktop()),
              (std::vector<std::string>{stem.substr(0, 55) + "2.txt", stem + ".txt"}));
}

TEST_F(ArrayFiles, NumberFormats) {
    EXPECT_TRUE(
        FileTools::ArrayDoubleFolderDesktop({1, 2.5, -0.126}, "F", "Desktop", "", false, "0.00"));
    EXPECT_EQ(readFile(desktop() + "/F.txt"), "1.00\n2.50\n-0.13\n");
    // A format of only spaces counts as none, so numbers are written in shortest form.
    EXPECT_TRUE(
        FileTools::ArrayDoubleFolderDesktop({1, 2.5, -0.126}, "G", "Desktop", "", false, "   "));
    EXPECT_EQ(readFile(desktop() + "/G.txt"), "1\n2.5\n-0.126\n");
}

TEST_F(ArrayFiles, PointRowsAreTabSeparated) {
    EXPECT_TRUE(FileTools::ArrayPoint3D_FolderDesktop({{10, 2000, -3.5}, {0.25, 0, 1}}, "P",
                                                      "Desktop", "", false));
    EXPECT_EQ(readFile(desktop() + "/P.txt"), "10\t2000\t-3.5\n0.25\t0\t1\n");
}

// A file that cannot be written gives one plain message naming it, never an error report.
TEST_F(ArrayFiles, AnUnknownFolderGivesOneMessageNamingTheFile) {
    // Downloads is not a folder name the function accepts, so it returns false.
    EXPECT_FALSE(FileTools::ArrayDoubleFolderDesktop({1}, "X", "Downloads", "", false, ""));
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{
                  "ArrayDoubleFolderDesktop: Somehow unable to create the X.txt file"});
    EXPECT_TRUE(svc().errorReports.empty());
    ASSERT_EQ(svc().logLines.size(), 1u);  // the unknown folder name
}

TEST_F(ArrayFiles, AFileInAFolderThatIsNoFolderGivesOneMessageNamingIt) {
    QFile blocker(QString::fromStdString(desktop() + "/Sub"));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(FileTools::ArrayPoint3D_FolderDesktop({}, "Q", "Desktop", "Sub", false));
    const std::string note =
        "FileTools.ArrayPoint3D_FolderDesktop: Somehow unable to create the Q.txt file";
    // This function's message carries the FileTools. prefix and is also added to the Dbug list
    // with the stamp and the value Nil.
    EXPECT_EQ(Dbug::debugData(), "250307_090504_123\t" + note + "\tNil\n");
    EXPECT_EQ(svc().messages, std::vector<std::string>{note});
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(ArrayFiles, ASubfolderThatCannotBeMadeGivesOneMessageNamingTheFile) {
    QDir(QString::fromStdString(desktop())).removeRecursively();
    QFile desktopFile(QString::fromStdString(desktop()));  // a file where the Desktop should be
    ASSERT_TRUE(desktopFile.open(QIODevice::WriteOnly));
    desktopFile.close();
    EXPECT_FALSE(FileTools::ArrayDoubleFolderDesktop({1}, "S", "Desktop", "Sub", false, ""));
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{
                  "ArrayDoubleFolderDesktop: Somehow unable to create the S.txt file"});
    // When the Desktop itself is a file, the log names the subfolder that could not be made.
    EXPECT_EQ(svc().logLines,
              std::vector<std::string>{"Cannot create the folder " + desktop() + "/Sub"});
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
