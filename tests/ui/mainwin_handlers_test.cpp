// The window's other handlers: help buttons and help labels, the features still to come, the
// detail slider, the hidden test button and the reports of failing handlers.

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"

namespace {

class HandlersTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        svc().onModal = [this](QWidget& window) {
            shownTitles.push_back(window.windowTitle().toStdString());
        };
    }
    std::vector<std::string> shownTitles;
};

TEST_F(HandlersTest, HelpButtonsOpenTheirTopics) {
    struct Row {
        QPushButton* button;
        std::string topic;
    };
    const std::vector<Row> rows = {{w().pbHelpOverview(), "1 "},
                                   {w().pbHelpGridText(), "8 "},
                                   {w().pbHelpDXF(), "9 "},
                                   {w().pbHelpPrintXS(), "10 "}};
    for (const Row& r : rows) {
        shownTitles.clear();
        r.button->click();
        ASSERT_EQ(shownTitles.size(), 1u) << r.topic;
        // In development mode a help window's title begins with its topic number.
        EXPECT_TRUE(shownTitles[0].starts_with(r.topic)) << shownTitles[0];
    }
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(HandlersTest, HelpLabelsOpenTheirTopics) {
    struct Row {
        QWidget* label;
        std::string topic;
    };
    for (const Row& r : std::vector<Row>{{w().labSpecify(), "2 "},
                                         {w().labPosition(), "3 "},
                                         {w().labStart(), "4 "},
                                         {w().labSkin(), "7 "},
                                         {w().labPositionsSelected(), "11 "},
                                         {w().labInfoPrintParameter(), "12 "}}) {
        shownTitles.clear();
        QTest::mouseClick(r.label, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_EQ(shownTitles.size(), 1u) << r.topic;
        EXPECT_TRUE(shownTitles[0].starts_with(r.topic)) << shownTitles[0];
    }
}

TEST_F(HandlersTest, DetailSliderReportsTheUsersChangesOnly) {
    SliderNoChange& detail = *w().slCAD_Detail();
    w().ap3D_PointCloudRandom.assign(3, Point3D{1, 2, 3});
    detail.setValue(60);  // by code: no handler
    EXPECT_EQ(w().ap3D_PointCloudRandom.size(), 3u);

    // A change made with the keyboard is the user's, wherever the pointer is.
    detail.respondToChange = false;
    detail.setFocus();
    QTest::keyClick(&detail, Qt::Key_Right);
    EXPECT_EQ(detail.value(), 61);
    EXPECT_TRUE(w().ap3D_PointCloudRandom.empty());

    w().ap3D_PointCloudRandom.assign(2, Point3D{});
    QTest::keyClick(&detail, Qt::Key_PageUp);
    EXPECT_EQ(detail.value(), 81);
    EXPECT_TRUE(w().ap3D_PointCloudRandom.empty());
    detail.setValue(50);
}

TEST_F(HandlersTest, HiddenTestButtonShowsFourResultsInOrder) {
    EXPECT_TRUE(w().pbTest()->isHidden());
    w().pbTest()->click();  // a hidden button still runs its handler when clicked by code
    ASSERT_EQ(svc().messages.size(), 4u);
    EXPECT_TRUE(svc().messages[0].starts_with("Direct "));
    EXPECT_TRUE(svc().messages[1].starts_with("Core "));
    EXPECT_TRUE(svc().messages[2].starts_with("Direct "));
    EXPECT_TRUE(svc().messages[3].starts_with("Core "));
    for (const std::string& m : svc().messages) {
        // label, X, two spaces, Y, area
        EXPECT_NE(m.find("  "), std::string::npos) << m;
    }
}

// A design record without "Length": the handlers that read it report the failure and change
// nothing.
class MissingLengthTest : public HandlersTest {
  protected:
    void SetUp() override {
        HandlersTest::SetUp();
        length_ = App::Kavra.KD["Length"];
        App::Kavra.KD.erase("Length");
    }
    void TearDown() override {
        App::Kavra.KD["Length"] = length_;
        HandlersTest::TearDown();
    }
    nlohmann::ordered_json length_;
};

TEST_F(MissingLengthTest, UpArrowReportsAndKeepsTheStation) {
    w().iPositionX = 300;
    w().udPosition()->upArrow()->click();
    EXPECT_EQ(w().iPositionX, 300);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find("winMain.udPosition.UpPressed\n\nWINDOW: winMain\n"
                                         "CONTROL: udPosition\nEVENT: UpPressed"),
              std::string::npos)
        << svc().errorReports[0];
    EXPECT_EQ(svc().logLines.back(), "Exception - winMain.udPosition.UpPressed");
}

TEST_F(MissingLengthTest, DownArrowDoesNotNeedTheDesign) {
    // To a station whose section is built, without skin: nothing else reads the design.
    w().udSkin()->udValue = 0;
    w().iPositionX = 110;
    w().udPosition()->downArrow()->click();
    EXPECT_EQ(w().iPositionX, 100);
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(MissingLengthTest, ResizedReportsAsTheWindowsOwnEvent) {
    w().Event_Resized();
    ASSERT_FALSE(svc().errorReports.empty());
    EXPECT_NE(svc().errorReports[0].find("winMain.SetUp_cnvPosition\n\nWINDOW: winMain\n"
                                         "METHOD: SetUp_cnvPosition"),
              std::string::npos)
        << svc().errorReports[0];
}

// --- A hull shorter than the opening station ---------------------------------------------------

// The design check refuses such a design, but the window must still open inside the hull when
// handed one: the record of the sample design cut to 80 mm.
class ShortHullOpeningTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        App::Kavra = KayakInfo();
        App::Kavra.Fill_KD("", "", "");
        App::Kavra.KD["Length"] = 80;
        App::Kavra.KD["Enter"] = 10;
        App::Kavra.KD["Leave"] = 70;
        CD::InitializeMemoryDictionary();
        Pyl::Initialize();
        Hy::FillAll();
        Pyl::UpdateAncillaryDataAllPolylines();
        UWXS::isInitialized = false;
        UWXS::isUptoDate_acUWA = false;
        HUWV::InitializePointProperties();
    }
    void TearDown() override {
        resetProgramState();
        ServicesTest::TearDown();
    }
};

TEST_F(ShortHullOpeningTest, OpensAtTheLastStationInsideTheHull) {
    winMain& window = *winMain::Instance();
    EXPECT_EQ(window.iPositionX, 79);
    EXPECT_EQ(window.iStart, 79);
    EXPECT_EQ(window.iEnd, 79);
    EXPECT_EQ(window.aiLocationXS, std::vector<int64_t>{79});
    EXPECT_EQ(window.apyRight().size(), 81u);
    for (const std::string& report : svc().errorReports) {
        EXPECT_EQ(report.find("winMain.Opening"), std::string::npos) << report;
    }
}

}  // namespace
