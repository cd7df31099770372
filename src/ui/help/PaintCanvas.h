#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A canvas whose painting and mouse presses are handled by its window. A press that the
// window's handler claims (returns true) brings the matching release to the same canvas.
class PaintCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PaintCanvas(QWidget* parent = nullptr);

    std::function<void(QPainter&)> onPaint;
    std::function<bool()> onMouseDown;
    std::function<void()> onMouseUp;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressClaimed_ = false;
};
