#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "util/DouColumns.h"

// Two parallel columns of doubles addressed by one row index from 0: row r pairs ar1[r] with
// ar2[r]. Sizes are given as a last index, -1 for an empty array. Every operation (but the
// constructor without arguments) reports an unexpected failure through the closing handler and
// returns its default; a refused edit leaves both columns as they were.
class Dou2Array {
  public:
    Dou2Array() = default;
    // A last index n gives n + 1 rows holding 0.0; -1 gives an empty array.
    explicit Dou2Array(int64_t lastIndex);

    // Size.
    void ResizeTo(int64_t lastIndex);
    int64_t LastIndex() const;
    int64_t NumElement() const;

    // Element access. Get with a column other than 1 or 2 answers 0.0 and reports nothing.
    double Get1(int64_t row) const;
    double Get2(int64_t row) const;
    double Get(int64_t column, int64_t row) const;
    void Set1(int64_t row, double value);
    void Set2(int64_t row, double value);
    void Set(int64_t row, double value1, double value2);

    // Row edits.
    void AddRow(double value1, double value2);
    void Add(double value1, double value2);
    // Inserts before `row`; a row equal to NumElement appends.
    void AddAt(int64_t row, double value1, double value2);
    void RemoveAt(int64_t row);
    void Swap(int64_t rowA, int64_t rowB);
    void Reverse();

    // Searching (a row, or -1 when there is none), ordering and cleaning.
    int64_t HasThisValue_ar1(double value) const;
    int64_t HasThisValue(int64_t column, double value) const;
    int64_t SameAsMe_ar1(int64_t row) const;
    void RemoveTooBigValue_ar1(double limit);
    void RemoveAdjacentSameValue();
    void Sort();
    int64_t PutMeInOrder(int64_t row);

    // Copying by value; the argument is only read and not kept.
    void CopyAnotherIntoMe(const Dou2Array& other);
    void CopyAnotherDifferentSizeIntoMe(const Dou2Array& other);
    void CopyIntoMe(int64_t column, std::span<const double> values);
    void CopyToInternal(int64_t destination, int64_t source);
    void AddAnotherToMe(const Dou2Array& other);

    // Debug output.
    void DisplayAll() const;
    void DisplayHead(int64_t count) const;
    void DisplayTail(int64_t count) const;
    void DisplayOneAfterAnother() const;
    // Writes the captioned dump to Desktop/DeBug_Pelk; true when the file was written.
    bool DiskAllDebugMessage(const std::string& message, const std::string& namePart,
                             const std::string& heading1, const std::string& heading2,
                             int64_t rowCap) const;
    void DisplayAllListBox() const;
    std::string DebugDataString() const;

    std::vector<double> ar1;
    std::vector<double> ar2;
    std::string sNameForDebug;

  private:
    std::array<DouColumns::Column*, 2> columns() { return {&ar1, &ar2}; }
    std::string displayRows(int64_t first, int64_t last) const;
};
