/*
 * Core of the three-column array: construction, sizing, element access and whole-row edits. Each
 * method runs its body inside guarded, with a Location naming Dou3Array and the method. Row edits
 * pass all three columns through columns() to the DouColumns helpers, so ar1, ar2 and ar3 change
 * together. The size is read from ar1 alone. The private column() turns a column number into its
 * vector for the copy methods, which refuse a number when it answers nullptr.
 */
#include "util/Dou3Array.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"

namespace {

constexpr Location at(std::string_view method) {
    return where::classMethod("Dou3Array", method);
}

}  // namespace

// Goes through ResizeTo, so a bad last index is handled as in any later resize.
Dou3Array::Dou3Array(int64_t lastIndex) {
    ResizeTo(lastIndex);
}

// Maps 1, 2 and 3 to ar1, ar2 and ar3; any other number, including 0 and negative numbers, gives
// nullptr. It is not const, which is why the const Get below repeats the switch instead of calling
// it.
std::vector<double>* Dou3Array::column(int64_t number) {
    switch (number) {
        case 1:
            return &ar1;
        case 2:
            return &ar2;
        case 3:
            return &ar3;
        default:
            return nullptr;
    }
}

void Dou3Array::ResizeTo(int64_t lastIndex) {
    guarded(at("ResizeTo"), [&] { DouColumns::resizeTo(columns(), lastIndex, "Dou3Array"); });
}

// The last index of ar1 only; ar2 and ar3 are not consulted.
int64_t Dou3Array::riLastIndex() const {
    return guarded(at("riLastIndex"), [&] { return DouColumns::lastIndexOf(ar1); });
}

double Dou3Array::Get(int64_t number, int64_t row) const {
    return guarded(at("Get"), [&] {
        switch (number) {
            case 1:
                return checked::at(ar1, row);
            case 2:
                return checked::at(ar2, row);
            case 3:
                return checked::at(ar3, row);
            default:
                return 0.0;
        }
    });
}

double Dou3Array::Get1(int64_t row) const {
    return guarded(at("Get1"), [&] { return checked::at(ar1, row); });
}

double Dou3Array::Get2(int64_t row) const {
    return guarded(at("Get2"), [&] { return checked::at(ar2, row); });
}

double Dou3Array::Get3(int64_t row) const {
    return guarded(at("Get3"), [&] { return checked::at(ar3, row); });
}

// requireRow checks the row over all three columns before the plain indexing below, so either all
// three values are written or none is.
void Dou3Array::Set(int64_t row, double value1, double value2, double value3) {
    guarded(at("Set"), [&] {
        DouColumns::requireRow(columns(), row);
        const auto r = static_cast<std::size_t>(row);
        ar1[r] = value1;
        ar2[r] = value2;
        ar3[r] = value3;
    });
}

void Dou3Array::Set1(int64_t row, double value) {
    guarded(at("Set1"), [&] { checked::at(ar1, row) = value; });
}

void Dou3Array::Set2(int64_t row, double value) {
    guarded(at("Set2"), [&] { checked::at(ar2, row) = value; });
}

void Dou3Array::Set3(int64_t row, double value) {
    guarded(at("Set3"), [&] { checked::at(ar3, row) = value; });
}

// The triple is packed in column order, so appendRow adds value1 to ar1, value2 to ar2 and value3
// to ar3.
void Dou3Array::Add(double value1, double value2, double value3) {
    guarded(at("Add"), [&] {
        const double values[] = {value1, value2, value3};
        DouColumns::appendRow(columns(), values);
    });
}

// insertRow receives the same column-ordered triple, so all three values go to the same row.
void Dou3Array::AddAt(int64_t row, double value1, double value2, double value3) {
    guarded(at("AddAt"), [&] {
        const double values[] = {value1, value2, value3};
        DouColumns::insertRow(columns(), row, values);
    });
}

void Dou3Array::Remove(int64_t row) {
    guarded(at("Remove"), [&] { DouColumns::removeRow(columns(), row); });
}

void Dou3Array::Swap(int64_t rowA, int64_t rowB) {
    guarded(at("Swap"), [&] { DouColumns::swapRows(columns(), rowA, rowB); });
}

// The count of elements to reverse comes from ar1, and requireRow on that last row comes before
// any column is touched. An empty array returns first.
void Dou3Array::Reverse() {
    guarded(at("Reverse"), [&] {
        const int64_t last = DouColumns::lastIndexOf(ar1);
        if (last < 0) {
            return;
        }
        DouColumns::requireRow(columns(), last);
        // With last 2, each column's first three elements are reversed, so a row r triple moves to
        // row 2 - r as a whole.
        for (DouColumns::Column* c : columns()) {
            std::reverse(c->begin(), c->begin() + last + 1);
        }
    });
}
