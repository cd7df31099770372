/*
 * Applies each row edit to every column. It checks all columns before changing any, or it undoes
 * the columns already changed when one column refuses. Signed row numbers are checked for range
 * before at() converts them to indexes.
 */
#include "util/DouColumns.h"

#include <string>
#include <utility>

#include "platform/core/Checked.h"
#include "platform/core/Exceptions.h"

namespace DouColumns {

namespace {

std::size_t at(int64_t row) {
    return static_cast<std::size_t>(row);
}

void requireInsertPosition(const Column& column, int64_t row) {
    // A row equal to the size is allowed, since inserting there appends, so the limit reported is
    // size + 1.
    if (row < 0 || at(row) > column.size()) {
        checked::throwOutOfBounds(row, column.size() + 1);
    }
}

}  // namespace

void requireRow(std::span<Column* const> columns, int64_t row) {
    for (Column* column : columns) {
        if (row < 0 || at(row) >= column->size()) {
            checked::throwOutOfBounds(row, column->size());
        }
    }
}

void appendRow(std::span<Column* const> columns, std::span<const double> values) {
    std::size_t done = 0;
    try {
        for (; done < columns.size(); ++done) {
            columns[done]->push_back(values[done]);
        }
    } catch (...) {
        // done counts the columns that took the value, and only those lose their last element
        // again. If column 2 throws, columns 1 and 0 are popped.
        while (done > 0) {
            columns[--done]->pop_back();
        }
        throw;
    }
}

void insertRow(std::span<Column* const> columns, int64_t row, std::span<const double> values) {
    for (Column* column : columns) {
        requireInsertPosition(*column, row);
    }
    std::size_t done = 0;
    try {
        for (; done < columns.size(); ++done) {
            Column& column = *columns[done];
            column.insert(column.begin() + row, values[done]);
        }
    } catch (...) {
        // Erasing at the same row undoes the insert in each column edited before the one that
        // threw.
        while (done > 0) {
            Column& column = *columns[--done];
            column.erase(column.begin() + row);
        }
        throw;
    }
}

void removeRow(std::span<Column* const> columns, int64_t row) {
    // Every column is checked before any erase, so a row missing from one column leaves all
    // columns untouched.
    requireRow(columns, row);
    for (Column* column : columns) {
        column->erase(column->begin() + row);
    }
}

void resizeTo(std::span<Column* const> columns, int64_t lastIndex, const char* owner) {
    if (lastIndex < -1) {
        throw InvalidArgumentException(std::string(owner) + ".ResizeTo: the last index " +
                                       std::to_string(lastIndex) +
                                       " is below -1, the last index of an empty array.");
    }
    // A last index of -1 gives 0 rows and empties every column; 4 gives 5 rows.
    const std::size_t rows = static_cast<std::size_t>(lastIndex) + 1;
    // Reserving first is the only step that can fail; after it no column can refuse.
    for (Column* column : columns) {
        column->reserve(rows);
    }
    for (Column* column : columns) {
        column->resize(rows);
    }
}

void swapRows(std::span<Column* const> columns, int64_t a, int64_t b) {
    requireRow(columns, a);
    requireRow(columns, b);
    for (Column* column : columns) {
        std::swap((*column)[at(a)], (*column)[at(b)]);
    }
}

}  // namespace DouColumns
