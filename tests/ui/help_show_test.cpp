/*
 * Drives Help::ShowHelp through the test services, whose onModal hook hands each modal help window
 * to record() while it is open. Tests then check the window's kind, title, geometry and content
 * from the Shown copies. SetUp fills the topic dictionary and sets developMode to 1, so titles
 * carry the id and size; TearDown clears the dictionary again. The content form of ShowHelp picks
 * the HTML or plain window from the text and measures when a size is zero. Missing topics and
 * failures are checked through the log lines, messages and error reports, and the two window
 * classes are also built directly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <string>

#include "app/App.h"
#include "support/TestEnvironment.h"
#include "text/RtrnDateString.h"
#include "ui/help/HelpDictionary.h"
#include "ui/help/ShowHelp.h"
#include "ui/help/winHelpHTML.h"
#include "ui/help/winHelpSimple.h"

namespace {

// What a help window showed while it was open.
struct Shown {
    std::string kind;
    std::string title;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::string content;
    std::string viewerText;
};

class ShowHelpTest : public ServicesTest {
  protected:
    // The dictionary must be filled before any id-based ShowHelp, and the hook must be set before
    // a window opens, or nothing is recorded.
    void SetUp() override {
        ServicesTest::SetUp();
        Help::FillDictionaryFromHELP_TEXT();
        App::developMode = 1;
        svc().onModal = [this](QWidget& window) { record(window); };
    }
    void TearDown() override {
        App::developMode = 1;
        Help::ResetDictionary();
        ServicesTest::TearDown();
    }

    // Runs inside the modal hook, so the copies are taken while the window is still open;
    // afterwards only these strings and numbers remain.
    void record(QWidget& window) {
        Shown s;
        s.title = window.windowTitle().toStdString();
        s.width = window.width();
        s.height = window.height();
        s.left = window.geometry().x();
        s.top = window.geometry().y();
        // Kind stays empty for any other widget, which makes the kind checks fail.
        if (auto* html = dynamic_cast<winHelpHTML*>(&window)) {
            s.kind = "winHelpHTML";
            s.content = html->contentHTML;
            s.viewerText = html->HV_Help()->toPlainText().toStdString();
        } else if (auto* simple = dynamic_cast<winHelpSimple*>(&window)) {
            s.kind = "winHelpSimple";
            s.content = simple->contentSimpleText;
            s.viewerText = simple->taHelp()->toPlainText().toStdString();
        }
        shown.push_back(s);
        // Lets a test act on the open window, such as pressing Done, after its state has been
        // copied.
        if (whileOpen) {
            whileOpen(window);
        }
    }

    std::vector<Shown> shown;
    std::function<void(QWidget&)> whileOpen;
};

// Builds count four-letter words joined by single blanks, so words(100) is 499 characters.
std::string words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += i ? " abcd" : "abcd";
    }
    return text;
}

TEST_F(ShowHelpTest, EveryTopicOpensInItsWindowAtItsSize) {
    struct Row {
        int64_t id;
        const char* kind;
        const char* title;
    };
    // Title format in develop mode 1 is "id title width by height", so the title also pins the
    // size.
    const Row rows[] = {
        {1, "winHelpHTML", "1 Overview 503 by 546"},
        {2, "winHelpHTML", "2 Location Specifier 640 by 507"},
        {3, "winHelpHTML", "3 Distance from bow of the location specifier. 463 by 204"},
        {4, "winHelpHTML", "4 Start 434 by 200"},
        {5, "winHelpHTML", "5 End 462 by 409"},
        {6, "winHelpHTML", "6 Interval 340 by 200"},
        {7, "winHelpHTML", "7 Skin Thickness 640 by 448"},
        {8, "winHelpHTML", "8 Grid Text Files 470 by 426"},
        {9, "winHelpHTML", "9 CAD 3-D 745 by 762"},
        {10, "winHelpHTML", "10 Print Cross-Section 509 by 355"},
        {11, "winHelpSimple", "11 Position List 340 by 202"},
        {12, "winHelpHTML", "12 Change Printer Parameters 410 by 296"},
    };
    for (const Row& row : rows) {
        // Cleared per row so that a topic opening no window, or two, fails the size check.
        shown.clear();
        Help::ShowHelp(row.id);
        ASSERT_EQ(shown.size(), 1u) << row.id;
        EXPECT_EQ(shown[0].kind, row.kind) << row.id;
        EXPECT_EQ(shown[0].title, row.title) << row.id;
    }
    EXPECT_TRUE(svc().messages.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(ShowHelpTest, OverviewWindowSizePlaceAndContent) {
    Help::ShowHelp(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].width, 503);
    EXPECT_EQ(shown[0].height, 546);
    // Top right of the available area {0, 25, 1440, 875}.
    EXPECT_EQ(shown[0].left, 1440 - 503 - 4);
    EXPECT_EQ(shown[0].top, 25 + 28);
    EXPECT_EQ(shown[0].content.rfind("<h2>Overview</h2>", 0), 0u);
    EXPECT_NE(shown[0].viewerText.find("Printed Paper Output"), std::string::npos);
    // The viewer holds rendered text, so no tag from the content survives in it.
    EXPECT_EQ(shown[0].viewerText.find("<h3>"), std::string::npos);
}

TEST_F(ShowHelpTest, PlainTopicShowsItsTextUnchanged) {
    Help::ShowHelp(11);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].width, 340);
    EXPECT_EQ(shown[0].height, 202);
    // The plain window shows the content as it is, with no conversion.
    EXPECT_EQ(shown[0].viewerText, shown[0].content);
    EXPECT_NE(shown[0].content.find("comma-delimited"), std::string::npos);
}

TEST_F(ShowHelpTest, MissingTopicIsReportedAndOpensNothing) {
    // 13 is past the last topic, and 0 and -1 are never ids; each must give exactly one log line
    // and one message.
    for (int64_t id : {13, 0, -1}) {
        svc().logLines.clear();
        svc().messages.clear();
        Help::ShowHelp(id);
        ASSERT_EQ(svc().logLines.size(), 1u);
        EXPECT_EQ(svc().logLines[0], "2025 § 07/01/25 2246 ¢ • " +
                                         RtrnDateString::rsAlphaTime(12, false) +
                                         " • No Help Entry found: ID -> " + std::to_string(id));
        ASSERT_EQ(svc().messages.size(), 1u);
        EXPECT_EQ(svc().messages[0], "No Help Found for ID: " + std::to_string(id));
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(svc().modalWindows.empty());
}

TEST_F(ShowHelpTest, ContentFormChoosesTheWindowByTheContent) {
    struct Case {
        std::string content;
        const char* kind;
    };
    // Only an entity or an opening tag selects the HTML window; empty text and a lone closing tag
    // stay plain.
    const Case cases[] = {
        {"", "winHelpSimple"},
        {"plain words only", "winHelpSimple"},
        {"text with a closing tag only</b>", "winHelpSimple"},
        {"Fish &amp; chips", "winHelpHTML"},
        {"an <i>italic</i> word", "winHelpHTML"},
    };
    for (const Case& c : cases) {
        shown.clear();
        Help::ShowHelp(c.content, "T", 400, 300, 7);
        ASSERT_EQ(shown.size(), 1u) << c.content;
        EXPECT_EQ(shown[0].kind, c.kind) << c.content;
        EXPECT_EQ(shown[0].content, c.content);
    }
}

TEST_F(ShowHelpTest, ContentFormPassesSizesOnAndZeroMeasuresTheText) {
    // Width 0 forces measuring: 100 words wrap to 15 lines at 300, so the window is 300 + 40 wide
    // and 252 * 1.2 + 180 = 482 high.
    Help::ShowHelp(words(100), "Measured", 0, 300, 5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "winHelpSimple");
    // 15 lines of 16.8 at wrap width 300: 252 * 1.2 + 180.
    EXPECT_EQ(shown[0].width, 340);
    EXPECT_EQ(shown[0].height, 482);
    EXPECT_EQ(shown[0].title, "5 Measured 340 by 482");

    shown.clear();
    // With id -1 the title has no id prefix; 400 words are measured at wrap 1000, giving 1040 by
    // 558.
    Help::ShowHelp("<p>" + words(400) + "</p>", "Wide", 0, 0, -1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "winHelpHTML");
    EXPECT_EQ(shown[0].width, 1040);
    EXPECT_EQ(shown[0].height, 558);
    EXPECT_EQ(shown[0].title, "Wide 1040 by 558");
}

TEST_F(ShowHelpTest, GivenSizeIsFittedToASmallDisplay) {
    // 1024 - 8 = 1016 wide; 25 + 743 - 4 - 53 = 711 high, with the top 28 below the area's top.
    svc().screen = {0, 25, 1024, 743};
    Help::ShowHelp("<p>x</p>", "Big", 1200, 900, 3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].width, 1016);
    EXPECT_EQ(shown[0].height, 711);
    EXPECT_EQ(shown[0].left, 4);
    EXPECT_EQ(shown[0].top, 53);
}

TEST_F(ShowHelpTest, TitleFollowsDevelopMode) {
    // Develop mode 1 adds the size to the title; modes 0 and 2 both leave only the plain title,
    // for stored topics and for given content alike.
    Help::ShowHelp("<p>x</p>", "Start", 434, 200, -1);
    App::developMode = 0;
    Help::ShowHelp(4);
    Help::ShowHelp(11);
    App::developMode = 2;
    Help::ShowHelp("plain", "Plain title", 0, 0, 9);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, "Start 434 by 200");
    EXPECT_EQ(shown[1].title, "Start");
    EXPECT_EQ(shown[2].title, "Position List");
    EXPECT_EQ(shown[3].title, "Plain title");
}

TEST_F(ShowHelpTest, FailuresAreReportedAndOpenNoWindow) {
    // With an empty dictionary, and then with the given entry text, ShowHelp fails inside; each
    // failure gives one error report and one log line.
    Help::ResetDictionary();
    Help::ShowHelp(1);
    Help::FillDictionaryFromText("5␟Short␟content␃");
    Help::ShowHelp(5);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(svc().errorReports.size(), 2u);
    EXPECT_NE(svc().errorReports[0].find("Help.ShowHelp\n\nMODULE: Help\nMETHOD: ShowHelp"),
              std::string::npos);
    EXPECT_EQ(std::count(svc().logLines.begin(), svc().logLines.end(),
                         std::string("Exception - Help.ShowHelp")),
              2);
}

TEST_F(ShowHelpTest, DoneClosesAndWithOptionWritesTheWindowSizeNote) {
    bool visibleAfterDone = true;
    // Presses Done from inside the modal hook, then checks that the window hid itself.
    whileOpen = [&](QWidget& window) {
        auto& frame = dynamic_cast<HelpWindowFrame&>(window);
        frame.pbDone()->click();
        visibleAfterDone = window.isVisible();
    };
    Help::ShowHelp(4);
    EXPECT_FALSE(visibleAfterDone);
    // Without the option nothing is written to the desktop.
    EXPECT_TRUE(listFolder(desktop()).empty());

    // With the option on, each Done writes a size note; the name is checked by pattern because it
    // carries a time stamp.
    svc().option = true;
    Help::ShowHelp(4);
    Help::ShowHelp(11);
    EXPECT_FALSE(visibleAfterDone);
    const std::vector<std::string> files = listFolder(desktop());
    ASSERT_FALSE(files.empty());
    EXPECT_NE(files[0].find("WindowSizeInfo"), std::string::npos);
    EXPECT_TRUE(files[0].ends_with(".txt"));
    std::string written = readFile(desktop() + "/" + files[0]);
    // Both notes carry the same time stamp; the later one may have replaced the first.
    EXPECT_TRUE(written == "Width: 434   Height: 200  Title: 4 Start 434 by 200" ||
                written == "Width: 340   Height: 202  Title: 11 Position List 340 by 202")
        << written;
}

TEST_F(ShowHelpTest, HtmlWindowLayout) {
    winHelpHTML window;
    EXPECT_EQ(window.windowTitle(), "Show HTML Help");
    // Default layout: the viewer has 20 margins, so 414 - 40 = 374 wide and 446 - 67 = 379 high;
    // Done sits 100 in from the right and 35 up from the bottom.
    EXPECT_EQ(window.size(), QSize(414, 446));
    EXPECT_EQ(window.minimumSize(), QSize(200, 200));
    EXPECT_EQ(window.maximumSize(), QSize(1500, 3000));
    EXPECT_TRUE(window.isModal());
    EXPECT_EQ(window.HV_Help()->geometry(), QRect(20, 20, 374, 379));
    EXPECT_TRUE(window.HV_Help()->isReadOnly());
    EXPECT_EQ(window.pbDone()->geometry(), QRect(314, 411, 80, 20));
    EXPECT_EQ(window.pbDone()->text(), "Done");
    EXPECT_TRUE(window.pbDone()->isDefault());

    // The text area keeps its margins, and Done follows the lower right corner.
    winHelpSimple simple;
    EXPECT_EQ(simple.windowTitle(), "Show Text Help");
    EXPECT_EQ(simple.taHelp()->geometry(), QRect(20, 20, 374, 379));
    EXPECT_TRUE(simple.taHelp()->isReadOnly());
    simple.PrepareAndShowWindowSimple("text", "Grown", 600, 600, 1);
    // Resized to 600 by 600 the same margins hold: 600 - 40 = 560, 600 - 67 = 533, and Done moves
    // to 500, 565.
    EXPECT_EQ(simple.taHelp()->geometry(), QRect(20, 20, 560, 533));
    EXPECT_EQ(simple.pbDone()->geometry(), QRect(500, 565, 80, 20));
}

TEST_F(ShowHelpTest, ConstructorsFromAFileOrAnHtmlText) {
    const std::string never = "I do not think this code is ever called. Am I wrong?";
    // The HTML-text constructor posts the fixed message below, sizes the window by measuring (100
    // words give 340 by 482) and leaves contentHTML empty.
    winHelpHTML fromText("Text Title", std::string("<p>" + words(100) + "</p>"));
    EXPECT_EQ(fromText.windowTitle(), "Text Title");
    EXPECT_EQ(fromText.size(), QSize(340, 482));
    EXPECT_TRUE(fromText.contentHTML.empty());
    ASSERT_EQ(svc().messages.size(), 1u);
    EXPECT_EQ(svc().messages[0], never);

    svc().messages.clear();
    // A file that does not exist gives a prefixed title, the default size, and a second message
    // after the fixed one.
    winHelpHTML missing("Lost", QFileInfo(QString::fromStdString(home() + "/absent.html")));
    EXPECT_EQ(missing.windowTitle(), "HELP: Lost");
    EXPECT_EQ(missing.size(), QSize(414, 446));
    EXPECT_EQ(svc().messages,
              (std::vector<std::string>{never,
                                        "winHelpHTML.Constructor passed a FolderItem that does not "
                                        "work. Your code should not do this."}));

    auto writeFile = [&](const std::string& name, std::size_t bytes) {
        const std::string path = home() + "/" + name;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The tags add 7 bytes, so the file is exactly bytes long.
        std::string body = "<p>" + std::string(bytes - 7, 'x') + "</p>";
        file.write(body.data(), static_cast<qint64>(body.size()));
        return path;
    };
    svc().messages.clear();
    // 600000 bytes is reported as 600 kilobytes and nothing is loaded; 500000 bytes still loads.
    winHelpHTML tooLarge("Large", QFileInfo(QString::fromStdString(writeFile("big.html", 600000))));
    EXPECT_EQ(svc().messages.back(),
              "Files of this size 600 (kilobytes) not expected by Constructor of the winHelpHTML "
              "window");
    EXPECT_TRUE(tooLarge.HV_Help()->toPlainText().isEmpty());

    svc().messages.clear();
    winHelpHTML largest("Largest",
                        QFileInfo(QString::fromStdString(writeFile("limit.html", 500000))));
    EXPECT_EQ(svc().messages.size(), 1u);
    EXPECT_FALSE(largest.HV_Help()->toPlainText().isEmpty());
    // One long word: measured at wrap width 300, one line high.
    EXPECT_EQ(largest.size(), QSize(340, 200));
}

}  // namespace
