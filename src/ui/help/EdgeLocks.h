#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Keeps controls at fixed distances from the window edges they are locked to: locked to both
// left and right (or top and bottom) a control stretches with the window, locked to the right
// (or bottom) alone it follows that edge, otherwise it stays where it was laid out.
class EdgeLocks {
  public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8, All = 15 };

    // The window's size at which the controls' layout positions were given.
    explicit EdgeLocks(QSize layoutSize) : layoutSize_(layoutSize) {}

    // Places the control at its layout rectangle and remembers its locks.
    void add(QWidget* control, QRect layout, int edges);
    // Moves and sizes every control for the window's new size.
    void apply(QSize windowSize) const;

  private:
    struct Entry {
        QWidget* control;
        QRect layout;
        int edges;
    };
    QSize layoutSize_;
    std::vector<Entry> entries_;
};
