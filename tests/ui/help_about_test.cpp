#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimeZone>
#include <string>

#include "app/App.h"
#include "platform/core/Color.h"
#include "support/TestEnvironment.h"
#include "ui/controls/StaticURL.h"
#include "ui/help/AboutTexts.h"
#include "ui/help/AboutVersionData.h"
#include "ui/help/PaintCanvas.h"
#include "ui/help/ProgramPictures.h"
#include "ui/help/winAboutBox.h"

namespace {

// Closed windows are deleted through deferred-delete events; dispatching them here destroys them,
// so QPointer values turn null and no window outlives its test.
void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class AboutBoxTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // A copy of the shared version data, written back in TearDown.
        saved_ = aboutVersionData();
    }
    void TearDown() override {
        aboutVersionData() = saved_;
        // Replaces any counting loader a test installed with an empty one.
        ProgramPictures::SetResourceLoader({});
        deleteClosedWindows();
        ServicesTest::TearDown();
    }

  private:
    AboutVersionData saved_;
};

TEST(AboutTexts, VersionLine) {
    struct Case {
        int64_t major, minor;
        std::string version;
        std::string line;
    };
    // Major and minor are joined by a dot, the version string follows after a space only when it
    // is not empty, and the suffix is always added.
    const Case cases[] = {
        {1, 0, "260103", "Version 1.0 260103 BS:Version"},
        {1, 0, "", "Version 1.0 BS:Version"},
        {12, 345, "x", "Version 12.345 x BS:Version"},
        {10000, 2, "", "Version 10000.2 BS:Version"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AboutTexts::VersionLine(c.major, c.minor, c.version), c.line);
    }
}

TEST(AboutTexts, DescriptionCopyrightAndCredits) {
    EXPECT_EQ(AboutTexts::DescriptionText(""), "Export Information about Velmorix designs");
    EXPECT_EQ(AboutTexts::DescriptionText("  Mine  "), "  Mine  ");
    EXPECT_EQ(AboutTexts::CopyrightLine(""), " BS:Copyright");
    EXPECT_EQ(AboutTexts::CopyrightLine("Owner"), "Owner BS:Copyright");

    const std::string credits = AboutTexts::CreditsText();
    // Credits use only line feeds, exactly four of them, start with a blank line and end with a
    // fixed sentence.
    EXPECT_EQ(credits.find('\r'), std::string::npos);
    EXPECT_EQ(std::count(credits.begin(), credits.end(), '\n'), 4);
    EXPECT_EQ(credits.rfind("\n\n", 0), 0u);
    EXPECT_TRUE(
        credits.ends_with("\n\nThis application is intended to work in conjunction with Velmorix"));
    EXPECT_NE(credits.find('@'), std::string::npos);
}

