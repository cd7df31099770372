#pragma once

#include <QMenuBar>

// The application's menu bar: the "&Help" menu with the one item "About PrintVelmorix" (named
// "miAbout"). On macOS the item moves to the application's own menu; elsewhere the Help menu is
// shown so that the item can be reached. Choosing an item runs the handler registered under its
// name (MenuHandlers).
class MainMenuBar : public QMenuBar {
    Q_OBJECT

  public:
    // The single instance, created on the first request. The main window takes it as its menu
    // bar; should a window delete it, the next request makes a new one.
    static MainMenuBar* Instance();

    // Builds the menus on this bar.
    void Untitled0();

  private:
    MainMenuBar();
};
