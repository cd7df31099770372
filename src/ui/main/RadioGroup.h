#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

// The design toolkit's radio group: a column of radio buttons, exactly one selected, addressed
// by index. The user's choice of another item raises SelectionChanged with the button chosen;
// setting the index from code raises nothing.
class RadioGroup : public QWidget {
    Q_OBJECT
  public:
    // The items are stacked vertically in equal rows over the control's height.
    RadioGroup(const std::vector<const char*>& items, QWidget* parent = nullptr);

    int64_t SelectedIndex() const;
    void SetSelectedIndex(int64_t index);
    int64_t Count() const { return static_cast<int64_t>(buttons_.size()); }
    QRadioButton* Item(int64_t index) const;

    std::function<void(RadioGroup&, QRadioButton&)> SelectionChanged;
    std::function<void(RadioGroup&)> Opening;

    // The control's opening: the window calls it once, after all its controls exist.
    void Event_Opening();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    int64_t reported_ = 0;  // the selection as the owner last learnt it
};
