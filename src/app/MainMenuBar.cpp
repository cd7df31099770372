#include "app/MainMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "app/MenuHandlers.h"

namespace {
QPointer<MainMenuBar> implicitInstance;
}  // namespace

MainMenuBar* MainMenuBar::Instance() {
    if (!implicitInstance) {
        implicitInstance = new MainMenuBar();
    }
    return implicitInstance;
}

MainMenuBar::MainMenuBar() : QMenuBar(nullptr) {
    Untitled0();
}

void MainMenuBar::Untitled0() {
    auto* helpMenu = new QMenu("&Help", this);
    helpMenu->setObjectName("HelpMenu");
    addMenu(helpMenu);
    // The Help menu is hidden where the platform shows the About item in the application's own
    // menu (macOS); anywhere else it is the only way to reach the item.
#ifdef Q_OS_MACOS
    helpMenu->menuAction()->setVisible(false);
#else
    helpMenu->menuAction()->setVisible(true);
#endif

    auto* about = new QAction("About PrintVelmorix", this);
    about->setObjectName("miAbout");
    about->setMenuRole(QAction::AboutRole);
    about->setVisible(true);
    about->setEnabled(true);
    connect(about, &QAction::triggered, this,
            [name = about->objectName().toStdString()] { MenuHandlers::Invoke(name); });

    findChild<QMenu*>("HelpMenu")->addAction(about);
}
