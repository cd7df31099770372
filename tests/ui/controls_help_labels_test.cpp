/*
 * Tests the help labels labAsk and labInfo. A click looks the label's ID up in the help dictionary
 * and opens a help window, which the onModal hook records as an Opened entry of kind, title and
 * content instead of showing it. SetUp saves and sets App::developMode, fills the dictionary from
 * the built-in help text and prepares a labAsk. TearDown clears the dictionary and restores the
 * mode. click sets the Shift and Option service flags for one click only, and send delivers plain
 * enter and leave events to check colour changes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFont>
#include <QTest>
#include <string>
#include <vector>

#include "app/App.h"
#include "support/TestEnvironment.h"
#include "ui/controls/labAsk.h"
#include "ui/controls/labInfo.h"
#include "ui/help/HelpDictionary.h"
#include "ui/help/winHelpHTML.h"
#include "ui/help/winHelpSimple.h"

namespace {

// The colour the label is given for while the pointer is over it; the pointer tests compare
// against it.
constexpr Color kEnter = Color::fromHex(0x0433FF);

// The help windows that opened, by kind, title and content.
struct Opened {
    std::string kind;
    std::string title;
    std::string content;
    // The defaulted equality and the printer let EXPECT_EQ compare vectors of Opened and print
    // them readably when they differ.
    friend bool operator==(const Opened&, const Opened&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Opened& o) {
        return out << o.kind << " \"" << o.title << "\" \"" << o.content << "\"";
    }
};

class HelpLabelTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        previousDevelopMode_ = App::developMode;
        // The window title then names the topic number, width and height passed on.
        App::developMode = 1;
        Help::FillDictionaryFromHELP_TEXT();
        // The window's type decides the kind and which content field is read. Any other window is
        // recorded with an empty kind and empty content.
        svc().onModal = [this](QWidget& window) {
            Opened o{"", window.windowTitle().toStdString(), ""};
            if (auto* html = dynamic_cast<winHelpHTML*>(&window)) {
                o.kind = "html";
                o.content = html->contentHTML;
            } else if (auto* simple = dynamic_cast<winHelpSimple*>(&window)) {
                o.kind = "simple";
                o.content = simple->contentSimpleText;
            }
            opened.push_back(o);
        };
        label.resize(60, 20);
        label.setText("Start");
        label.enterColor = kEnter;
    }
    void TearDown() override {
        Help::ResetDictionary();
        App::developMode = previousDevelopMode_;
        ServicesTest::TearDown();
    }

    void click(QWidget& w, int keys = 0) {
        // keys is a bit set with 1 for Shift and 2 for Option. Both flags are cleared afterwards,
        // so later clicks start with no modifiers.
        svc().shift = keys & 1;
        svc().option = keys & 2;
        QTest::mouseClick(&w, Qt::LeftButton);
        svc().shift = false;
        svc().option = false;
    }

    static void send(QWidget& w, QEvent::Type type) {
        // Enter carries the position (5, 5); any other type is sent as a plain Leave event.
        if (type == QEvent::Enter) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(&w, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&w, &leave);
        }
    }

    // What topic 4 opens in develop mode: an HTML window whose title gives the number, the topic
    // and the size 434 by 200.
    const Opened kStart{
        "html", "4 Start 434 by 200",
        "<p><b>Start</b> is the position of the first cross-section specified.</p>"};

    labAsk label;
    std::vector<Opened> opened;

  private:
    int64_t previousDevelopMode_ = 0;
};

TEST_F(HelpLabelTest, AClickOpensTheTopicAtItsSize) {
    label.ID = 4;
    click(label);
    EXPECT_EQ(opened, std::vector<Opened>{kStart});
    EXPECT_TRUE(svc().messages.empty());
}

TEST_F(HelpLabelTest, AReleaseOutsideTheLabelStillOpens) {
    label.ID = 4;
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(-40, 300));
    EXPECT_EQ(opened, std::vector<Opened>{kStart});
}

TEST_F(HelpLabelTest, TheModifierRuleDecidesWhetherHelpOpens) {
    struct Row {
        int64_t rule;
        int keys;  // 1 Shift, 2 Option
        bool opens;
    };
    // Rule 0 opens with any keys, rule 1 needs Shift, rule 2 needs Option, and rule 5 accepts
    // either one. Rules 3 and 4 open nothing on a click without keys. No row here posts a message.
    const Row rows[] = {
        {0, 0, true},  {0, 3, true},  {1, 0, false}, {1, 1, true}, {1, 2, false},
        {2, 1, false}, {2, 2, true},  {5, 0, false}, {5, 1, true}, {5, 2, true},
        {5, 3, true},  {3, 0, false}, {4, 0, false},
    };
    label.ID = 4;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "rule " << r.rule << " keys " << r.keys);
        opened.clear();
        label.requireModifierKey = r.rule;
        click(label, r.keys);
        EXPECT_EQ(opened.size(), r.opens ? 1u : 0u);
        EXPECT_TRUE(svc().messages.empty());
    }
}

TEST_F(HelpLabelTest, AnUnknownRuleSaysSoAndOpensNothing) {
    label.ID = 4;
    // Rules 6 and -1 post the unexpected-result message once per click and open nothing, even with
    // both keys held.
    for (int64_t rule : {6, -1}) {
        label.requireModifierKey = rule;
        click(label, 3);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(svc().messages, (std::vector<std::string>{"Unexpected result: labAsk.MouseUp",
                                                        "Unexpected result: labAsk.MouseUp"}));
}

TEST_F(HelpLabelTest, AMissingTopicIsReportedWhateverTheRule) {
    // ID 0 has no topic. Even rules 1 and 6 with no keys give "No Help Found" and one log line per
    // click, so the lookup comes before the rule is judged.
    for (int64_t rule : {0, 1, 6}) {
        label.requireModifierKey = rule;
        click(label);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(svc().messages, (std::vector<std::string>(3, "No Help Found")));
    ASSERT_EQ(svc().logLines.size(), 3u);
    EXPECT_EQ(svc().logLines[0],
              "2025 § 07/01/25 2246 ¢ • 090504_123 • No Help Entry found: ID -> 0");
}

TEST_F(HelpLabelTest, RecordsAreSplitAtTheSeparatorAndExtraFieldsIgnored) {
    // Fields are split at the separator symbol in the order ID, title, text, width and height.
    // Fields after the fifth are ignored, and only the digits of a size count, so " 440px" and
    // "+230 high" read as 440 and 230. Plain text opens the simple window.
    Help::FillDictionaryFromText(
        "20␟Plain␟Just words.␟480␟260␟extra␟more␃\n"
        "21␟Short␟Too few fields␟300␃\n"
        "22␟Odd sizes␟Words.␟ 440px␟+230 high␃");
    label.ID = 20;
    click(label);
    label.ID = 22;
    click(label);
    EXPECT_EQ(opened, (std::vector<Opened>{{"simple", "20 Plain 480 by 260", "Just words."},
                                           {"simple", "22 Odd sizes 440 by 230", "Words."}}));

    // Record 21 has only four fields. Its click files one error report naming labAsk.MouseUp, logs
    // an exception line and opens nothing.
    label.ID = 21;
    click(label);
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find(
                  "labAsk.MouseUp\n\nCUSTOM CONTROL: labAsk\nEVENT HANDLER: MouseUp"),
              std::string::npos);
    EXPECT_EQ(svc().logLines.back(), "Exception - labAsk.MouseUp");
}

TEST_F(HelpLabelTest, NoHelpDictionaryIsReportedAsAFailure) {
    // With the dictionary cleared, the click fails with an error report and an exception log line,
    // not the "No Help Found" message.
    Help::ResetDictionary();
    label.ID = 4;
    click(label);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(svc().errorReports.size(), 1u);
    EXPECT_EQ(svc().logLines.back(), "Exception - labAsk.MouseUp");
}

TEST_F(HelpLabelTest, ThePointerSwitchesTheTextColourButNeverTheWeight) {
    // Even with turnBold set, the weight stays as it was. Only the colour swaps between enterColor
    // and exitColor, and it swaps again on a second enter.
    label.turnBold = true;
    label.exitColor = Colors::Black;
    label.setTextColor(Colors::Black);
    const bool boldBefore = label.font().bold();
    send(label, QEvent::Enter);
    EXPECT_EQ(label.TextColor(), kEnter);
    EXPECT_EQ(label.font().bold(), boldBefore);
    send(label, QEvent::Leave);
    EXPECT_EQ(label.TextColor(), Colors::Black);
    send(label, QEvent::Enter);
    EXPECT_EQ(label.TextColor(), kEnter);
}

TEST_F(HelpLabelTest, TheInformationLabelLeavesTheLookupToTheHelpModule) {
    labInfo info;
    info.resize(20, 20);
    info.setText("ⓘ");
    info.setTextColor(Color::fromHex(0x011993));
    info.ID = 12;
    // Unlike labAsk, this label opens topic 12 even with both keys held.
    click(info, 3);
    ASSERT_EQ(opened.size(), 1u);
    // rfind at position 0 checks that the title begins with "12 ".
    EXPECT_EQ(opened[0].title.rfind("12 ", 0), 0u);

    // Released outside, it still opens.
    QTest::mousePress(&info, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&info, Qt::LeftButton, Qt::NoModifier, QPoint(400, -3));
    EXPECT_EQ(opened.size(), 2u);

    // The pointer changes nothing in its look.
    send(info, QEvent::Enter);
    EXPECT_EQ(info.TextColor(), Color::fromHex(0x011993));

    // For ID 0 the message names the ID, unlike labAsk's plain "No Help Found".
    info.ID = 0;
    click(info);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(svc().messages, std::vector<std::string>{"No Help Found for ID: 0"});
}

TEST_F(HelpLabelTest, OtherButtonsAreNotClicks) {
    label.ID = 4;
    // Only the left button counts, so a right click opens nothing.
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