TEST(AboutTexts, ReleaseDateIsTheBuildDayInTheUsersZoneInMediumStyle) {
    // The build moment is 23:56:15 UTC, so offsets of 0 and minus five hours keep the UTC day
    // while plus one and plus nine hours move to the next day.
    const QDateTime built = QDateTime::fromSecsSinceEpoch(1'781'308'575, QTimeZone::utc());
    EXPECT_EQ(built.toUTC().time(), QTime(23, 56, 15));
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    struct Case {
        int offsetSeconds;
        const char* line;
    };
    const Case cases[] = {
        {0, "Release Date: Jun 12, 2026"},
        {-5 * 3600, "Release Date: Jun 12, 2026"},
        {3600, "Release Date: Jun 13, 2026"},
        {9 * 3600, "Release Date: Jun 13, 2026"},
    };
    for (const Case& c : cases) {
        // QTimeZone with an int is a fixed offset from UTC in seconds.
        QDate day = built.toTimeZone(QTimeZone(c.offsetSeconds)).date();
        EXPECT_EQ(AboutTexts::ReleaseDateLine(day, american), c.line) << c.offsetSeconds;
    }
    // No time of day, no weekday, and the month's short name.
    const QLocale german(QLocale::German, QLocale::Germany);
    // The German medium date must contain the day and year and no weekday name.
    const std::string germanDate = AboutTexts::MediumDate(QDate(2026, 6, 13), german);
    EXPECT_NE(germanDate.find("13"), std::string::npos);
    EXPECT_NE(germanDate.find("2026"), std::string::npos);
    EXPECT_EQ(germanDate.find("Samstag"), std::string::npos);
}

TEST_F(AboutBoxTest, BuildMomentIsFixed) {
    EXPECT_EQ(aboutVersionData().BuildDateTime().toUTC(),
              QDateTime(QDate(2026, 6, 12), QTime(23, 56, 15), QTimeZone::utc()));
    EXPECT_EQ(aboutVersionData().Version, "260103");
    EXPECT_EQ(aboutVersionData().MajorVersion, 1);
    EXPECT_EQ(aboutVersionData().MinorVersion, 0);
    EXPECT_EQ(aboutVersionData().Description, "");
}

TEST_F(AboutBoxTest, WindowAndItsFinalTexts) {
    // QPointer turns null if the window is deleted, so later checks cannot use a dangling pointer.
    QPointer<winAboutBox> box = winAboutBox::Instance();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), QSize(320, 400));
    EXPECT_EQ(box->minimumSize(), QSize(320, 400));
    EXPECT_EQ(box->maximumSize(), QSize(320, 400));
    EXPECT_TRUE(box->windowTitle().isEmpty());
    EXPECT_TRUE(box->isModal());

    EXPECT_EQ(box->labName()->text(), "PrintVelmorix");
    EXPECT_TRUE(box->labName()->font().bold());
    EXPECT_EQ(box->labVersion()->text(), "Version 1.0 260103 BS:Version");
    EXPECT_EQ(box->labDescription()->text(), "Export Information about Velmorix designs");
    EXPECT_EQ(box->taCredits()->toPlainText().toStdString(), AboutTexts::CreditsText());
    EXPECT_TRUE(box->taCredits()->isReadOnly());
    EXPECT_FALSE(box->taCredits()->isHidden());
    EXPECT_EQ(box->labCopyright()->text().toStdString(),
              std::string(App::Version::legalNotice) + " BS:Copyright");
    const QDate builtHere = aboutVersionData().BuildDateTime().date();
    EXPECT_EQ(box->labReleaseDate()->text().toStdString(),
              "Release Date: " + AboutTexts::MediumDate(builtHere, QLocale()));
    // The release line carries no time of day.
    EXPECT_FALSE(box->labReleaseDate()->text().contains(":56"));
    // No home page: the link is hidden and empty, and nothing moved.
    EXPECT_TRUE(box->suHomePage()->isHidden());
    EXPECT_TRUE(box->suHomePage()->text().isEmpty());
    EXPECT_EQ(box->suHomePage()->URL, "");
    EXPECT_EQ(box->suHomePage()->TextColor(), Color::fromHex(0x0000FF));
    EXPECT_TRUE(box->suHomePage()->font().underline());
    EXPECT_EQ(box->height(), 400);

    EXPECT_EQ(box->pbDone()->text(), "Done");
    EXPECT_TRUE(box->pbDone()->isDefault());
    EXPECT_EQ(box->Icon64()->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(svc().errorReports.empty());
    box->close();
}

TEST_F(AboutBoxTest, LayoutPositionsInCreationOrder) {
    QPointer<winAboutBox> box = winAboutBox::Instance();
    // Listed in creation order, not top to bottom: labReleaseDate comes after suHomePage though it
    // sits above labCopyright, and pbDone is last though it sits at the top.
    const std::vector<std::pair<const char*, QRect>> expected = {
        {"Icon64", {128, 8, 64, 64}},       {"labName", {20, 84, 280, 19}},
        {"labVersion", {20, 115, 280, 30}}, {"labDescription", {24, 150, 280, 39}},
        {"taCredits", {20, 200, 280, 96}},  {"labCopyright", {20, 340, 280, 14}},
        {"suHomePage", {24, 363, 267, 17}}, {"labReleaseDate", {20, 310, 280, 20}},
        {"pbDone", {270, 8, 40, 17}},
    };
    ASSERT_EQ(box->ControlCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(box->ControlAt(i)->objectName().toStdString(), expected[i].first);
        EXPECT_EQ(box->ControlAt(i)->geometry(), expected[i].second) << expected[i].first;
    }
    box->close();
}

TEST_F(AboutBoxTest, OtherVersionData) {
    aboutVersionData().Version = "";
    aboutVersionData().Description = "  A description of my own ";
    aboutVersionData().Copyright = "";
    // Built directly rather than through Instance, so the window reads the edited version data.
    QPointer<winAboutBox> box = new winAboutBox();
    EXPECT_EQ(box->labVersion()->text(), "Version 1.0 BS:Version");
    EXPECT_EQ(box->labDescription()->text(), "  A description of my own ");
    EXPECT_EQ(box->labCopyright()->text(), " BS:Copyright");
    box->close();
}

