// The underwater table's dump and the class description of one record.
#include <QDir>
#include <QFile>
#include <string>

#include "diagnostics/Dbug.h"
#include "uw_fixture_test.h"

namespace {

using DumpTest = UnderwaterTest;

// One tab-separated heading per column, ending in a line end: the table dump's Index column
// followed by the 18 fields of a record line.
const char* kHeadings =
    "Index\tpositionMM\tbottomType\tarshArcAngle\tarshStartAngle\texitAng\texitAngDeg\t"
    "exitWaterSeamAng°\tradius\tlocalAngBottomRad(deg)\tlocalAngSideRad(deg)\thasLegKeel\t"
    "hasLegWater\tpJK_X\tpJK_Y\tpJW_X\tpJW_Y\tpCircleCtrX\tpCircleCtrY\n";

// Replaces the app's design record with one holding only Length, then builds the underwater table;
// a Length of 4 gives records 0 to 4.
void MakeTable(int64_t length) {
    App::Kavra = KayakInfo();
    App::Kavra.KD = nlohmann::ordered_json::object();
    App::Kavra.KD["Length"] = length;
    UWXS::Initialize_acUWA(true);
}

TEST_F(DumpTest, RecordLinesAsTheTableShowsThem) {
    const UWArea fresh = UWXS::FreshRecord();
    EXPECT_EQ(fresh.PropertyColumnName(), kHeadings);
    // A fresh record prints -1 for unset numbers and .00 for zeros, with no leading zero. exitAng
    // uses three decimals and is followed by its value in degrees, so -1 rad prints as -57.30.
    EXPECT_EQ(fresh.PropertyLine(),
              "-1\t-1\t-1.00\t-1.00\t-1.000\t-57.30\t.00\t-1.00\t.00\t.00\tFalse\tFalse\t.00\t.00\t"
              ".00\t.00\t.00\t.00\n");
    UWArea emptied = fresh;
    emptied.PropertiesToEmptyValues();
    emptied.positionMM = 7;
    emptied.exitAng = 0.5;
    // After PropertiesToEmptyValues the point columns print placeholder words instead of numbers,
    // and exitAng 0.5 shows as .500 and 28.65 degrees.
    EXPECT_EQ(emptied.PropertyLine(),
              "7\t-1\t-1.00\t-1.00\t.500\t28.65\t.00\t-1.00\t.00\t.00\tFalse\tFalse\tNoKeLeg\t"
              "NoKeLeg\tNoWaLeg\tNoWaleg\tNoArc\tNoArc\n");
    UWArea solved = fresh;
    solved.positionMM = 3000;
    solved.bottomType = 11;
    solved.hasLegKeel = true;
    solved.pJK = {12.345, -67.891};
    solved.radius = 1234.5678;
    // Values round to two decimals, so 1234.5678 prints as 1234.57 and 12.345 as 12.35; booleans
    // print as True and False.
    EXPECT_EQ(solved.PropertyLine(),
              "3000\t11\t-1.00\t-1.00\t-1.000\t-57.30\t.00\t1234.57\t.00\t.00\tTrue\tFalse\t12.35\t"
              "-67.89\t.00\t.00\t.00\t.00\n");
}

TEST_F(DumpTest, WholeTableFile) {
    MakeTable(4);
    UWXS::acUWA[2].positionMM = 2;
    // With false every record is written, filled or not, and each line starts with its index.
    UWXS::Disk_auUWA_Properties(false);
    const std::string path = desktop() + "/PelkDebug/250307_090504_123UWA_Properties.txt";
    const std::string content = readFile(path);
    ASSERT_NE(content, "<missing>");
    const std::string fresh = UWXS::FreshRecord().PropertyLine();
    std::string expected = kHeadings;
    for (int i = 0; i <= 4; ++i) {
        UWArea rec = UWXS::FreshRecord();
        rec.positionMM = i == 2 ? 2 : -1;
        expected += std::to_string(i) + "\t" + rec.PropertyLine();
    }
    expected.pop_back();  // the last line has no line end
    EXPECT_EQ(content, expected);
}

TEST_F(DumpTest, OnlyFilledRecords) {
    MakeTable(4);
    // With true and no record filled, only the headings are written.
    UWXS::Disk_auUWA_Properties(true);
    EXPECT_EQ(readFile(desktop() + "/PelkDebug/250307_090504_123UWA_Properties.txt"), kHeadings);
    UWXS::acUWA[3].positionMM = 3;
    UWXS::Disk_auUWA_Properties(true);
    const std::string content =
        readFile(desktop() + "/PelkDebug/250307_090504_123UWA_Properties.txt");
    // Record 3 is the only one with a position, so the first line after the headings starts with
    // its index and then its positionMM.
    EXPECT_EQ(content.substr(std::string(kHeadings).size(), 3), "3\t3");
    EXPECT_EQ(content.back(), '0');  // no line end after the last record
}

// The dump's folder cannot be made (a file stands where the Desktop should be): one plain
// message naming the file, no error report.
TEST_F(DumpTest, AFolderThatCannotBeMadeGivesOneMessageNamingTheFile) {
    // The home folder is made and then a file is written where the Desktop folder belongs, so the
    // dump's folder cannot be created.
    MakeTable(4);
    QDir().mkpath(QString::fromStdString(home()));
    QFile desktopFile(QString::fromStdString(desktop()));
    ASSERT_TRUE(desktopFile.open(QIODevice::WriteOnly));
    desktopFile.close();
    UWXS::Disk_auUWA_Properties(false);
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"Somehow unable to create the "
                                       "250307_090504_123UWA_Properties.txt file. Method: "
                                       "StringToFileItem"});
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(DumpTest, EmptyTableWritesTheDebugListInstead) {
    Dbug::Reset();
    UWXS::Disk_auUWA_Properties(false);
    // With no records no dump folder is made; instead a single DebugData file on the Desktop holds
    // the message, and the debug list is cleared once it is written.
    EXPECT_EQ(listFolder(desktop() + "/PelkDebug"), std::vector<std::string>{});
    const auto files = listFolder(desktop());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("DebugData"), std::string::npos);
    EXPECT_NE(readFile(desktop() + "/" + files[0])
                  .find("Disk_auUWA_Properties called with the auUWA having no elements"),
              std::string::npos);
    EXPECT_TRUE(Dbug::debugData().empty());
}

TEST_F(DumpTest, ClassDescriptionListsFieldsThenMethods) {
    UWArea rec = UWXS::FreshRecord();
    rec.Disk_Properties();
    const std::string content = readFile(desktop() + "/250307_090504ClassDescript.txt");
    ASSERT_NE(content, "<missing>");
    // Each field line gives the name, value, type and a True/False column, and each method line
    // carries "It is Nil" in place of a value.
    EXPECT_EQ(content.substr(0, 25), "positionMM\t-1\tInt64\tFalse");
    EXPECT_NE(content.find("\npCircleCtr\t0,0\tPoint\tTrue\n"), std::string::npos);
    EXPECT_NE(content.find("\nlocalAngBottomRad\t0\tDouble\tFalse\nConstructor\tIt is Nil\n"),
              std::string::npos);
    EXPECT_NE(content.find("\nDisk_Properties\tIt is Nil\n"), std::string::npos);
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 20);
}

}  // namespace
