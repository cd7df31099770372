// The point-cloud files: their texts, number forms and colours, and where they are written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <charconv>
#include <limits>
#include <sstream>

#include "ExportDesignTest.h"
#include "export/pointcloud/PointRegion.h"
#include "export/writers/PointCloudPLY.h"
#include "export/writers/PointCloudXYZ.h"
#include "hull/curves/HyTables.h"
#include "support/FileCreationWatch.h"
#include "util/FileTools.h"
#include "util/NewFile.h"

namespace {

using PointRegion::Rgb;

// Both Y values are stations inside the 5001-entry seam table set up below. Z -3.25 lies below the
// waterline and Z 0.1 lies between the waterline and the seam, which gives the file tests their
// region colours. 1.239 shows the two-decimal rounding, and -0.0 shows that the sign of zero is
// dropped.
const std::vector<Point3D> kTwoPoints = {{1.239, 100, -3.25}, {-0.0, 4999, 0.1}};
const std::vector<Rgb> kTwoColours = {{0, 64, 128}, {148, 17, 0}};

TEST(PointCloudTextTest, FileLayouts) {
    const std::string comment = "Created by Velmorix Ring";
    const std::string plyHeader =
        "ply\nformat ascii 1.0\ncomment Created by Velmorix Ring\nelement vertex 2\n"
        "property float x\nproperty float y\nproperty float z\nend_header\n";
    // The coloured header puts a tab before the vertex count, where the plain header has none. The
    // count check in OnePointAndTheCountOfItsHeader expects the same "\t" form.
    const std::string colourHeader =
        "ply\nformat ascii 1.0\ncomment Created by Velmorix Ring\nelement vertex \t2\n"
        "property float x\nproperty float y\nproperty float z\nproperty uchar red\n"
        "property uchar green\nproperty uchar blue\nend_header\n";
    struct Case {
        const char* what;
        std::string text, expected;
    };
    // The copy forms separate values with tabs. The XYZ copy has no header and rounds to two
    // decimals (1.239 becomes 1.24). The colour PLY copy adds a blank line and a row of column
    // names after the header. An empty cloud still gets the XYZ header line, while its copy is
    // empty.
    const Case cases[] = {
        {"XYZ", PointCloudXYZ::XyzText(kTwoPoints), "X Y Z\n1.239 100 -3.25\n0 4999 0.1\n"},
        {"XYZ copy", PointCloudXYZ::XyzCopyText(kTwoPoints), "1.24\t100\t-3.25\n0\t4999\t0.1\n"},
        {"PLY", PointCloudPLY::PlyText(kTwoPoints, comment),
         plyHeader + "1.239 100 -3.25\n0 4999 0.1\n"},
        {"PLY copy", PointCloudPLY::PlyCopyText(kTwoPoints, comment),
         plyHeader + "1.239\t100\t-3.25\n0\t4999\t0.1\n"},
        {"colour PLY", PointCloudPLY::ColorPlyText(kTwoPoints, kTwoColours, comment),
         colourHeader + "1.239 100 -3.25 0 64 128\n0 4999 0.1 148 17 0\n"},
        {"colour PLY copy", PointCloudPLY::ColorPlyCopyText(kTwoPoints, kTwoColours, comment),
         colourHeader + "\nx\ty\tz\tred\tgreen\tblue\n1.239\t100\t-3.25\t0\t64\t128\n"
                        "0\t4999\t0.1\t148\t17\t0\n"},
        {"empty XYZ", PointCloudXYZ::XyzText({}), "X Y Z\n"},
        {"empty XYZ copy", PointCloudXYZ::XyzCopyText({}), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.what;
    }
}

// The number of one coordinate as each file writes it.
std::string InXyz(double v) {
    // The XYZ text opens with the 6-character header line "X Y Z\n", so the first number starts at
    // offset 6 and runs to the next space; for 1.239 the text is "X Y Z\n1.239 0 0\n" and this
    // returns "1.239".
    const std::string text = PointCloudXYZ::XyzText({{v, 0, 0}});
    return text.substr(6, text.find(' ', 6) - 6);
}
std::string InXyzCopy(double v) {
    // The XYZ copy has no header, so the first number runs from the start of the text to the first
    // tab.
    const std::string text = PointCloudXYZ::XyzCopyText({{v, 0, 0}});
    return text.substr(0, text.find('\t'));
}
std::string InPlyCopy(double v) {
    const std::string text = PointCloudPLY::PlyCopyText({{v, 0, 0}}, "c");
    // "end_header\n" is 11 characters, so the first number of the PLY copy starts just after it
    // and runs to the first tab.
    const std::size_t start = text.find("end_header\n") + 11;
    return text.substr(start, text.find('\t', start) - start);
}

// Each value is checked in three forms. XYZ writes the shortest text that reads back, the PLY copy
// writes at most six decimals and the XYZ copy at most two, with trailing zeros dropped. For
// example, 2.0000005 becomes "2.000001" and "2", and -0.001 at two decimals becomes "0", never
// "-0". No form uses an exponent, even for 1e-7 or 1e21.
TEST(PointCloudTextTest, NumberForms) {
    // The smallest positive subnormal double, used only in the round-trip loop.
    const double smallest = std::numeric_limits<double>::denorm_min();
    struct Case {
        double value;
        const char* shortest;
        const char* sixDecimals;
        const char* twoDecimals;
    };
    const Case cases[] = {
        {0.1, "0.1", "0.1", "0.1"},
        {1.239, "1.239", "1.239", "1.24"},
        {-3.25, "-3.25", "-3.25", "-3.25"},
        {1.0 / 3.0, "0.3333333333333333", "0.333333", "0.33"},
        {-0.0, "0", "0", "0"},
        {-0.001, "-0.001", "-0.001", "0"},
        {2.0000005, "2.0000005", "2.000001", "2"},
        {1e-7, "0.0000001", "0", "0"},
        {123456789012.5, "123456789012.5", "123456789012.5", "123456789012.5"},
        {1e21, "1000000000000000000000", "1000000000000000000000", "1000000000000000000000"},
        {4999, "4999", "4999", "4999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InXyz(c.value), c.shortest) << c.value;
        EXPECT_EQ(InPlyCopy(c.value), c.sixDecimals) << c.value;
        EXPECT_EQ(InXyzCopy(c.value), c.twoDecimals) << c.value;
    }
    // The shortest text reads back to the very same double.
    for (double v : {0.1, 1.0 / 3.0, 259.79000000000002, 1e-300, smallest, 1.7976931348623157e308,
                     -12345.678901234567}) {
        // Neither an 'e' nor a ',' may appear: every value, even 1e-300, denorm_min and the
        // largest double, must be written out in fixed notation with a point. from_chars then has
        // to give back exactly the same double.
        const std::string text = InXyz(v);
        EXPECT_EQ(text.find_first_of("e,"), std::string::npos) << text;
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, v) << text;
    }
}

// Seam heights of 250.5 mm along a hull of 5000 mm, 300 mm at station 101.
class PointRegionTest : public ExportDesignTest {
  protected:
    // The seam table gets 5001 entries, so stations 0 to 5000 are valid. The class comment's 250.5
    // mm and 300 mm appear here as 25050 and 30000.
    void SetUp() override {
        ExportDesignTest::SetUp();
        Hy::smS.assign(5001, 25050);
        Hy::smS[101] = 30000;
    }
    void TearDown() override {
        // Reset undoes the table assignment from SetUp before the base teardown runs.
        Hy::Reset();
        ExportDesignTest::TearDown();
    }
};

// The region code is worked out in this order: 6 below the waterline (Z < 0), 5 on it, 4 between
// it and the seam, 3 on the seam, and above the seam 0, 2 or 1 for X zero, positive or negative.
// The station is Y truncated toward zero: 100.9 uses station 100 (seam 250.5), so Z 260 is above
// it, while Y 101 uses seam 300, so Z 260 falls between and gives 4.
TEST_F(PointRegionTest, RegionAndColourOfAPoint) {
    struct Case {
        Point3D point;
        int64_t code;
        Rgb colour;
    };
    const Case cases[] = {
        {{0, 100, -1}, 6, {0, 64, 128}},         // below the waterline
        {{5, 100, 0}, 5, {214, 214, 214}},       // on it
        {{5, 100, -0.0}, 5, {214, 214, 214}},    // a negated zero is on it too
        {{5, 100, 250.49}, 4, {187, 187, 187}},  // between waterline and seam
        {{5, 100, 250.5}, 3, {214, 214, 214}},   // on the seam
        {{0, 100, 260}, 0, {160, 160, 160}},     // above the seam: centre line,
        {{3, 100, 260}, 2, {148, 17, 0}},        // right,
        {{-3, 100, 260}, 1, {0, 128, 64}},       // left
        {{3, 100.9, 260}, 2, {148, 17, 0}},      // station 100, not 101 (seam 300 there)
        {{3, 101, 260}, 4, {187, 187, 187}},
        {{3, -0.5, 260}, 2, {148, 17, 0}},  // truncated toward zero: station 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointRegion::DeckSideHullWhich(c.point), c.code) << c.point.Y << " " << c.point.Z;
        // The colour of a region is the entry of kRegionColours indexed by its code.
        EXPECT_EQ(PointRegion::kRegionColours[static_cast<std::size_t>(c.code)], c.colour);
    }
    // Stations inside the table produce no error report.
    EXPECT_TRUE(svc().errorReports.empty());
}

// Stations 5001, -1 and NaN fall outside the 5001-entry table. Each direct call returns the
// centre-line code 0 and files its own report.
TEST_F(PointRegionTest, StationOutsideTheHullIsReportedOncePerCloud) {
    EXPECT_EQ(PointRegion::DeckSideHullWhich({3, 5001, 260}), 0);
    EXPECT_EQ(PointRegion::DeckSideHullWhich({3, -1, 260}), 0);
    EXPECT_EQ(PointRegion::DeckSideHullWhich({3, std::numeric_limits<double>::quiet_NaN(), 260}),
              0);
    EXPECT_EQ(svc().errorReports.size(), 3u);

    // RegionColours over 51 points reports the 50 out-of-range ones only once. They get the centre
    // grey of code 0, and the last point, at station 50 with Z -10, gets the below-waterline
    // colour.
    svc().errorReports.clear();
    std::vector<Point3D> points(50, Point3D{3, 5500, -10});
    points.push_back({3, 50, -10});
    const std::vector<Rgb> colours = PointCloudPLY::RegionColours(points);
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(colours.front(), (Rgb{160, 160, 160}));
    EXPECT_EQ(colours.back(), (Rgb{0, 64, 128}));
}

// The writers on a Desktop of their own, for the design "Sea Wind" on 14 March 2025 at 09:30:15.
class PointCloudFilesTest : public PointRegionTest {
  protected:
    // The fixed clock gives every file name the same timestamp prefix, and the space in the design
    // name becomes an underscore in the file names.
    void SetUp() override {
        PointRegionTest::SetUp();
        Set("Name", "Sea Wind");
        svc().clock = {2025, 3, 14, 9, 30, 15, 0};
    }
    // The folder on the Desktop that holds the tab-separated copies, named with the clock's day
    // prefix.
    std::string CopyFolder() const { return desktop() + "/250314VelmoraPointCloudCAD_tsv"; }
};

// The memo decides the copy. With 0 or 1 no copy is written and the memo is left as it was. With 2
// one copy goes to the copy folder and the memo becomes 0. Both PLY writers use the same file
// name.
TEST_F(PointCloudFilesTest, FilesAndTheirCopiesByTheShiftMemo) {
    using Writer = std::function<std::optional<std::string>(const std::vector<Point3D>&, int64_t&)>;
    struct Case {
        const char* what;
        Writer write;
        std::string file, copy;
    };
    const Case cases[] = {
        {"XYZ", [](const auto& p, int64_t& memo) { return PointCloudXYZ::XYZ_FileCreate(p, memo); },
         "250314_093015Sea_Wind.xyz", "250314_093015_xyzSea_Wind.tsv"},
        {"PLY",
         [](const auto& p, int64_t& memo) { return PointCloudPLY::PLY_FileCreate(p, "c", memo); },
         "250314_093015Sea_Wind.ply", "250314_093015_plySea_Wind.tsv"},
        {"colour PLY",
         [](const auto& p, int64_t& memo) {
             return PointCloudPLY::PLY_FileCreateColor(p, "c", memo);
         },
         "250314_093015Sea_Wind.ply", "250314_093015_plySea_Wind.tsv"},
    };
    struct Memo {
        int64_t before, after;
        bool copied;
    };
    for (const Case& c : cases) {
        for (const Memo& m : {Memo{0, 0, false}, Memo{1, 1, false}, Memo{2, 0, true}}) {
            // The Desktop is emptied before every write, so each listing sees only this write and
            // no name takes a "_2" suffix.
            QDir(QString::fromStdString(desktop())).removeRecursively();
            int64_t memo = m.before;
            EXPECT_TRUE(c.write(kTwoPoints, memo)) << c.what;
            EXPECT_EQ(memo, m.after) << c.what;
            if (m.copied) {
                EXPECT_EQ(listFolder(desktop()),
                          (std::vector<std::string>{"250314VelmoraPointCloudCAD_tsv", c.file}))
                    << c.what;
                EXPECT_EQ(listFolder(CopyFolder()), std::vector<std::string>{c.copy}) << c.what;
            } else {
                EXPECT_EQ(listFolder(desktop()), std::vector<std::string>{c.file}) << c.what;
            }
        }
    }
    // A write that succeeds leaves no message and no error report.
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
    // The texts written are the writers' texts, the colours from the seam heights.
    EXPECT_EQ(readFile(desktop() + "/250314_093015Sea_Wind.ply"),
              PointCloudPLY::ColorPlyText(kTwoPoints, {{0, 64, 128}, {187, 187, 187}}, "c"));
    // The last run is the colour PLY with memo 2, so its file and copy remain. Point one (Z -3.25)
    // is below the waterline and point two (Z 0.1, station 4999) is between the waterline and the
    // seam at 250.5, hence the colours of codes 6 and 4.
    EXPECT_EQ(readFile(CopyFolder() + "/250314_093015_plySea_Wind.tsv"),
              PointCloudPLY::ColorPlyCopyText(kTwoPoints, {{0, 64, 128}, {187, 187, 187}}, "c"));
}

// The PLY writers refuse an empty cloud: each posts a message, keeps the memo at 2 and writes
// nothing. XYZ still writes its header-only file and an empty copy, which uses up the memo.
TEST_F(PointCloudFilesTest, EmptyCloud) {
    int64_t memo = 2;
    EXPECT_FALSE(PointCloudPLY::PLY_FileCreate({}, "c", memo));
    EXPECT_FALSE(PointCloudPLY::PLY_FileCreateColor({}, "c", memo));
    EXPECT_EQ(svc().messages,
              (std::vector<std::string>{"No points to write.", "No points to write."}));
    EXPECT_EQ(memo, 2);
    EXPECT_TRUE(listFolder(desktop()).empty());

    EXPECT_TRUE(PointCloudXYZ::XYZ_FileCreate({}, memo));
    EXPECT_EQ(memo, 0);
    EXPECT_EQ(readFile(desktop() + "/250314_093015Sea_Wind.xyz"), "X Y Z\n");
    EXPECT_EQ(readFile(CopyFolder() + "/250314_093015_xyzSea_Wind.tsv"), "");
}

TEST_F(PointCloudFilesTest, OnePointAndTheCountOfItsHeader) {
    int64_t memo = 0;
    ASSERT_TRUE(PointCloudPLY::PLY_FileCreate({{1, 2, 3}}, "c", memo));
    EXPECT_EQ(readFile(desktop() + "/250314_093015Sea_Wind.ply"),
              "ply\nformat ascii 1.0\ncomment c\nelement vertex 1\nproperty float x\n"
              "property float y\nproperty float z\nend_header\n1 2 3\n");

    // Many points: the header's count is the number of lines after it.
    std::vector<Point3D> points;
    // Y = i % 200 keeps every station inside the seam table, so colouring files no report.
    for (int i = 0; i < 1234; ++i) {
        points.push_back({i * 0.37, static_cast<double>(i % 200), -i / 7.0});
    }
    // The memo is still 0 after the first write, so no copy is made here, and the writer's
    // returned path is read back.
    const auto coloured = PointCloudPLY::PLY_FileCreateColor(points, "c", memo);
    ASSERT_TRUE(coloured);
    std::istringstream in(readFile(*coloured));
    std::string line;
    std::string count;
    // The header is read up to "end_header". The text after the 15-character "element vertex "
    // prefix is kept as the count.
    while (std::getline(in, line) && line != "end_header") {
        if (line.starts_with("element vertex ")) {
            count = line.substr(15);
        }
    }
    int lines = 0;
    // Every line after the header counts as one vertex line.
    while (std::getline(in, line)) {
        ++lines;
    }
    EXPECT_EQ(count, "\t1234");
    EXPECT_EQ(lines, 1234);
}

TEST_F(PointCloudFilesTest, UnwritableDesktopIsReportedOnceAndNothingIsCopied) {
    // The home folder must exist before a plain file can take the Desktop's place.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home())));
    QFile blocker(QString::fromStdString(desktop()));  // a file where the Desktop should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The memo stays at 2, showing that the failed write used up no copy request.
    int64_t memo = 2;
    EXPECT_FALSE(PointCloudXYZ::XYZ_FileCreate(kTwoPoints, memo));
    EXPECT_EQ(memo, 2);
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_TRUE(svc().messages.front().starts_with("Somehow unable to create the "))
        << svc().messages.front();
}

// Two exports of one second (PLY, then colour PLY; XYZ twice) keep both files and both copies:
// the second goes beside the first, and the writer tells which path it wrote.
TEST_F(PointCloudFilesTest, SecondFileOfTheSameSecondGoesBesideTheFirst) {
    // The memo is set to 2 again before each write, because a write that makes a copy resets it to
    // 0.
    int64_t memo = 2;
    const auto plain = PointCloudPLY::PLY_FileCreate(kTwoPoints, "c", memo);
    memo = 2;
    const auto coloured = PointCloudPLY::PLY_FileCreateColor(kTwoPoints, "c", memo);
    EXPECT_EQ(plain, desktop() + "/250314_093015Sea_Wind.ply");
    // A second file in the same second gets "_2" before the extension instead of replacing the
    // first.
    EXPECT_EQ(coloured, desktop() + "/250314_093015Sea_Wind_2.ply");
    EXPECT_EQ(readFile(*plain), PointCloudPLY::PlyText(kTwoPoints, "c"));
    EXPECT_EQ(readFile(*coloured),
              PointCloudPLY::ColorPlyText(kTwoPoints, {{0, 64, 128}, {187, 187, 187}}, "c"));
    for (int press = 0; press < 2; ++press) {
        memo = 2;
        EXPECT_EQ(
            PointCloudXYZ::XYZ_FileCreate(kTwoPoints, memo),
            desktop() + (press ? "/250314_093015Sea_Wind_2.xyz" : "/250314_093015Sea_Wind.xyz"));
    }
    // All four writes asked for a copy, so the copy folder holds one per file, each with the
    // suffix of its file.
    EXPECT_EQ(listFolder(CopyFolder()),
              (std::vector<std::string>{
                  "250314_093015_plySea_Wind.tsv", "250314_093015_plySea_Wind_2.tsv",
                  "250314_093015_xyzSea_Wind.tsv", "250314_093015_xyzSea_Wind_2.tsv"}));
    EXPECT_EQ(readFile(CopyFolder() + "/250314_093015_plySea_Wind.tsv"),
              PointCloudPLY::PlyCopyText(kTwoPoints, "c"));
    EXPECT_TRUE(svc().messages.empty());
}

// A copy is named after the file it copies: the copy of the second file of a second carries its
// "_2", even when the first file had no copy.
TEST_F(PointCloudFilesTest, CopyIsNamedAfterTheFileWritten) {
    using Writer = std::function<std::optional<std::string>(int64_t&)>;
    const std::vector<std::pair<std::string, Writer>> writers = {
        {".xyz", [](int64_t& memo) { return PointCloudXYZ::XYZ_FileCreate(kTwoPoints, memo); }},
        {".ply",
         [](int64_t& memo) { return PointCloudPLY::PLY_FileCreate(kTwoPoints, "c", memo); }},
    };
    for (const auto& [extension, write] : writers) {
        // With memo 1 the first file is written without a copy. With memo 2 the "_2" file is
        // written with a copy that keeps the "_2", so only "_2" copies are listed.
        int64_t noCopy = 1;
        int64_t copy = 2;
        EXPECT_EQ(write(noCopy), desktop() + "/250314_093015Sea_Wind" + extension);
        EXPECT_EQ(write(copy), desktop() + "/250314_093015Sea_Wind_2" + extension);
    }
    EXPECT_EQ(listFolder(CopyFolder()),
              (std::vector<std::string>{"250314_093015_plySea_Wind_2.tsv",
                                        "250314_093015_xyzSea_Wind_2.tsv"}));
    EXPECT_TRUE(svc().messages.empty());
}

// With no Desktop folder the file has nowhere to go: one plain message, nothing written
// anywhere else, no copy, and no error report. Where the file would go is asked first, and no
// file may be made outside the test's home, so that a writer that sent it to the root fails
// here whoever runs the test, without writing there.
TEST_F(PointCloudFilesTest, NoDesktopFolderIsToldOnce) {
    // The environment is set up to report no Desktop, and the test first checks that the folder
    // really does not resolve.
    svc().noDesktop = true;
    ASSERT_EQ(FileTools::ResolvedFolder("Desktop"), std::nullopt);
    // Records each path the writer is about to create under the test's home. The test expects the
    // list to stay empty.
    const FileCreationWatch created(NewFile::seam::beforeCreating, home());
    int64_t memo = 2;
    EXPECT_FALSE(PointCloudXYZ::XYZ_FileCreate(kTwoPoints, memo));
    EXPECT_EQ(memo, 2);
    // The message names the file that was meant to be written and the write method.
    EXPECT_EQ(svc().messages, std::vector<std::string>{"Somehow unable to create the "
                                                       "250314_093015Sea_Wind.xyz file. Method: "
                                                       "StringToFile"});
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(created.paths, std::vector<std::string>{});
    EXPECT_TRUE(listFolder(home()).empty());
}

// The main file is written, its copy cannot be (a file stands where the day's folder would be):
// one plain message names the copy, and the main file still counts as written.
TEST_F(PointCloudFilesTest, CopyThatCannotBeWrittenIsToldOnce) {
    // The Desktop exists, but a plain file takes the copy folder's path, so only the copy fails.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(desktop())));
    QFile blocker(QString::fromStdString(CopyFolder()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    int64_t memo = 2;
    EXPECT_EQ(PointCloudXYZ::XYZ_FileCreate(kTwoPoints, memo),
              desktop() + "/250314_093015Sea_Wind.xyz");
    // The copy request is used up even though the copy could not be written.
    EXPECT_EQ(memo, 0);
    EXPECT_EQ(svc().messages, std::vector<std::string>{"Somehow unable to create the "
                                                       "250314_093015_xyzSea_Wind.tsv file. "
                                                       "Method: StringToFile"});
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PointCloudFilesTest, MissingNameIsReported) {
    // Without the design's name the PLY writer fails. It files one error report, logs the method
    // name and creates nothing on the Desktop.
    App::Kavra.KD.erase("Name");
    int64_t memo = 0;
    EXPECT_FALSE(PointCloudPLY::PLY_FileCreate(kTwoPoints, "c", memo));
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - winMain.PLY_FileCreate");
    EXPECT_TRUE(listFolder(desktop()).empty());
}

}  // namespace
