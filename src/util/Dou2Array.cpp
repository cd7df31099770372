/*
 * Core of the paired-column array: construction, sizing, single-element access and whole-row
 * edits. Each method runs its body inside guarded, with a Location that pairs the class name with
 * the method name. Row edits pass both columns together through columns() to the DouColumns
 * helpers, so ar1 and ar2 change as one. Every size read here comes from ar1 alone through
 * lastIndexOf.
 */
#include "util/Dou2Array.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

// Builds the Location handed to guarded, tagging it with this class and the given method name.
constexpr Location at(std::string_view method) {
    return where::classMethod("Dou2Array", method);
}

}  // namespace

// Goes through ResizeTo, so a bad last index given here is handled the same way as in a later
// resize.
Dou2Array::Dou2Array(int64_t lastIndex) {
    ResizeTo(lastIndex);
}

void Dou2Array::ResizeTo(int64_t lastIndex) {
    guarded(at("ResizeTo"), [&] { DouColumns::resizeTo(columns(), lastIndex, "Dou2Array"); });
}

// Only ar1 is measured; ar2 is not consulted.
int64_t Dou2Array::LastIndex() const {
    return guarded(at("LastIndex"), [&] { return DouColumns::lastIndexOf(ar1); });
}

// One more than the last index of ar1, so an empty array (-1) gives 0 and a last index of 4 gives
// 5 rows.
int64_t Dou2Array::NumElement() const {
    return guarded(at("NumElement"), [&] { return DouColumns::lastIndexOf(ar1) + 1; });
}

double Dou2Array::Get1(int64_t row) const {
    return guarded(at("Get1"), [&] { return checked::at(ar1, row); });
}

double Dou2Array::Get2(int64_t row) const {
    return guarded(at("Get2"), [&] { return checked::at(ar2, row); });
}

double Dou2Array::Get(int64_t column, int64_t row) const {
    return guarded(at("Get"), [&] {
        switch (column) {
            case 1:
                return checked::at(ar1, row);
            case 2:
                return checked::at(ar2, row);
            default:
                return 0.0;
        }
    });
}

void Dou2Array::Set1(int64_t row, double value) {
    guarded(at("Set1"), [&] { checked::at(ar1, row) = value; });
}

void Dou2Array::Set2(int64_t row, double value) {
    guarded(at("Set2"), [&] { checked::at(ar2, row) = value; });
}

// requireRow is run over both columns before any write, and only then does the plain indexing
// below run, so the two values are written together or not at all.
void Dou2Array::Set(int64_t row, double value1, double value2) {
    guarded(at("Set"), [&] {
        DouColumns::requireRow(columns(), row);
        ar1[static_cast<std::size_t>(row)] = value1;
        ar2[static_cast<std::size_t>(row)] = value2;
    });
}

// Same body as Add: the pair goes to appendRow in column order, value1 to ar1 and value2 to ar2.
void Dou2Array::AddRow(double value1, double value2) {
    guarded(at("AddRow"), [&] {
        const double values[] = {value1, value2};
        DouColumns::appendRow(columns(), values);
    });
}

void Dou2Array::Add(double value1, double value2) {
    guarded(at("Add"), [&] {
        const double values[] = {value1, value2};
        DouColumns::appendRow(columns(), values);
    });
}

// The pair is packed in column order so insertRow can place one value in each column at the same
// row.
void Dou2Array::AddAt(int64_t row, double value1, double value2) {
    guarded(at("AddAt"), [&] {
        const double values[] = {value1, value2};
        DouColumns::insertRow(columns(), row, values);
    });
}

void Dou2Array::RemoveAt(int64_t row) {
    guarded(at("RemoveAt"), [&] { DouColumns::removeRow(columns(), row); });
}

void Dou2Array::Swap(int64_t rowA, int64_t rowB) {
    guarded(at("Swap"), [&] { DouColumns::swapRows(columns(), rowA, rowB); });
}

// Only the first last + 1 elements of each column are reversed, with the count taken from ar1. An
// empty array (last -1) returns before any check.
void Dou2Array::Reverse() {
    guarded(at("Reverse"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        if (last < 0) {
            return;
        }
        DouColumns::requireRow(columns(), last);
        for (DouColumns::Column* column : columns()) {
            // With ar1 {1, 2, 3}, last is 2 and begin to begin + 3 becomes {3, 2, 1}; ar2 is
            // reversed over the same range, so each pair stays together.
            std::reverse(column->begin(), column->begin() + last + 1);
        }
    });
}
