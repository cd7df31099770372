// Copying between tripled number arrays: always by value, element by element, into the
// receiver's own columns.
#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "util/Dou3Array.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("Dou3Array", method);
}

// Copies rows 0 to last of all three columns from one array to the other; last -1 copies nothing.
// The callers below choose last, and this helper never resizes.
void copyRows(Dou3Array& to, const Dou3Array& from, int64_t last) {
    for (int64_t row = 0; row <= last; ++row) {
        checked::at(to.ar1, row) = checked::at(from.ar1, row);
        checked::at(to.ar2, row) = checked::at(from.ar2, row);
        checked::at(to.ar3, row) = checked::at(from.ar3, row);
    }
}

}  // namespace

// Needs equal last indexes, compared on ar1 of each; a mismatch shows a message box and leaves
// this array untouched.
void Dou3Array::CopyAnotherIntoMe(const Dou3Array& other) {
    guarded(at("CopyAnotherIntoMe"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        if (last != DouColumns::lastIndexOf(other.ar1)) {
            services().messageBox("CopyAnotherIntoMe passed a Dou3Array of a different size.");
            return;
        }
        copyRows(*this, other, last);
    });
}

// Copies only the rows both arrays share. For example, 4 rows here and 6 in other give last min(5,
// 3) = 3, so rows 4 and 5 of other are ignored.
void Dou3Array::CopyAnotherDifferentSizeIntoMe(const Dou3Array& other) {
    guarded(at("CopyAnotherDifferentSizeIntoMe"), [&] {
        copyRows(*this, other,
                 std::min(DouColumns::lastIndexOf(other.ar1), DouColumns::lastIndexOf(ar1)));
    });
}

void Dou3Array::CopyIntoMe(int64_t number, std::span<const double> values) {
    guarded(at("CopyIntoMe"), [&] {
        // The column number is checked before any resize, so a bad number leaves the array as it
        // was.
        std::vector<double>* target = column(number);
        if (!target) {
            services().messageBox("CopyIntoMe: Passed an inappropriate parameter value - which.");
            return;
        }
        const auto last = static_cast<int64_t>(values.size()) - 1;
        // Grows all three columns together and never shrinks them. Fewer values than rows writes
        // only the leading rows of the target column.
        if (DouColumns::lastIndexOf(ar1) < last) {
            DouColumns::resizeTo(columns(), last, "Dou3Array");
        }
        for (int64_t row = 0; row <= last; ++row) {
            checked::at(*target, row) = values[static_cast<std::size_t>(row)];
        }
    });
}

void Dou3Array::CopyToInternal(int64_t destination, int64_t source) {
    guarded(at("CopyToInternal"), [&] {
        // Equal numbers return before validation, so even an out-of-range pair such as (0, 0)
        // shows no message.
        if (destination == source) {
            return;
        }
        std::vector<double>* to = column(destination);
        if (!to) {
            services().messageBox("Dou3ArrayCopyToInternal passed a " +
                                  std::to_string(destination) + " that is out of range");
            return;
        }
        const std::vector<double>* from = column(source);
        if (!from) {
            services().messageBox("Dou3ArrayCopyToInternal passed a " + std::to_string(source) +
                                  " that is out of range");
            return;
        }
        // The row count comes from ar1 and is used for both columns.
        const int64_t last = DouColumns::lastIndexOf(ar1);
        for (int64_t row = 0; row <= last; ++row) {
            checked::at(*to, row) = checked::at(*from, row);
        }
    });
}
