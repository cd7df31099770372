#pragma once

#include <cstdint>
#include <string>

// Lengths in whole millimetres shown as short feet-and-inches texts beside the millimetre values
// of the main window.
namespace UnitDisplay {

// Unit choices that start-up sets (1 and 4); nothing reads them.
extern int64_t whichImperial;
extern int64_t whichImperialSqu;

// "" for 0; inches with two decimals below 30 mm (and for every negative length), with one
// decimal up to 1499 mm; from 1500 mm whole feet, or feet and whole inches. Every non-empty text
// ends in a space (thin after an inch mark, ordinary after the apostrophe of whole feet).
std::string FeetInch(int64_t mm);

// Back to the state before start-up (tests).
void Reset();

}  // namespace UnitDisplay
