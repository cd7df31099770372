/*
 * Raises the out-of-bounds exception for checked::at: index 7 of a 5-element vector gives "Index 7
 * outside 0 to 4".
 */
#include "platform/core/Checked.h"

namespace checked {

void throwOutOfBounds(int64_t index, std::size_t size) {
    throw OutOfBoundsException("Index " + std::to_string(index) + " outside 0 to " +
                               std::to_string(static_cast<int64_t>(size) - 1));
}

}  // namespace checked
