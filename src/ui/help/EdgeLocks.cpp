/*
 * Repositions registered controls for a new window size from each control's layout rectangle and
 * edge locks.
 */
#include "ui/help/EdgeLocks.h"

#include <QWidget>

namespace {

// One axis: the start and length of a control for a window grown by `growth`.
std::pair<int, int> lockedSpan(int start, int length, bool lockStart, bool lockEnd, int growth) {
    // Suppose a control at x 20 and width 100 sits in a window grown by 50. Locked left and right,
    // it keeps x 20 and gets width 150. Locked right alone, it moves to x 70 and keeps width 100.
    if (lockStart && lockEnd) {
        return {start, length + growth};
    }
    if (lockEnd) {
        return {start + growth, length};
    }
    return {start, length};
}

}  // namespace

void EdgeLocks::add(QWidget* control, QRect layout, int edges) {
    control->setGeometry(layout);
    entries_.push_back({control, layout, edges});
}

void EdgeLocks::apply(QSize windowSize) const {
    const int dx = windowSize.width() - layoutSize_.width();
    const int dy = windowSize.height() - layoutSize_.height();
    for (const Entry& e : entries_) {
        auto [x, w] =
            lockedSpan(e.layout.x(), e.layout.width(), e.edges & Left, e.edges & Right, dx);
        auto [y, h] =
            lockedSpan(e.layout.y(), e.layout.height(), e.edges & Top, e.edges & Bottom, dy);
        // A window smaller than the layout size can make a stretched length negative; such a
        // length is clamped to zero.
        e.control->setGeometry(x, y, std::max(w, 0), std::max(h, 0));
    }
}
