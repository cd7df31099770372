/*
 * Implements the program's platform services with Qt and the C++ standard library. Dialogs and
 * message boxes are modal and return only when closed, while an error report without an installed
 * presenter opens a window that does not block.
 */
#include "platform/QtServices.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <chrono>
#include <cstdio>

// Seeded once from std::random_device; randomNumber and randomInRange advance the same generator.
QtServices::QtServices() : random_(std::random_device{}()) {}

void QtServices::messageBox(const std::string& text) {
    QMessageBox box;
    box.setText(QString::fromStdString(text));
    box.exec();
}

void QtServices::beep() { QApplication::beep(); }

void QtServices::systemLog(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void QtServices::showErrorReport(const std::string& report) {
    // An installed presenter takes every report; without one, each report opens its own warning
    // box that is non-modal and deletes itself on close, so show() returns at once and several
    // reports can stay open.
    if (presenter_) {
        presenter_(report);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, "Oops! Error Message",
                                QString::fromStdString(report));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

LocalDateTime QtServices::now() {
    auto stamp = std::chrono::system_clock::now();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(stamp.time_since_epoch());
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ns);
    QDateTime local = QDateTime::fromMSecsSinceEpoch(ms.count());
    QDate d = local.date();
    QTime t = local.time();
    // The double modulo keeps the remainder in 0 to 999,999,999 even for a time before the epoch,
    // where ns.count() is negative: −1 ns gives 999,999,999.
    int64_t withinSecond = (ns.count() % 1'000'000'000 + 1'000'000'000) % 1'000'000'000;
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), withinSecond};
}

double QtServices::randomNumber() {
    // Uniform over 0 up to but not including 1.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

int64_t QtServices::randomInRange(int64_t low, int64_t high) {
    // Both bounds are included, and low must not exceed high: (1, 6) draws like a die.
    return std::uniform_int_distribution<int64_t>(low, high)(random_);
}

bool QtServices::shiftDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool QtServices::optionDown() {
    auto mods = QGuiApplication::queryKeyboardModifiers();
    return mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::ControlModifier);
}

std::string QtServices::specialFolder(SpecialFolder folder) {
    // Home is the start value and is kept for any folder value the switch does not name.
    QStandardPaths::StandardLocation location = QStandardPaths::HomeLocation;
    switch (folder) {
        case SpecialFolder::Desktop:
            location = QStandardPaths::DesktopLocation;
            break;
        case SpecialFolder::Documents:
            location = QStandardPaths::DocumentsLocation;
            break;
        case SpecialFolder::ApplicationData:
            location = QStandardPaths::AppDataLocation;
            break;
        case SpecialFolder::Home:
            location = QStandardPaths::HomeLocation;
            break;
        case SpecialFolder::Movies:
            location = QStandardPaths::MoviesLocation;
            break;
        case SpecialFolder::Music:
            location = QStandardPaths::MusicLocation;
            break;
        case SpecialFolder::Pictures:
            location = QStandardPaths::PicturesLocation;
            break;
    }
    QString path = QStandardPaths::writableLocation(location);
    // Trailing slashes are dropped but a lone root "/" stays: "/home/user/" becomes "/home/user".
    while (path.size() > 1 && path.endsWith('/')) {
        path.chop(1);
    }
    return path.toStdString();
}

std::optional<std::string> QtServices::openFileDialog(const FileDialogRequest& request) {
    QString path = QFileDialog::getOpenFileName(
        nullptr, QString::fromStdString(request.title), QString::fromStdString(request.initialFolder),
        QString::fromStdString(request.nameFilter));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path.toStdString();
}

std::optional<std::string> QtServices::saveFileDialog(const FileDialogRequest& request) {
    QString start = QString::fromStdString(request.initialFolder);
    // A suggested name is joined to the start folder with "/", or used alone when there is no
    // folder, so the dialog opens on that file name.
    if (!request.suggestedName.empty()) {
        start = start.isEmpty() ? QString::fromStdString(request.suggestedName)
                                : start + "/" + QString::fromStdString(request.suggestedName);
    }
    QString path = QFileDialog::getSaveFileName(nullptr, QString::fromStdString(request.title),
                                                start, QString::fromStdString(request.nameFilter));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path.toStdString();
}

bool QtServices::pageSetupDialog(QPrinter& printer) {
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool QtServices::printDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

void QtServices::runModal(QWidget& window) {
    // A QDialog runs its own modal exec; any other widget gets a local event loop below.
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->exec();
        return;
    }
    QEventLoop loop;
    window.setWindowModality(Qt::ApplicationModal);
    // Delete-on-close is switched off so closing only hides the window and isVisible keeps reading
    // a live object; the caller keeps ownership.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    // The loop ends when the window is hidden or closed.
    while (window.isVisible()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

ScreenArea QtServices::availableScreenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a fixed 1024 by 768 area at the origin is returned.
    if (!screen) {
        return {0, 0, 1024, 768};
    }
    QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

TextSize QtServices::measureText(const std::string& text, const std::string& fontFamily,
                                 double pointSize, bool bold) {
    QFont font(QString::fromStdString(fontFamily));
    // A size of zero or less keeps the font's default point size.
    if (pointSize > 0) {
        font.setPointSizeF(pointSize);
    }
    font.setBold(bold);
    QFontMetricsF metrics(font);
    // The huge rectangle keeps the text from being clipped, and the flag-taking boundingRect lays
    // out line breaks, so multi-line text gets its full height.
    QRectF r = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop,
                                    QString::fromStdString(text));
    return {r.width(), r.height()};
}