TEST_F(AboutBoxTest, OneWindowWhileOpenAndANewOneAfterClosing) {
    int loads = 0;
    // Wraps the built-in loader to count how often the picture is loaded.
    ProgramPictures::SetResourceLoader([&](std::string_view name) {
        ++loads;
        return ProgramPictures::LoadBuiltInResource(name);
    });
    QPointer<winAboutBox> first = winAboutBox::Instance();
    // While the first window is open, Instance returns that same window.
    EXPECT_EQ(winAboutBox::Instance(), first.data());

    bool visibleAfterDone = true;
    // ShowAboutBox hands the window to this hook; clicking Done inside it and reading visibility
    // checks that Done hides the window.
    svc().onModal = [&](QWidget& window) {
        EXPECT_EQ(&window, first.data());
        dynamic_cast<winAboutBox&>(window).pbDone()->click();
        visibleAfterDone = window.isVisible();
    };
    ShowAboutBox();
    EXPECT_FALSE(visibleAfterDone);
    // Dispatching the deferred deletes destroys the closed window, so first becomes null and the
    // next Instance call must build a new one.
    deleteClosedWindows();
    EXPECT_TRUE(first.isNull());

    svc().onModal = nullptr;
    QPointer<winAboutBox> second = winAboutBox::Instance();
    EXPECT_FALSE(second.isNull());
    EXPECT_EQ(second->labName()->text(), "PrintVelmorix");
    // The picture was opened once for both windows.
    EXPECT_EQ(loads, 1);
    second->close();
}

TEST_F(AboutBoxTest, MissingPictureLeavesABlankAreaAndIsTriedAgain) {
    int loads = 0;
    // The loader always returns a null image, so each window tries again: two windows give two
    // loads and no error.
    ProgramPictures::SetResourceLoader([&](std::string_view) {
        ++loads;
        return QImage();
    });
    QPointer<winAboutBox> first = new winAboutBox();
    // grab paints the icon area, which must cope with the missing picture.
    first->Icon64()->grab();
    first->close();
    QPointer<winAboutBox> second = new winAboutBox();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(svc().errorReports.empty());
    second->close();
}

TEST_F(AboutBoxTest, HideControlClosesTheGap) {
    struct Case {
        const char* control;
        int distance;
    };
    // Distance is the next control's top minus the hidden control's top in creation order: labName
    // at 84 and labVersion at 115 give 31, and suHomePage at 363 followed by labReleaseDate at 310
    // give -53, which moves later controls down and grows the window.
    const Case cases[] = {
        {"Icon64", 76},     {"labName", 31},      {"labVersion", 35},  {"labDescription", 50},
        {"taCredits", 140}, {"labCopyright", 23}, {"suHomePage", -53}, {"labReleaseDate", -302},
    };
    for (const Case& c : cases) {
        QPointer<winAboutBox> box = new winAboutBox();
        // The link starts hidden; show it so that it can be hidden again.
        box->suHomePage()->setVisible(true);
        std::vector<int> tops;
        int index = -1;
        for (int i = 0; i < box->ControlCount(); ++i) {
            tops.push_back(box->ControlAt(i)->y());
            if (box->ControlAt(i)->objectName() == c.control) {
                index = i;
            }
        }
        ASSERT_GE(index, 0);
        box->HideControl(box->ControlAt(index));
        EXPECT_TRUE(box->ControlAt(index)->isHidden()) << c.control;
        for (int i = 0; i < box->ControlCount(); ++i) {
            // The hidden control and every later one move up by the distance; earlier ones stay
            // where they were.
            const int moved = i >= index ? c.distance : 0;
            EXPECT_EQ(box->ControlAt(i)->y(), tops[i] - moved) << c.control << " " << i;
        }
        EXPECT_EQ(box->height(), 400 - c.distance) << c.control;
        box->close();
    }
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(AboutBoxTest, HideControlLeavesHiddenLastAndForeignControlsAlone) {
    QPointer<winAboutBox> box = new winAboutBox();
    // Already hidden: nothing changes.
    box->HideControl(box->suHomePage());
    // Hiding the already hidden link moves nothing, resizes nothing and reports nothing.
    EXPECT_EQ(box->pbDone()->y(), 8);
    EXPECT_EQ(box->height(), 400);
    EXPECT_TRUE(svc().errorReports.empty());

    // The last control has no follower, and a foreign control is not in the list.
    QWidget elsewhere;
    QLabel foreign(&elsewhere);
    // The last control, a control from another window and null each give one error report, and
    // none of them is hidden or moved.
    box->HideControl(box->pbDone());
    box->HideControl(&foreign);
    box->HideControl(nullptr);
    EXPECT_FALSE(box->pbDone()->isHidden());
    EXPECT_FALSE(foreign.isHidden());
    EXPECT_EQ(box->pbDone()->y(), 8);
    EXPECT_EQ(box->height(), 400);
    ASSERT_EQ(svc().errorReports.size(), 3u);
    EXPECT_NE(svc().errorReports[0].find("winAboutBox.HideControl\n\nWINDOW: winAboutBox\nMETHOD: "
                                         "HideControl"),
              std::string::npos);
    box->close();
}

TEST_F(AboutBoxTest, MenuHookShowsTheAboutBox) {
    int shown = 0;
    svc().onModal = [&](QWidget& window) {
        // Counts only About windows passed to the modal hook.
        shown += dynamic_cast<winAboutBox*>(&window) != nullptr;
    };
    ShowAboutBox();
    EXPECT_EQ(shown, 1);
}

}  // namespace
