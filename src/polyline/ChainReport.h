#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Point.h"
#include "polyline/ChainMeasures.h"

// The pieces of a polyline's property report (a diagnostic text file). Every number is written
// with a point, whatever the user's locale, so one file never mixes decimal separators.
namespace ChainReport {

// Appends the line and a line end.
void appendLine(std::string& text, std::string_view line);

// Whether an extreme index points past the last node (stale after nodes were removed).
bool extremesPastLastNode(const ExtremeIndices& extremes, int64_t lastIndex);

// The two lines that say the derived data were refreshed before the report read them.
void appendRefreshNotice(std::string& text);

// The report's body: the four extremes (index and node), an empty line, the node table, an empty
// line, "<owner> Len" with the total length, and the table of stored segment lengths. An extreme
// index outside the nodes raises OutOfBoundsException.
void appendBody(std::string& text, std::string_view owner, const std::vector<Point>& nodes,
                const ExtremeIndices& extremes, double lenPolyline,
                const std::vector<double>& lenSeg);

}  // namespace ChainReport
