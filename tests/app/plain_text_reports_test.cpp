// Message boxes and error reports quote outside text (a design's name, a file's path): a reader
// gets it exactly as written, whatever tags it holds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "app/winReportError.h"
#include "platform/widgets/QtServices.h"
#include "support/LabelReading.h"
#include "support/TestEnvironment.h"

namespace {

std::vector<QMessageBox*> openMessageBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

// The text of the one message box open, read out; every open box is then closed.
std::string readOutAndCloseMessageBox() {
    const std::vector<QMessageBox*> boxes = openMessageBoxes();
    const std::string text = boxes.size() == 1
                                 ? readOut(boxes[0]->findChild<QLabel*>("qt_msgbox_label"))
                                 : "<" + std::to_string(boxes.size()) + " boxes>";
    for (QMessageBox* box : boxes) {
        box->done(0);
    }
    return text;
}

class PlainTextReports : public ServicesTest {
  protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<winReportError*>(w) || qobject_cast<QMessageBox*>(w)) {
                w->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServicesTest::TearDown();
    }
};

TEST_F(PlainTextReports, ShowOutsideTextAsWritten) {
    struct Road {
        const char* name;
        std::function<std::string(const std::string&)> shown;
    };
    const std::vector<Road> roads = {
        {"modal message box",
         [](const std::string& text) {
             std::string seen = "<no box>";
             // Read while the box waits for its answer, then answered.
             QTimer::singleShot(0, [&] { seen = readOutAndCloseMessageBox(); });
             QtServices().messageBox(text);
             return seen;
         }},
        {"error report before the report window is installed",
         [](const std::string& text) {
             QtServices().showErrorReport(text);
             return readOutAndCloseMessageBox();
         }},
        {"error report window",
         [](const std::string& text) {
             auto* window = new winReportError(text);
             const std::string seen = readOut(window->labMessage());
             window->close();
             return seen;
         }},
    };
    for (const Road& road : roads) {
        for (const std::string& text : kTextsWithTags) {
            EXPECT_EQ(road.shown(text), text) << road.name;
        }
    }
}

}  // namespace
