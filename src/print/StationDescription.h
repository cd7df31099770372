#pragma once

#include <cstdint>
#include <string>

// The text that heads every printed page of a station: lines separated by a single line feed,
// no line end after the last.
namespace PP {

// "Name: ", "Printed: " with the date and time, and "Position(cm): " with the station in
// centimetres; away from life size the position on paper follows, with the scale's name:
// "Position(cm): 123.4 (Scaled [1/2 Size]: 61.7)".
std::string StationDescription(const std::string& designName, int64_t station, double scale,
                               const std::string& scaleLabel);

// The station's lines and the page's label: "Grid: A1".
std::string PageDescription(const std::string& stationDescription, const std::string& pageLabel);

}  // namespace PP
