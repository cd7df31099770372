#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"

// Checked access: a bad index or a missing object raises the run-time exception that the
// closing handlers report, never undefined behaviour.
namespace checked {

[[noreturn]] void throwOutOfBounds(int64_t index, std::size_t size);

template <class T>
T& at(std::vector<T>& v, int64_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= v.size()) {
        throwOutOfBounds(index, v.size());
    }
    return v[static_cast<std::size_t>(index)];
}

template <class T>
const T& at(const std::vector<T>& v, int64_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= v.size()) {
        throwOutOfBounds(index, v.size());
    }
    return v[static_cast<std::size_t>(index)];
}

// Dereferences an object that may be missing.
template <class P>
auto& deref(const P& pointer) {
    if (!pointer) {
        throw NilObjectException("Nil object");
    }
    return *pointer;
}

}  // namespace checked
