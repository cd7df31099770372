// The point-cloud buttons: the ring cloud, or with Option the kept scattered cloud, written as
// XYZ, PLY or colour PLY, with the tab-separated copy on Shift.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <sstream>

#include "MainWindowFixture.h"
#include "export/writers/PointCloudXYZ.h"

namespace {

struct Button {
    const char* name;
    QPushButton* (winMain::*control)() const;
    const char* extension;
    const char* ringMessage;
    const char* scatteredMessage;
};

const Button kButtons[] = {
    {"PLY", &winMain::pbPLY, ".ply", "Cloud point PLY file (Ring Version) on Desktop",
     "Cloud point PLY file (Scattered Version) on Desktop"},
    {"PLY Color", &winMain::pbPLY_Col, ".ply",
     "Colored cloud point PLY file (Ring Version) on Desktop",
     "Colored cloud point PLY file (Scattered Version) on Desktop"},
    {"XYZ", &winMain::pbXYZ, ".xyz", "Cloud point XYZ file (Ring Version) on Desktop",
     "Cloud point XYZ file (Scattered Version) on Desktop"},
};

const std::string kSeveralMinutes = "Be Patient: This may take several minutes to compute. 7";

// The header lines of a PLY file and the number of point lines after them.
struct PlyFile {
    std::vector<std::string> header;
    std::size_t points = 0;
};
PlyFile ReadPly(const std::string& text) {
    PlyFile ply;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        ply.header.push_back(line);
        if (line == "end_header") {
            break;
        }
    }
    while (std::getline(in, line)) {
        ++ply.points;
    }
    return ply;
}

class PointCloudButtonsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        w().slCAD_Detail()->setValue(0);  // set by code: the cache is not touched
        w().ap3D_PointCloudRandom.clear();
        w().shiftKeyDown = 0;
        App::showTimed = [this](const std::string& message, const std::string& title, bool,
                                int64_t seconds) {
            notices_.push_back(title + ": " + message + " " + std::to_string(seconds));
        };
    }
    void TearDown() override {
        App::showTimed = nullptr;
        w().ap3D_PointCloudRandom.clear();
        w().slCAD_Detail()->setValue(50);
        MainWindowTest::TearDown();
    }
    void Press(const Button& b, bool shift, bool option) {
        svc().shift = shift;
        svc().option = option;
        (w().*b.control)()->click();
        svc().shift = false;
        svc().option = false;
    }
    // The name of the one file the Desktop holds with that extension.
    std::string DesktopFileName(const std::string& extension) {
        std::string found;
        for (const std::string& name : listFolder(desktop())) {
            if (name.ends_with(extension)) {
                EXPECT_TRUE(found.empty()) << "two files " << found << " and " << name;
                found = name;
            }
        }
        EXPECT_FALSE(found.empty()) << "no " << extension << " file";
        return found;
    }
    // That file, read whole.
    std::string DesktopFile(const std::string& extension) {
        return readFile(desktop() + "/" + DesktopFileName(extension));
    }
    // The closing message of a press: the program's text, then the name of the file written.
    std::string Announced(const char* text, const std::string& extension) {
        return std::string(text) + "\n" + DesktopFileName(extension);
    }
    // A fresh Desktop and a new second on the clock, so that every press writes new files.
    void NextPress() {
        QDir(QString::fromStdString(desktop())).removeRecursively();
        svc().clock.second = (svc().clock.second + 1) % 60;
        svc().messages.clear();
        notices_.clear();
    }
    std::vector<std::string> notices_;  // the self-closing messages shown
};

