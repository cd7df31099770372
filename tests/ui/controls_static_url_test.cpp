/*
 * Tests StaticURL, a label that opens an address when clicked and changes its text colour with the
 * pointer and button state. The fixture routes the http, https, file and mailto schemes through
 * QDesktopServices to BrowserStandIn, so every address the label hands on lands in opened instead
 * of a real browser, and TearDown removes those handlers again. Tests send enter, leave, press and
 * release events and check the colour after each, which releases count as clicks, which addresses
 * are passed on, and how a throwing OpenStaticURL handler is reported.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QTest>
#include <QUrl>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "support/TestEnvironment.h"
#include "ui/controls/StaticURL.h"

// Receives what the label hands to the browser service.
class BrowserStandIn : public QObject {
    Q_OBJECT
  public:
    // Every address received, as text, in the order the label handed them over.
    std::vector<std::string> opened;
  public slots:
    // The slot name matches the "open" passed to setUrlHandler; Q_OBJECT and the moc include at
    // the end of the file make it callable by that name.
    void open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

namespace {

// Expected text colours: blue at rest, purple while the pointer is over the label, red while the
// button is held.
constexpr Color kBlue = Color::fromHex(0x0000FF);
constexpr Color kPurple = Color::fromHex(0x800080);
constexpr Color kRed = Color::fromHex(0xFF0000);

class StaticURLTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        for (const char* scheme : {"http", "https", "file", "mailto"}) {
            // Registering every tested scheme means a refused address shows up as missing from
            // opened, not as a call to some other handler.
            QDesktopServices::setUrlHandler(scheme, &browser, "open");
        }
        link.resize(200, 20);
        // The text doubles as the address when URL is empty, which the click test relies on.
        link.setText("https://example.org/home");
    }
    void TearDown() override {
        // URL handlers are process-wide, so they are removed before browser is destroyed with the
        // fixture.
        for (const char* scheme : {"http", "https", "file", "mailto"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
        ServicesTest::TearDown();
    }

    // Any type other than Enter sends a plain Leave event.
    void send(QEvent::Type type) {
        if (type == QEvent::Enter) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(&link, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&link, &leave);
        }
    }

    BrowserStandIn browser;
    StaticURL link;
};

TEST_F(StaticURLTest, OpeningColoursAndUnderlinesThenHandsOver) {
    // Green is set first so that the handler's check shows Event_Opening replaced it with blue and
    // set the underline before handing over.
    link.setTextColor(Colors::Green);
    std::vector<std::string> seen;
    link.OpenStaticURL = [&](StaticURL& raised) {
        EXPECT_EQ(&raised, &link);
        EXPECT_EQ(raised.TextColor(), kBlue);
        EXPECT_TRUE(raised.font().underline());
        seen.push_back("OpenStaticURL");
    };
    link.Event_Opening();
    EXPECT_EQ(seen, std::vector<std::string>{"OpenStaticURL"});

    // A label with no OpenStaticURL handler still turns blue, so the colouring does not depend on
    // a handler.
    StaticURL withoutHandler;
    withoutHandler.Event_Opening();
    EXPECT_EQ(withoutHandler.TextColor(), kBlue);
}

TEST_F(StaticURLTest, AClickOpensTheAddressOrElseTheText) {
    // The first click has no URL and opens the text; after URL is set, the second click opens URL
    // instead.
    QTest::mouseClick(&link, Qt::LeftButton);
    link.URL = "http://example.com/other";
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(browser.opened,
              (std::vector<std::string>{"https://example.org/home", "http://example.com/other"}));
}

TEST_F(StaticURLTest, TheColourFollowsThePointerAndTheButton) {
    link.Event_Opening();
    send(QEvent::Enter);
    EXPECT_EQ(link.TextColor(), kPurple);
    QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    EXPECT_EQ(link.TextColor(), kRed);
    QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    // Blue, not purple, after a release over the label.
    EXPECT_EQ(link.TextColor(), kBlue);
    EXPECT_EQ(browser.opened.size(), 1u);
    send(QEvent::Leave);
    // Leaving after the release keeps blue.
    EXPECT_EQ(link.TextColor(), kBlue);
}

TEST_F(StaticURLTest, OnlyAReleaseStrictlyInsideCounts) {
    // On a 200x20 label, x 0, y 0, x 200 and y 20 are edges and count as outside, as do the far
    // and negative points; each such release returns to blue without opening anything, while (1,1)
    // is strictly inside.
    const QPoint releases[] = {{0, 10}, {50, 0}, {200, 10}, {50, 20}, {260, 40}, {-5, 10}};
    for (QPoint at : releases) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(link.TextColor(), kBlue);
    }
    EXPECT_TRUE(browser.opened.empty());
    QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(browser.opened.size(), 1u);
}

TEST_F(StaticURLTest, OnlyWebAddressesReachTheBrowser) {
    for (const char* address : {"file:///etc/passwd", "mailto:someone@example.org",
                                "/usr/bin/xterm", "javascript:alert(1)", "https://", ""}) {
        SCOPED_TRACE(address);
        link.URL = address;
        link.setText("");
        QTest::mouseClick(&link, Qt::LeftButton);
    }
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(svc().errorReports.empty());
}

TEST_F(StaticURLTest, AFailingOpeningHandlerIsReported) {
    // The report is expected under the heading CUSTOM CONTROL, not the CUSTOM CONTROL NAME used by
    // the slider and the arrows.
    link.OpenStaticURL = [](StaticURL&) { throw OutOfBoundsException("owner"); };
    link.Event_Opening();
    ASSERT_EQ(svc().errorReports.size(), 1u);
    EXPECT_NE(svc().errorReports[0].find(
                  "StaticURL.Opening\n\nCUSTOM CONTROL: StaticURL\nEVENT HANDLER: Opening"),
              std::string::npos);
    EXPECT_EQ(svc().logLines.back(), "Exception - StaticURL.Opening");
}

}  // namespace

#include "controls_static_url_test.moc"
