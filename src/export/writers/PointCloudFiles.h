#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Point.h"

// What the point-cloud writers share: placing a file and its tab-separated copy, and the rows
// of numbers.
namespace PointCloudFiles {

// Writes the text as a new file on the Desktop named by the stamp (YYMMDD_hhmmss), the design's
// "Name" and the extension (the name cleaned and shortened; "_2", "_3", … before the extension
// where an export of the same second stands). When that worked and the shift memo is 2, sets the
// memo to 0 and writes the text that copyText makes into the day's Desktop folder
// YYMMDD + "VelmoraPointCloudCAD_tsv", named after the file written, its "_2" included
// (MeshWriterSupport::CopyBaseName): the stamp, the prefix, the written name without its stamp
// and extension, and ".tsv". The path of the main file written; nothing when it was not. Every
// failure (no Desktop folder among them) has shown its own one message.
std::optional<std::string> WriteWithCopy(const std::string& text, const std::string& extension,
                                         const std::string& copyPrefix,
                                         const std::function<std::string()>& copyText,
                                         int64_t& shiftMemo);

// Room for a text of the given number of point rows.
std::string ReservedText(std::size_t rows);

// How a row writes its three coordinates: the shortest text that reads back to the same double,
// or at most a number of decimals.
inline constexpr int kShortest = -1;

// X, Y and Z joined by the gap, in the given form, with no line end.
void AppendCoordinates(std::string& out, const Point3D& p, char gap, int decimals);

}  // namespace PointCloudFiles
