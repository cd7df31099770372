#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/shapes/Object2D.h"

// An ordered group of shapes (and groups), painted in the order they were added, at the group's
// own position, rotation and scale (a new group adds no offset). A group holds its members by
// reference: the same shape may be in several groups, and changes to it show in each.
class Group2D : public Object2D {
  public:
    static constexpr std::string_view kTypeName = "Group2D";
    std::string_view typeName() const override { return kTypeName; }
    void paint(QPainter& painter) const override;

    // Appends a shape at the end. A missing shape raises NilObjectException; a group that
    // holds this group (or is it) raises InvalidArgumentException, since it would paint itself
    // without end.
    void Add(Object2DPtr shape);
    void AddObject(Object2DPtr shape) { Add(std::move(shape)); }
    // Removes the first place that holds this shape; a shape not in the group changes nothing.
    void Remove(const Object2DPtr& shape);

    int64_t Count() const { return static_cast<int64_t>(items_.size()); }
    // Member i; an index outside 0 .. Count() - 1 raises OutOfBoundsException.
    Object2DPtr Item(int64_t i) const;

    // Whether the shape is this group or lies in it, at any depth.
    bool holds(const Object2D* shape) const;

  private:
    std::vector<Object2DPtr> items_;
};

using Group2DPtr = std::shared_ptr<Group2D>;
