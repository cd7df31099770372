/*
 * Stacks one radio button per item in a QButtonGroup whose ids are the item indices, so an index
 * names the selection. reported_ holds the last index the owner learnt, from SetSelectedIndex or
 * from a reported click, and the click handler compares against it.
 */
#include "ui/main/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "platform/core/Checked.h"

RadioGroup::RadioGroup(const std::vector<const char*>& items, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    for (const char* text : items) {
        auto* button = new QRadioButton(QString::fromUtf8(text), this);
        // The id is the position in buttons_, which SelectedIndex and Item rely on.
        group_->addButton(button, static_cast<int>(buttons_.size()));
        buttons_.push_back(button);
    }
    if (!buttons_.empty()) {
        // The first item starts selected, matching reported_'s initial 0.
        buttons_.front()->setChecked(true);
    }
    // Only a click by the user that selects another item reports a change; setChecked from code
    // and a click on the item already selected do not.
    connect(group_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        const int64_t index = group_->id(button);
        if (index == reported_) {
            return;
        }
        reported_ = index;
        if (SelectionChanged) {
            SelectionChanged(*this, *static_cast<QRadioButton*>(button));
        }
    });
}

int64_t RadioGroup::SelectedIndex() const {
    // checkedId gives -1 when no button is checked, as with an empty item list.
    return group_->checkedId();
}

void RadioGroup::SetSelectedIndex(int64_t index) {
    checked::at(buttons_, index)->setChecked(true);
    // Updating reported_ here means a later click on this same item is treated as no change.
    reported_ = index;
}

QRadioButton* RadioGroup::Item(int64_t index) const {
    return checked::at(buttons_, index);
}

void RadioGroup::Event_Opening() {
    if (Opening) {
        Opening(*this);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (buttons_.empty()) {
        return;
    }
    const int rows = static_cast<int>(buttons_.size());
    for (int i = 0; i < rows; ++i) {
        // Integer division spreads the rounding over the rows: 100 pixels in 3 rows give 33, 33
        // and 34.
        const int top = height() * i / rows;
        const int bottom = height() * (i + 1) / rows;
        buttons_[static_cast<std::size_t>(i)]->setGeometry(0, top, width(), bottom - top);
    }
}
