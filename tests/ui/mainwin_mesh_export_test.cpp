// The mesh buttons of the 3-D export group: files of the sample design on the Desktop, the Shift
// copies, the Option road of "DXF Mesh", and failures that are shown instead of announced.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <functional>

#include "MainWindowFixture.h"
#include "export/mesh/MeshCAD.h"
#include "export/stations/DXF.h"
#include "support/FileCreationWatch.h"
#include "util/NewFile.h"

namespace {

class MeshExportTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        w().slCAD_Detail()->setValue(50);  // set by code: no handler runs
        w().shiftKeyDown = 0;
        svc().shift = false;
        svc().option = false;
    }
    void TearDown() override {
        App::Kavra.KD["Name"] = "TessikX";
        MainWindowTest::TearDown();
    }

    // The Desktop path of a file of this second (2025-03-07 09:05:04) named after the design.
    std::string OnDesktop(const std::string& suffix) const {
        return desktop() + "/250307_090504TessikX" + suffix;
    }
    std::string CopyFolder() const { return desktop() + "/250307VelmoraMeshCAD_tsv"; }

    // The four mesh roads: each button's press, the suffix of its file and its message.
    struct Press {
        std::function<void()> press;
        std::string suffix;
        std::string message;
    };
    std::vector<Press> Presses() {
        return {
            {[] { w().pbSTL()->click(); }, ".stl", "Mesh STL file on Desktop"},
            {[] { w().pbPLY_Tri()->click(); }, ".ply", "Mesh PLY file on Desktop"},
            {[] { w().pbDXF()->click(); }, ".dxf", "Mesh DXF file on Desktop"},
            {[this] {
                 svc().option = true;
                 w().pbDXF()->click();
                 svc().option = false;
             },
             "_Orig.dxf", "Original (Optional) Version DXF"},
        };
    }
};

TEST_F(MeshExportTest, EachButtonWritesItsFileAndSaysSo) {
    struct Row {
        QPushButton* button;
        std::string suffix;
        std::string firstLine;
        std::string message;
    };
    const std::vector<Row> rows = {
        {w().pbSTL(), ".stl", "solid STL_Mesh", "Mesh STL file on Desktop"},
        {w().pbPLY_Tri(), ".ply", "ply", "Mesh PLY file on Desktop"},
        {w().pbDXF(), ".dxf", "0", "Mesh DXF file on Desktop"},
    };
    for (const Row& row : rows) {
        svc().option = row.suffix != ".dxf";  // Option changes nothing on "STL Mesh" and "PLY Mesh"
        svc().messages.clear();
        row.button->click();
        // The program's text, then the name of the file written.
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{row.message + "\n250307_090504TessikX" + row.suffix})
            << row.suffix;
        const std::string text = readFile(OnDesktop(row.suffix));
        EXPECT_EQ(text.substr(0, text.find('\n')), row.firstLine) << row.suffix;
        EXPECT_EQ(w().shiftKeyDown, 1) << row.suffix;  // 1, not 0, without Shift
    }
    // The three files of one second differ only in their extension; no copies without Shift.
    EXPECT_EQ(listFolder(desktop()),
              (std::vector<std::string>{"250307_090504TessikX.dxf", "250307_090504TessikX.ply",
                                        "250307_090504TessikX.stl"}));
    EXPECT_NE(readFile(OnDesktop(".dxf")).find("0\n3DFACE\n8\nKAYAK\n"), std::string::npos);
    EXPECT_EQ(readFile(OnDesktop(".dxf")).find("\n8\n0\n"), std::string::npos);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(MeshExportTest, ShiftAddsCopiesInTheDaysFolder) {
    svc().shift = true;
    for (QPushButton* button : {w().pbSTL(), w().pbPLY_Tri(), w().pbDXF()}) {
        button->click();
        EXPECT_EQ(w().shiftKeyDown, 0);  // used up by the writer
    }
    EXPECT_EQ(listFolder(CopyFolder()), (std::vector<std::string>{"250307_090504dxf_TessikX.tsv",
                                                                  "250307_090504ply_TessikX.tsv",
                                                                  "250307_090504stl_TessikX.tsv"}));
    const std::string copy = readFile(CopyFolder() + "/250307_090504stl_TessikX.tsv");
    EXPECT_EQ(copy.substr(0, copy.find('\n')), "solid\tSTL_Mesh");
    EXPECT_EQ(copy.substr(copy.rfind('\n') + 1), "endsolid\tSTL_Mesh");
}

