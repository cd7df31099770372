#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "util/DouColumns.h"

// Three parallel columns of doubles addressed by one row index from 0: row r is the triple
// ar1[r], ar2[r], ar3[r]. Sizes are given as a last index, -1 for an empty array. Every
// operation (but the constructor without arguments) reports an unexpected failure through the
// closing handler and returns its default; a refused edit leaves all three columns as they were.
class Dou3Array {
  public:
    Dou3Array() = default;
    // A last index n gives n + 1 rows holding 0.0; -1 gives an empty array.
    explicit Dou3Array(int64_t lastIndex);

    // Size.
    void ResizeTo(int64_t lastIndex);
    int64_t riLastIndex() const;

    // Element access. Get with a column other than 1, 2 or 3 answers 0.0 and reports nothing.
    double Get(int64_t column, int64_t row) const;
    double Get1(int64_t row) const;
    double Get2(int64_t row) const;
    double Get3(int64_t row) const;
    void Set(int64_t row, double value1, double value2, double value3);
    void Set1(int64_t row, double value);
    void Set2(int64_t row, double value);
    void Set3(int64_t row, double value);

    // Row edits.
    void Add(double value1, double value2, double value3);
    // Inserts before `row`; a row equal to the number of rows appends.
    void AddAt(int64_t row, double value1, double value2, double value3);
    void Remove(int64_t row);
    void Swap(int64_t rowA, int64_t rowB);
    void Reverse();

    // Ascending order of ar1, each row kept whole; rows with equal ar1 keep their order.
    void Sort();

    // Copying by value; the argument is only read and not kept.
    void CopyAnotherIntoMe(const Dou3Array& other);
    void CopyAnotherDifferentSizeIntoMe(const Dou3Array& other);
    void CopyIntoMe(int64_t column, std::span<const double> values);
    void CopyToInternal(int64_t destination, int64_t source);

    // Debug output.
    // Writes the plain dump to Desktop/DeBug; true when the file was written.
    bool DesktopAllDebug() const;
    void DisplayAll() const;
    void DisplayFirst(int64_t count) const;
    void DisplayLast(int64_t count) const;
    void DisplayOneAfterAnother() const;
    void DisplayAllListBox() const;
    // Writes the captioned dump to Desktop/DeBug_Pelk; true when the file was written.
    bool DesktopAllDebugMessage(const std::string& title, const std::string& namePart,
                                const std::string& caption1, const std::string& caption2,
                                const std::string& caption3, int64_t lastRow) const;

    std::vector<double> ar1;
    std::vector<double> ar2;
    std::vector<double> ar3;
    std::string sNameForDebug;

  private:
    std::array<DouColumns::Column*, 3> columns() { return {&ar1, &ar2, &ar3}; }
    std::vector<double>* column(int64_t number);
};
