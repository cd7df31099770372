/*
 * Implements the desktop services with Qt widgets. Most calls open a blocking dialog and turn its
 * outcome into a return value. Error reports go to an installed presenter or else to a modeless
 * box. Running a plain window modally spins a local event loop until the window hides.
 */
#include "platform/widgets/QtServices.h"

#include <QApplication>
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
#include <QWidget>

// Messages and reports carry outside text (a design's name, a file's path): shown as rich text,
// a name such as "Boat<b>" would turn the rest bold or vanish.
void QtServices::messageBox(const std::string& text) {
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.exec();
}

void QtServices::beep() {
    QApplication::beep();
}

void QtServices::showErrorReport(const std::string& report) {
    // An installed presenter takes over the report entirely.
    if (presenter_) {
        presenter_(report);
        return;
    }
    // Modeless and deleted on close, so the call returns at once and the box frees itself.
    auto* box = new QMessageBox(QMessageBox::Warning, "Oops! Error Message",
                                QString::fromStdString(report));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

bool QtServices::shiftDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool QtServices::optionDown() {
    auto mods = QGuiApplication::queryKeyboardModifiers();
    // Either Alt or Control counts as the option key.
    return mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::ControlModifier);
}

std::optional<std::string> QtServices::openFileDialog(const FileDialogRequest& request) {
    QString path = QFileDialog::getOpenFileName(nullptr, QString::fromStdString(request.title),
                                                QString::fromStdString(request.initialFolder),
                                                QString::fromStdString(request.nameFilter));
    // Qt returns an empty path when the user cancels.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path.toStdString();
}

std::optional<std::string> QtServices::saveFileDialog(const FileDialogRequest& request) {
    QString start = QString::fromStdString(request.initialFolder);
    if (!request.suggestedName.empty()) {
        // Joins the folder and the suggested name so the dialog opens on that file; with no
        // folder, the name alone is used.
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
    // Dialogs run their own modal loop.
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->exec();
        return;
    }
    QEventLoop loop;
    window.setWindowModality(Qt::ApplicationModal);
    // Keeps the window alive after it closes, so the loop below can still ask whether it is
    // visible.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    // The loop ends when the window is hidden or closed.
    while (window.isVisible()) {
        // Blocks until events arrive instead of spinning.
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

ScreenArea QtServices::availableScreenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        // Fallback area when no screen is known.
        return {0, 0, 1024, 768};
    }
    QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

TextSize QtServices::measureText(const std::string& text, const std::string& fontFamily,
                                 double pointSize, bool bold) {
    QFont font(QString::fromStdString(fontFamily));
    // A non-positive size keeps the font's default size.
    if (pointSize > 0) {
        font.setPointSizeF(pointSize);
    }
    font.setBold(bold);
    QFontMetricsF metrics(font);
    // The large rectangle gives room for the whole text, and the result is its extent; line breaks
    // add height.
    QRectF r = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop,
                                    QString::fromStdString(text));
    return {r.width(), r.height()};
}