TEST_F(MeshExportTest, OptionTakesTheAlternativeDxfRoad) {
    const int64_t cachedNodes = w().apyRight()[100].nodeCount();
    svc().shift = true;
    svc().option = true;
    w().pbDXF()->click();
    EXPECT_EQ(svc().messages, std::vector<std::string>{"Original (Optional) Version DXF\n"
                                                       "250307_090504TessikX_Orig.dxf"});
    // The road writes no copy and leaves the Shift memo for the next button.
    EXPECT_EQ(w().shiftKeyDown, 2);
    EXPECT_EQ(listFolder(desktop()), std::vector<std::string>{"250307_090504TessikX_Orig.dxf"});

    // The station object follows the slider; one ring of 45 points per station is kept.
    const DXF& stations = *w().theDXF;
    EXPECT_EQ(stations.bulkGap, 55);
    EXPECT_EQ(stations.bulkSectionSegment, 14);
    ASSERT_EQ(w().aP3D_Right.size(), stations.bulkLoc.size());
    for (const Point3D_Aray& ring : w().aP3D_Right) {
        EXPECT_EQ(ring.aryPt3D.size(), 45u);
    }
    // The window's per-millimetre sections are not the road's.
    EXPECT_EQ(w().apyRight()[100].nodeCount(), cachedNodes);
    EXPECT_EQ(w().apyRight().size(), opening().cacheSize);

    w().slCAD_Detail()->setValue(0);
    svc().messages.clear();
    w().pbDXF()->click();
    EXPECT_EQ(w().theDXF->bulkGap, 100);
    ASSERT_FALSE(w().aP3D_Right.empty());
    EXPECT_EQ(w().aP3D_Right.front().aryPt3D.size(), 12u);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(MeshExportTest, NameCannotLeaveTheDesktop) {
    for (const char* name : {"../../escaped", "a/b", ".."}) {
        App::Kavra.KD["Name"] = name;
        w().pbSTL()->click();
    }
    EXPECT_EQ(listFolder(home()), std::vector<std::string>{"Desktop"});
    EXPECT_EQ(listFolder(desktop()),
              (std::vector<std::string>{"250307_090504...stl", "250307_090504.._.._escaped.stl",
                                        "250307_090504a_b.stl"}));
}

// A file stands where the Desktop folder would be: every mesh button gives one plain message
// naming the file it could not write (the STL writer's text), no error report, no file and no
// announcement; with Shift no copy is attempted either.
TEST_F(MeshExportTest, FileThatCannotBeWrittenIsToldOnceNotAnnounced) {
    ASSERT_TRUE(QDir(QString::fromStdString(desktop())).removeRecursively());
    QFile blocking(QString::fromStdString(desktop()));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    svc().shift = true;
    for (const Press& press : Presses()) {
        svc().messages.clear();
        svc().errorReports.clear();
        press.press();
        EXPECT_EQ(svc().messages,
                  std::vector<std::string>{"Could not create file: " + OnDesktop(press.suffix)})
            << press.suffix;
        EXPECT_TRUE(svc().errorReports.empty()) << press.suffix;
    }
    EXPECT_EQ(listFolder(home()), std::vector<std::string>{"Desktop"});
    EXPECT_EQ(readFile(desktop()), "");
}

// With no Desktop folder a mesh file has nowhere to go: every mesh button gives one plain message
// naming the file (by its name alone, as a copy is named), no error report, no announcement and
// no file anywhere, neither in the root nor in the working folder; with Shift no copy is
// attempted either. Where each file would go is asked first, and no file may be made outside the
// test's home, so that a road that sent it to the root fails here whoever runs the test, without
// writing there.
TEST_F(MeshExportTest, NoDesktopFolderIsToldOnce) {
    svc().noDesktop = true;
    svc().shift = true;
    for (const Press& press : Presses()) {
        ASSERT_EQ(MeshCAD::MeshFilePath(press.suffix), std::nullopt) << press.suffix;
    }
    const FileCreationWatch created(NewFile::seam::beforeCreating, home());
    for (const Press& press : Presses()) {
        svc().messages.clear();
        svc().errorReports.clear();
        press.press();
        const std::string name = "250307_090504TessikX" + press.suffix;
        EXPECT_EQ(svc().messages, std::vector<std::string>{"Could not create file: " + name})
            << name;
        EXPECT_TRUE(svc().errorReports.empty()) << name;
    }
    EXPECT_EQ(created.paths, std::vector<std::string>{});
    EXPECT_TRUE(listFolder(home()).empty());
}

// Two presses in one second (the clock stands still) keep both files; the second message names
// the second file. A mesh and a point cloud of one extension share a name the same way.
TEST_F(MeshExportTest, TwoExportsOfOneSecondKeepBothFiles) {
    for (const Press& press : Presses()) {
        for (const char* number : {"", "_2"}) {
            svc().messages.clear();
            press.press();
            const std::string written =
                OnDesktop(press.suffix).insert(OnDesktop(press.suffix).size() - 4, number);
            EXPECT_EQ(svc().messages,
                      std::vector<std::string>{press.message + "\n" +
                                               written.substr(desktop().size() + 1)})
                << press.suffix << number;
            EXPECT_NE(readFile(written), "<missing>") << written;
        }
    }
    svc().messages.clear();
    w().pbPLY()->click();  // the ring point cloud, after the PLY mesh of the same second
    EXPECT_EQ(svc().messages, std::vector<std::string>{"Cloud point PLY file (Ring Version) on "
                                                       "Desktop\n250307_090504TessikX_3.ply"});
    EXPECT_NE(readFile(OnDesktop(".ply")).find("element face"), std::string::npos);  // the mesh
    EXPECT_EQ(listFolder(desktop()).size(), 9u);
    EXPECT_TRUE(svc().errorReports.empty());
}

// With Shift, two presses of one second leave two copies as well.
TEST_F(MeshExportTest, TwoCopiesOfOneSecondAreKept) {
    svc().shift = true;
    for (int twice = 0; twice < 2; ++twice) {
        for (QPushButton* button : {w().pbSTL(), w().pbPLY_Tri(), w().pbDXF()}) {
            button->click();
        }
    }
    EXPECT_EQ(listFolder(CopyFolder()),
              (std::vector<std::string>{
                  "250307_090504dxf_TessikX.tsv", "250307_090504dxf_TessikX_2.tsv",
                  "250307_090504ply_TessikX.tsv", "250307_090504ply_TessikX_2.tsv",
                  "250307_090504stl_TessikX.tsv", "250307_090504stl_TessikX_2.tsv"}));
}

// The file is written, its copy cannot be (a file stands where the day's folder would be): one
// plain message names the copy, then the file is announced; no error report.
TEST_F(MeshExportTest, CopyThatCannotBeWrittenIsToldOnce) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(desktop())));
    QFile blocking(QString::fromStdString(CopyFolder()));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    svc().shift = true;
    struct Row {
        QPushButton* button;
        std::string suffix;
        std::string failure;
        std::string message;
    };
    const std::vector<Row> rows = {
        {w().pbSTL(), ".stl",
         "Somehow unable to create the 250307_090504stl_TessikX.tsv file. Method: StringToFile",
         "Mesh STL file on Desktop"},
        {w().pbPLY_Tri(), ".ply",
         "Somehow unable to create the 250307_090504ply_TessikX.tsv file. Method: StringToFile",
         "Mesh PLY file on Desktop"},
        {w().pbDXF(), ".dxf",
         "Could not create file: " + CopyFolder() + "/250307_090504dxf_TessikX.tsv",
         "Mesh DXF file on Desktop"},
    };
    for (const Row& row : rows) {
        svc().messages.clear();
        row.button->click();
        EXPECT_EQ(svc().messages,
                  (std::vector<std::string>{row.failure,
                                            row.message + "\n250307_090504TessikX" + row.suffix}));
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(MeshExportTest, DesignThatCannotBeMeshedIsReportedOnce) {
    const nlohmann::ordered_json height = App::Kavra.KD["SeamHtBow"];
    App::Kavra.KD.erase("SeamHtBow");
    for (QPushButton* button : {w().pbSTL(), w().pbPLY_Tri(), w().pbDXF()}) {
        svc().errorReports.clear();
        svc().messages.clear();
        button->click();
        EXPECT_EQ(svc().errorReports.size(), 1u);
        EXPECT_TRUE(svc().messages.empty()) << svc().messages.front();
    }
    App::Kavra.KD["SeamHtBow"] = height;
    EXPECT_TRUE(listFolder(desktop()).empty());
}

TEST_F(MeshExportTest, MethodsThatNoControlCalls) {
    // The station faces want one section per station; the window's cache has one per millimetre.
    svc().option = true;
    w().pbDXF()->click();
    svc().messages.clear();
    EXPECT_EQ(w().KayakDXF_3DFace(), "");
    EXPECT_EQ(svc().messages,
              std::vector<std::string>{"KayakDXF_3DFace expects position array and polylineG "
                                       "array to have the same number of elements"});

    svc().messages.clear();
    w().CreateSampleDXF();
    EXPECT_EQ(svc().messages, std::vector<std::string>{"Done with Sample"});
    EXPECT_EQ(listFolder(desktop() + "/250307_0905VelmoraDXF_Folder"),
              std::vector<std::string>{"250307_0905TessikX.dxf"});

    EXPECT_FALSE(w().TrianglesFromPoint3d());
    EXPECT_FALSE(w().TrianglesFromPoint3d());

    PolylineG section;
    section.nodes() = {{120.5, -80.25}};
    EXPECT_EQ(w().CreateDXF_apt3D(1250, section).aryPt3D,
              std::vector<Point3D>{(Point3D{120.5, 1250, -80.25})});
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