TEST_F(PointCloudButtonsTest, RingCloudWithoutOption) {
    std::vector<PolylineG> rings;
    std::vector<Point3D> ring;
    ASSERT_TRUE(w().FillRingPointCloud(rings, ring, RingKind::PointClouds));
    for (const Button& b : kButtons) {
        NextPress();
        w().shiftKeyDown = 2;  // left from an earlier press
        Press(b, false, false);
        EXPECT_EQ(svc().messages, std::vector<std::string>{Announced(b.ringMessage, b.extension)})
            << b.name;
        EXPECT_EQ(w().shiftKeyDown, 0) << b.name;
        EXPECT_EQ(listFolder(desktop()).size(), 1u) << "no copy without Shift";
        EXPECT_TRUE(w().ap3D_PointCloudRandom.empty()) << b.name;
        EXPECT_TRUE(notices_.empty());
        const std::string text = DesktopFile(b.extension);
        if (std::string(b.extension) == ".ply") {
            const PlyFile ply = ReadPly(text);
            EXPECT_EQ(ply.header[2], "comment Created by Velmorix Ring") << b.name;
            EXPECT_EQ(ply.points, ring.size()) << b.name;
        } else {
            EXPECT_EQ(text, PointCloudXYZ::XyzText(ring));
        }
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PointCloudButtonsTest, ScatteredCloudIsComputedOnceAndKept) {
    // Shift and Option: the scattered cloud, after its warning, with the copy.
    Press(kButtons[0], true, true);
    EXPECT_EQ(notices_, std::vector<std::string>{kSeveralMinutes});
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{Announced(kButtons[0].scatteredMessage, ".ply")});
    EXPECT_EQ(w().shiftKeyDown, 0);
    const std::vector<Point3D> cloud = w().ap3D_PointCloudRandom;
    ASSERT_GT(cloud.size(), 1000u);
    const PlyFile ply = ReadPly(DesktopFile(".ply"));
    EXPECT_EQ(ply.header[2], "comment Created by Velmorix Scattered");
    EXPECT_EQ(ply.header[3], "element vertex " + std::to_string(cloud.size()));
    EXPECT_EQ(ply.points, cloud.size());
    EXPECT_EQ(listFolder(desktop() + "/250307VelmoraPointCloudCAD_tsv").size(), 1u);

    // Every later Option press writes the same points at once.
    for (const Button& b : {kButtons[1], kButtons[2], kButtons[0]}) {
        NextPress();
        Press(b, false, true);
        EXPECT_TRUE(notices_.empty()) << b.name;
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{Announced(b.scatteredMessage, b.extension)});
        EXPECT_EQ(w().ap3D_PointCloudRandom, cloud);
        if (std::string(b.extension) == ".xyz") {
            EXPECT_EQ(DesktopFile(".xyz"), PointCloudXYZ::XyzText(cloud));
        } else {
            EXPECT_EQ(ReadPly(DesktopFile(".ply")).points, cloud.size());
        }
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(PointCloudButtonsTest, MovingTheSliderAsksForANewCloud) {
    Press(kButtons[2], false, true);
    const std::size_t coarse = w().ap3D_PointCloudRandom.size();

    // The user moves the slider (with the keyboard), then presses with Option again.
    SliderNoChange& slider = *w().slCAD_Detail();
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_PageUp);  // 0 to 20: 45 mm instead of 60 mm apart
    EXPECT_TRUE(w().ap3D_PointCloudRandom.empty());
    NextPress();
    Press(kButtons[2], false, true);
    EXPECT_EQ(notices_, std::vector<std::string>{kSeveralMinutes});
    EXPECT_GT(w().ap3D_PointCloudRandom.size(), coarse);
}

TEST_F(PointCloudButtonsTest, RingRoadNeverTouchesTheCache) {
    w().ap3D_PointCloudRandom = {{1, 2, 3}, {-1, 2, 3}};
    Press(kButtons[2], false, false);
    EXPECT_EQ(w().ap3D_PointCloudRandom, (std::vector<Point3D>{{1, 2, 3}, {-1, 2, 3}}));
    // A cache with points counts as computed, whatever it holds.
    NextPress();
    Press(kButtons[2], false, true);
    EXPECT_TRUE(notices_.empty());
    EXPECT_EQ(DesktopFile(".xyz"), "X Y Z\n1 2 3\n-1 2 3\n");
}

