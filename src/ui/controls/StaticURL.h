#pragma once

#include <functional>
#include <string>

#include "ui/controls/EventLabel.h"

// A label that behaves as a hyperlink: blue and underlined, purple under the pointer, red while
// pressed. A click (a release inside the label) opens URL, or the label's text when URL is
// empty, in the default browser.
class StaticURL : public EventLabel {
    Q_OBJECT
  public:
    explicit StaticURL(QWidget* parent = nullptr);

    std::string URL;

    // Raised at the end of the opening, after the colour and underline are set.
    std::function<void(StaticURL&)> OpenStaticURL;

    // The control's opening: the window calls it once, after all its controls exist.
    void Event_Opening();
    // Does nothing.
    void Untitled() {}

  protected:
    bool Event_MouseDown(int64_t x, int64_t y) override;
    void Event_MouseUp(int64_t x, int64_t y) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
};
