#include <QApplication>
#include <exception>
#include <memory>

#include "app/winReportError.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "platform/widgets/QtServices.h"
#include "ui/startup/AppOpening.h"
#include "ui/startup/WorkNoticeWindow.h"

int main(int argc, char** argv) {
    // Qt 6 draws at the screen's full resolution by itself; fractional scale factors are kept
    // as they are rather than rounded.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("PrintVelmorix");
    QCoreApplication::setOrganizationDomain("printvelmorix.org");
    QCoreApplication::setApplicationVersion("1.0.0");

    auto qtServices = std::make_unique<QtServices>();
    installErrorReportWindow(*qtServices);
    installServices(std::move(qtServices));

    AppOpening::EarlyStartup();
    WorkNoticeWindow::Install();
    try {
        if (AppOpening::Event_Opening() == AppOpening::Outcome::Quit) {
            return 0;
        }
    } catch (const std::exception& e) {
        // The opening catches nothing: its failure is the unhandled-exception report, and the
        // program cannot go on without its window.
        services().messageBox("An unexpected " + RuntimeExceptionExtension::Type(e) +
                              " ended the start-up: " + e.what());
        return 1;
    }
    return app.exec();
}
