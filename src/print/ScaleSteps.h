#pragma once

#include <cstdint>
#include <string>

// The ten print scales, from 1/16 of life size (step 1) to life size (step 10).
namespace PP {

inline constexpr int64_t kSmallestScaleStep = 1;
inline constexpr int64_t kLifeSizeStep = 10;

// The name of a step ("1/16 Size" … "3/4 Size", "Lifesize"); a step outside 1 to 10 is life size.
std::string ScaleLabel(int64_t step);

// The factor the print run applies at a step; any step outside 1 to 9 prints life size (1).
double ScaleFactor(int64_t step);

// How long a hull of `length` millimetres is at a step, millimetres: the whole-number product
// divided in double arithmetic ((2 x length) / 3 at step 8).
double ScaledLength(int64_t length, int64_t step);

// "Length: " and the scaled length in centimetres, " cm": a whole number of millimetres in its
// plain form (5203 mm: 520.3), any other length with two decimals.
std::string LengthLabel(double scaledLengthMm);

}  // namespace PP
