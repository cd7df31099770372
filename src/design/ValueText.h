#pragma once

#include <string>
#include <string_view>

// How messages give numbers and design values: the unit each design key's value is in, one
// number format for every figure, and a key named with its value.
namespace ValueText {

// The unit of a design key's value: "mm" for lengths, positions along the hull, heights, widths,
// the draft and the hull profile's control points; "degrees" for angles; "cm3" for the
// displacement; "" for the shape values and the kinds, which have none.
std::string_view UnitOf(std::string_view key);

// Every figure a message computes or names: at most two decimals, trailing zeros dropped. A
// hundredth of a millimetre is the hull tables' own step, far below what a builder can cut.
std::string Number(double value);

// The figure with its unit, "1.03 mm"; an empty unit gives the figure alone.
std::string Amount(double value, std::string_view unit);

// The key in quotation marks: "SeamHtBow".
std::string Quoted(std::string_view key);

// The key with its value and unit: "SeamHtBow" (330 mm), "WW_S" (55).
std::string Named(std::string_view key, double value);

}  // namespace ValueText
