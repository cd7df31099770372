// Copying between paired number arrays: always by value, element by element, into the
// receiver's own columns.
#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "util/Dou2Array.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("Dou2Array", method);
}

// Column numbers are 1 for ar1 and 2 for ar2; the callers below refuse any other number with a
// message box.
bool isColumn(int64_t column) {
    return column == 1 || column == 2;
}

}  // namespace

// Needs equal last indexes, compared on ar1 of each array. A mismatch only shows a message box and
// copies nothing; this array is never resized here.
void Dou2Array::CopyAnotherIntoMe(const Dou2Array& other) {
    guarded(at("CopyAnotherIntoMe"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        if (last != DouColumns::lastIndexOf(other.ar1)) {
            services().messageBox("CopyAnotherIntoMe passed a Dou2Array of a different size.");
            return;
        }
        for (int64_t row = 0; row <= last; ++row) {
            checked::at(ar1, row) = checked::at(other.ar1, row);
            checked::at(ar2, row) = checked::at(other.ar2, row);
        }
    });
}

// Copies only the rows both arrays have and never resizes. With 5 rows here and 3 in other, last
// is min(2, 4) = 2, so rows 3 and 4 keep their values.
void Dou2Array::CopyAnotherDifferentSizeIntoMe(const Dou2Array& other) {
    guarded(at("CopyAnotherDifferentSizeIntoMe"), [&] {
        const int64_t last =
            std::min(DouColumns::lastIndexOf(other.ar1), DouColumns::lastIndexOf(ar1));
        for (int64_t row = 0; row <= last; ++row) {
            checked::at(ar1, row) = checked::at(other.ar1, row);
            checked::at(ar2, row) = checked::at(other.ar2, row);
        }
    });
}

void Dou2Array::CopyIntoMe(int64_t column, std::span<const double> values) {
    guarded(at("CopyIntoMe"), [&] {
        if (!isColumn(column)) {
            services().messageBox("CopyIntoMe: Passed an inappropriate parameter value - which.");
            return;
        }
        // An empty span gives last -1, so there is no resize and no write.
        const auto last = static_cast<int64_t>(values.size()) - 1;
        // Both columns grow together and are never shrunk. Copying 3 values into 10 rows writes
        // rows 0 to 2 of the target column and leaves rows 3 to 9 as they were.
        if (DouColumns::lastIndexOf(ar1) < last) {
            DouColumns::resizeTo(columns(), last, "Dou2Array");
        }
        // Only the chosen column is written; after a growth, the other column holds whatever
        // resizeTo put in the new rows.
        std::vector<double>& target = column == 1 ? ar1 : ar2;
        for (int64_t row = 0; row <= last; ++row) {
            checked::at(target, row) = values[static_cast<std::size_t>(row)];
        }
    });
}

// Copies one column over the other within this array. Equal numbers return before either number is
// validated, so CopyToInternal(7, 7) returns without a message.
void Dou2Array::CopyToInternal(int64_t destination, int64_t source) {
    guarded(at("CopyToInternal"), [&] {
        if (destination == source) {
            return;
        }
        if (!isColumn(destination)) {
            services().messageBox("Dou2ArrayCopyToInternal passed a " +
                                  std::to_string(destination) + " that is out of range");
            return;
        }
        if (!isColumn(source)) {
            services().messageBox("Dou2ArrayCopyToInternal passed a " + std::to_string(source) +
                                  " that is out of range");
            return;
        }
        std::vector<double>& to = destination == 1 ? ar1 : ar2;
        const std::vector<double>& from = source == 1 ? ar1 : ar2;
        // The row count comes from ar1, and it is used for both the source and the destination
        // column.
        const int64_t last = DouColumns::lastIndexOf(ar1);
        for (int64_t row = 0; row <= last; ++row) {
            checked::at(to, row) = checked::at(from, row);
        }
    });
}

void Dou2Array::AddAnotherToMe(const Dou2Array& other) {
    guarded(at("AddAnotherToMe"), [&] {
        // Both sizes are read before the resize, so an array added to itself is appended once.
        const int64_t mine = DouColumns::lastIndexOf(ar1);
        const int64_t theirs = DouColumns::lastIndexOf(other.ar1);
        if (theirs < 0) {
            return;
        }
        checked::at(other.ar2, theirs);  // the other array has both columns in full
        // The new last index is mine + theirs + 1. For example, 3 rows here (mine 2) plus 2 rows
        // there (theirs 1) gives a last index of 4, which is 5 rows.
        DouColumns::resizeTo(columns(), mine + theirs + 1, "Dou2Array");
        // Row r of other lands at row mine + 1 + r, the first row after the old end. Plain
        // indexing is used because the resize and the read of other.ar2's last row both come
        // first.
        for (int64_t row = 0; row <= theirs; ++row) {
            ar1[static_cast<std::size_t>(mine + 1 + row)] =
                other.ar1[static_cast<std::size_t>(row)];
            ar2[static_cast<std::size_t>(mine + 1 + row)] =
                other.ar2[static_cast<std::size_t>(row)];
        }
    });
}
