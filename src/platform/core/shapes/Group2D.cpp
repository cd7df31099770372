/*
 * Keeps shared members in the order they were added and paints them inside the group's local
 * frame, so each member's own frame nests inside the group's frame. Add uses holds to refuse
 * cycles.
 */
#include "platform/core/shapes/Group2D.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/Exceptions.h"

void Group2D::paint(QPainter& painter) const {
    if (!drawable()) {
        return;
    }
    LocalFrame frame(painter, *this);
    for (const Object2DPtr& item : items_) {
        // Each member's LocalFrame saves and restores the painter, so one member's transform does
        // not carry over to the next member.
        item->paint(painter);
    }
}

void Group2D::Add(Object2DPtr shape) {
    if (!shape) {
        throw NilObjectException("Group2D.Add: no shape to add");
    }
    // Example: group A holds group B. Then B.Add(A) throws, because A.holds(B) is true. A shape
    // that is not a group can never make a cycle.
    if (auto* group = dynamic_cast<const Group2D*>(shape.get()); group && group->holds(this)) {
        throw InvalidArgumentException("Group2D.Add: a group cannot contain itself");
    }
    items_.push_back(std::move(shape));
}

void Group2D::Remove(const Object2DPtr& shape) {
    // Matching is by pointer, and only the first place is removed; if the same shape is listed
    // again later, that place stays.
    auto it = std::find(items_.begin(), items_.end(), shape);
    if (it != items_.end()) {
        items_.erase(it);
    }
}

Object2DPtr Group2D::Item(int64_t i) const {
    return checked::at(items_, i);
}

bool Group2D::holds(const Object2D* shape) const {
    if (shape == this) {
        return true;
    }
    for (const Object2DPtr& item : items_) {
        if (item.get() == shape) {
            return true;
        }
        // The recursion ends because Add refuses cycles; its depth follows how deeply the groups
        // are nested.
        if (auto* group = dynamic_cast<const Group2D*>(item.get()); group && group->holds(shape)) {
            return true;
        }
    }
    return false;
}
