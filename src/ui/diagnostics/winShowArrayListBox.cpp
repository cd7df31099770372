/*
 * Builds a read-only dialog that lists the columns staged in ListBoxDisplayArrays. The constructor
 * sets up the window and creates the table, the OK button and the information label. It then fills
 * the table from the staged columns and takes the title and information text from the same module.
 * Each event handler runs inside guarded with a location naming this window, so failures are
 * reported against it. ShowArrayListWindow runs a new window modally, and InstallArrayListWindow
 * makes that function the one ListBoxDisplayArrays calls.
 */
#include "ui/diagnostics/winShowArrayListBox.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "diagnostics/ListBoxDisplayArrays.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace {

// The owner label of this window's reports is spelt with a lower-case "b".
constexpr std::string_view kWindow = "winShowArrayListBox";
constexpr std::string_view kWindowLabel = "winShowArrayListbox";

// Builds the report location of a control's event: a key path of window, control and event, and
// labelled lines that use the lower-case-b window label.
constexpr Location controlEvent(std::string_view control, std::string_view event) {
    return where::make({kWindow, control, event},
                       {{"WINDOW: ", kWindowLabel}, {"CONTROL: ", control}, {"EVENT: ", event}});
}

constexpr Location method(std::string_view name) {
    return where::make({kWindow, name}, {{"WINDOW: ", kWindowLabel}, {"METHOD: ", name}});
}

constexpr Location opening() {
    return where::make({kWindow, "Opening"},
                       {{"WINDOW: ", kWindowLabel}, {"EVENT NAME: ", "Open"}});
}

// Width in pixels of the idx column; the shown data columns stretch to share the rest.
constexpr int kIndexColumnWidth = 40;
// Staged columns 1 to 4 are read; strCol is indexed from 1, column 0 of the table being the row
// index.
constexpr int kDataColumns = 4;

// Gives -1 for an empty column, so an empty column never raises the row count.
int64_t lastIndexOf(const std::vector<std::string>& column) {
    return static_cast<int64_t>(column.size()) - 1;
}

}  // namespace

// The order matters: lbArray_Opening and Event_Opening use the controls that CreateControls makes.
winShowArrayListBox::winShowArrayListBox(QWidget* parent) : QWidget(parent) {
    Layout();
    CreateControls();
    lbArray_Opening();
    Event_Opening();
}

void winShowArrayListBox::Layout() {
    setWindowTitle("Show Arrays");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setMinimumSize(200, 125);
    setMaximumSize(2000, 2000);
    resize(400, 250);
}

void winShowArrayListBox::CreateControls() {
    CreateControls0();
}

void winShowArrayListBox::CreateControls0() {
    // Starts with five columns; lbArray_Opening later sets the count to the shown columns plus the
    // index column.
    lbArray_ = new QTableWidget(0, 5, this);
    lbArray_->setObjectName("lbArray");
    // A fixed-pitch font at the window's own point size keeps the staged values aligned from row
    // to row.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font().pointSizeF());
    lbArray_->setFont(fixed);
    lbArray_->verticalHeader()->hide();
    lbArray_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    lbArray_->setSelectionMode(QAbstractItemView::SingleSelection);
    lbArray_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lbArray_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbArray_->setDragDropMode(QAbstractItemView::NoDragDrop);
    lbArray_->setSortingEnabled(false);
    lbArray_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbArray_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    pbOK_ = new QPushButton("OK", this);
    pbOK_->setObjectName("pbOK");
    pbOK_->setDefault(true);
    connect(pbOK_, &QPushButton::clicked, this, [this] { pbOK_Pressed(); });

    labInfo_ = new QLabel("Information", this);
    labInfo_->setObjectName("labInfo");
    QFont small = font();
    // Two points smaller than the window font, but never below one point.
    small.setPointSizeF(std::max(1.0, font().pointSizeF() - 2));
    labInfo_->setFont(small);
    labInfo_->setWordWrap(true);
    labInfo_->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = labInfo_->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 63, 2));
    labInfo_->setPalette(palette);

    setTabOrder(lbArray_, pbOK_);
    placeControls();
}

// Each control keeps its distances to the window edges it is anchored to.
void winShowArrayListBox::placeControls() {
    // At the initial 400 x 250 the table is at (20,20) and 360 x 175, OK is at (300,210) and 80 x
    // 20, and the label is at (20,207) and 268 x 30.
    const int w = width();
    const int h = height();
    lbArray_->setGeometry(20, 20, w - 40, h - 75);
    pbOK_->setGeometry(w - 100, h - 40, 80, 20);
    labInfo_->setGeometry(20, h - 43, w - 132, 30);
}

void winShowArrayListBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resize events that come before CreateControls0 has made the controls are skipped.
    if (lbArray_) {
        placeControls();
    }
}

// Return presses the default button.
void winShowArrayListBox::keyPressEvent(QKeyEvent* event) {
    // Return or Enter clicks OK instead of reaching the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pbOK_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void winShowArrayListBox::lbArray_Opening() {
    guarded(controlEvent("lbArray", "Opening"), [&] {
        namespace staged = ListBoxDisplayArrays;
        // count ends as the highest last index of any column, -1 when all are empty. shown is the
        // highest-numbered non-empty column, so an empty column before it is still shown. With
        // column sizes 3, 0, 5 and 0, count is 4 and shown is 3.
        int64_t count = -1;
        int shown = 0;
        for (int c = 1; c <= kDataColumns; ++c) {
            const int64_t last = lastIndexOf(staged::strCol(c));
            count = std::max(count, last);
            // A column with a single value is shown too.
            if (last >= 0) {
                shown = c;
            }
        }
        // Pads the shorter shown columns with empty strings to count + 1 entries, so the row loop
        // can index every one. This changes the staged vectors themselves.
        for (int c = 1; c <= shown; ++c) {
            std::vector<std::string>& column = staged::strCol(c);
            if (lastIndexOf(column) < count) {
                column.resize(static_cast<std::size_t>(count + 1));
            }
        }
        // The index column and its header are set before the shown == 0 check, so with nothing
        // staged the table keeps one column titled idx.
        lbArray_->setColumnCount(shown + 1);
        lbArray_->setHorizontalHeaderItem(0, new QTableWidgetItem("idx"));
        QHeaderView* header = lbArray_->horizontalHeader();
        header->resizeSection(0, kIndexColumnWidth);
        for (int c = 1; c <= shown; ++c) {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        }
        // With nothing staged the user gets a message and the table has no rows.
        if (shown == 0) {
            services().messageBox("Unexpected result: winShowArrayListBox.lbArray.Opening");
            return;
        }
        lbArray_->setRowCount(static_cast<int>(count + 1));
        for (int row = 0; row <= count; ++row) {
            lbArray_->setItem(
                row, 0, new QTableWidgetItem(QString::fromStdString(formatNumber(row, "00"))));
            for (int c = 1; c <= shown; ++c) {
                const std::string& text = staged::strCol(c)[static_cast<std::size_t>(row)];
                lbArray_->setItem(row, c, new QTableWidgetItem(QString::fromStdString(text)));
            }
        }
        // Column titles come from staged::head with the same 1-based numbering.
        for (int c = 1; c <= shown; ++c) {
            lbArray_->setHorizontalHeaderItem(
                c, new QTableWidgetItem(QString::fromStdString(staged::head(c))));
        }
    });
}

void winShowArrayListBox::pbOK_Pressed() {
    guarded(controlEvent("pbOK", "Pressed"), [&] { close(); });
}

void winShowArrayListBox::Event_Opening() {
    guarded(opening(), [&] {
        setWindowTitle(QString::fromStdString(ListBoxDisplayArrays::title));
        labInfo_->setText(QString::fromStdString(ListBoxDisplayArrays::info));
    });
}

void winShowArrayListBox::AdjustWindowSize() {
    guarded(method("AdjustWindowSize"), [&] {
        auto width = static_cast<int>(BestWidth());
        // Height is the width divided by 1.61, truncated, before both are capped at 80 % of the
        // available area. For example, BestWidth 500 on a 1000 x 700 area gives 500 x 310, moved
        // to (250,130).
        auto height = static_cast<int>(width / 1.61);
        const ScreenArea screen = services().availableScreenArea();
        const auto heightLimit = static_cast<int>(0.8 * screen.height);
        const auto widthLimit = static_cast<int>(0.8 * screen.width);
        height = std::min(height, heightLimit);
        width = std::min(width, widthLimit);
        resize(width, height);
        // Uses the widget's actual size after resize, which the minimum and maximum sizes set in
        // Layout may have clamped.
        move((screen.width - this->width()) / 2, (screen.height - this->height()) / 3);
    });
}

int64_t winShowArrayListBox::BestWidth() {
    return guarded(method("BestWidth"), [] { return int64_t{500}; });
}

void ShowArrayListWindow() {
    // Each call builds a new window on the stack, so the table shows the staged columns as they
    // are at that moment. The window is destroyed on return.
    winShowArrayListBox window;
    services().runModal(window);
    window.close();
}

void InstallArrayListWindow() {
    // Through showWindow, ListBoxDisplayArrays can open this window while holding only a function.
    ListBoxDisplayArrays::showWindow = ShowArrayListWindow;
}
