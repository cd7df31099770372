#pragma once

#include <memory>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/shapes/Object2D.h"

// Run-time kind tests and casts of shared shapes. A kind passes the test of each of its base
// kinds too (an ArcShape is an OvalShape and a RectShape).
template <class Kind>
bool isA(const Object2DPtr& shape) {
    return dynamic_cast<const Kind*>(shape.get()) != nullptr;
}

// The shape as the kind; a missing shape raises NilObjectException, a shape of another kind
// TypeMismatchException.
template <class Kind>
std::shared_ptr<Kind> shapeAs(const Object2DPtr& shape) {
    if (!shape) {
        throw NilObjectException("No shape to take as a " + std::string(Kind::kTypeName));
    }
    auto cast = std::dynamic_pointer_cast<Kind>(shape);
    if (!cast) {
        throw TypeMismatchException("A " + std::string(shape->typeName()) + " is not a " +
                                    std::string(Kind::kTypeName));
    }
    return cast;
}