// A design record without "Length": the clouds cannot be made; the one report says so and
// nothing is written, announced or kept.
TEST_F(PointCloudButtonsTest, CloudThatCannotBeMadeIsNotWrittenNorKept) {
    const nlohmann::ordered_json length = App::Kavra.KD["Length"];
    App::Kavra.KD.erase("Length");
    for (bool option : {true, false}) {
        svc().errorReports.clear();
        NextPress();
        Press(kButtons[0], true, option);
        EXPECT_EQ(svc().errorReports.size(), 1u) << option;
        EXPECT_TRUE(svc().messages.empty()) << option;
        EXPECT_TRUE(listFolder(desktop()).empty()) << option;
        EXPECT_TRUE(w().ap3D_PointCloudRandom.empty());
        EXPECT_EQ(notices_.size(), option ? 1u : 0u);
    }
    App::Kavra.KD["Length"] = length;
}

// Presses within one second (the clock stands still) keep every file: "PLY" then "PLY Color",
// "XYZ" twice, each with its copy; the message names the file that press wrote.
TEST_F(PointCloudButtonsTest, PressesOfOneSecondKeepEveryFile) {
    struct Row {
        const Button& button;
        std::string file;
        std::string copy;
    };
    const std::vector<Row> rows = {
        {kButtons[0], "250307_090504TessikX.ply", "250307_090504_plyTessikX.tsv"},
        {kButtons[1], "250307_090504TessikX_2.ply", "250307_090504_plyTessikX_2.tsv"},
        {kButtons[2], "250307_090504TessikX.xyz", "250307_090504_xyzTessikX.tsv"},
        {kButtons[2], "250307_090504TessikX_2.xyz", "250307_090504_xyzTessikX_2.tsv"},
    };
    std::vector<std::string> copies;
    for (const Row& row : rows) {
        svc().messages.clear();
        Press(row.button, true, false);
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{std::string(row.button.ringMessage) + "\n" + row.file});
        copies.push_back(row.copy);
    }
    EXPECT_EQ(listFolder(desktop() + "/250307VelmoraPointCloudCAD_tsv"), copies);
    EXPECT_NE(readFile(desktop() + "/250307_090504TessikX.ply").find("property float z\nend_"),
              std::string::npos);  // the plain cloud, not replaced by the coloured one
    EXPECT_NE(readFile(desktop() + "/250307_090504TessikX_2.ply").find("property uchar blue"),
              std::string::npos);
    EXPECT_TRUE(svc().errorReports.empty());
}

// A file stands where the Desktop folder would be: each button gives one plain message naming
// the file, no error report and no announcement.
TEST_F(PointCloudButtonsTest, FileThatCannotBeWrittenIsToldOnce) {
    ASSERT_TRUE(QDir(QString::fromStdString(desktop())).removeRecursively());
    QFile blocking(QString::fromStdString(desktop()));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    for (const Button& b : kButtons) {
        svc().messages.clear();
        Press(b, true, false);
        EXPECT_EQ(
            svc().messages,
            std::vector<std::string>{"Somehow unable to create the 250307_090504TessikX" +
                                     std::string(b.extension) + " file. Method: StringToFile"})
            << b.name;
    }
    EXPECT_TRUE(svc().errorReports.empty());
    EXPECT_EQ(listFolder(home()), std::vector<std::string>{"Desktop"});
}

TEST_F(PointCloudButtonsTest, WindowMethodsOfTheCloudsOnNoRoad) {
    std::vector<PolylineG> rings;
    std::vector<Point3D> points;
    std::vector<double> heights;
    ASSERT_TRUE(w().FillPointCloudColor(rings, points, heights));
    EXPECT_EQ(heights.size(), rings.size());
    EXPECT_EQ(rings.front().nodeCount(), 2 * 52 - 2);  // slider 0: halves of 50 segments
    EXPECT_EQ(w().DeckSideHullWhich({10, 2000, -5}), 6);
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
