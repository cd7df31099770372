#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Row edits on the parallel columns of a number array. Every column takes the same edit; an edit
// that a column refuses (a row it does not have, memory running out) leaves every column as it
// was, so the columns never drift to different lengths.
namespace DouColumns {

using Column = std::vector<double>;

// Raises OutOfBoundsException unless every column has the row.
void requireRow(std::span<Column* const> columns, int64_t row);

// Appends one row: values[k] at the end of column k.
void appendRow(std::span<Column* const> columns, std::span<const double> values);

// Inserts a row before `row` (0 to the row count; the row count appends).
void insertRow(std::span<Column* const> columns, int64_t row, std::span<const double> values);

void removeRow(std::span<Column* const> columns, int64_t row);

// Gives every column the last index: -1 empties, added rows hold 0.0. A last index below -1 is
// refused with InvalidArgumentException naming `owner`.
void resizeTo(std::span<Column* const> columns, int64_t lastIndex, const char* owner);

// Exchanges two whole rows; both rows are checked before anything moves.
void swapRows(std::span<Column* const> columns, int64_t a, int64_t b);

// The last index of a column: -1 when it is empty.
inline int64_t lastIndexOf(const Column& column) {
    return static_cast<int64_t>(column.size()) - 1;
}

}  // namespace DouColumns

namespace DouColumns {

// Keeps, in their order, the rows 0 to lastIndex for which keep(row) is true and drops the
// others; keep(row) may read row `row` of any column, which is still in place when it is asked.
template <class Keep>
void keepRows(std::span<Column* const> columns, int64_t lastIndex, Keep&& keep) {
    if (lastIndex < 0) {
        return;
    }
    requireRow(columns, lastIndex);
    std::size_t kept = 0;
    for (std::size_t row = 0; row <= static_cast<std::size_t>(lastIndex); ++row) {
        if (!keep(static_cast<int64_t>(row))) {
            continue;
        }
        for (Column* column : columns) {
            (*column)[kept] = (*column)[row];
        }
        ++kept;
    }
    const std::size_t dropped = static_cast<std::size_t>(lastIndex) + 1 - kept;
    for (Column* column : columns) {
        column->erase(column->begin() + static_cast<std::ptrdiff_t>(kept),
                      column->begin() + static_cast<std::ptrdiff_t>(kept + dropped));
    }
}

}  // namespace DouColumns
