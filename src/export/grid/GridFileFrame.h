#pragma once

#include <string>
#include <vector>

#include "export/grid/GridSource.h"
#include "export/grid/GridSpan.h"

// The three kinds of grid text file.
enum class GridKind { XYPairs, XOnYGrid, YOnXGrid };

// What the main window hands to a grid text file.
struct GridFileRequest {
    GridKind kind = GridKind::XYPairs;
    GridDesign design;
    GridSpan span;
    std::string positionsLabel;  // the text of the selected-stations label
    std::string dialogFilter;    // the save dialog's file-type filter
};

// The road every grid text file takes: announce the stations, ask where to save, build the
// header and the kind's body as text pieces in the line list, join them, write them once and say
// where they went.
namespace GridFileFrame {

// "Data on the single position: … will be provided." or "Data on the specified positions: …".
std::string Notice(const std::string& positionsLabel);

// The stamp (YYMMDD_HHMM), the kind prefix, the design name's first 15 characters and ".txt",
// cleaned of what a file name cannot hold.
std::string SuggestedName(GridKind kind, const std::string& designName);

// The kind's header pieces; the XY pairs header names the chosen file.
void AppendHeader(GridKind kind, const GridDesign& design, const std::string& chosenName,
                  std::vector<std::string>& lines);

// The pieces joined with nothing between them, and the one line end that ends the file.
std::string JoinedText(const std::vector<std::string>& lines);

// The whole text of the file the user named chosenName: the header, the span's position line and
// the kind's body, built as pieces in the line list (emptied first, and keeping them afterwards).
std::string Text(const GridFileRequest& request, const GridSource& source,
                 const std::string& chosenName, std::vector<std::string>& lines);

enum class Outcome { Cancelled, Written, NotWritten };

// The whole road. The line list is emptied once a file has been chosen and keeps the pieces
// afterwards. A file that cannot be written is reported by the file helpers and never announced
// as saved. Exceptions of the header or the body pass to the caller before anything is written.
Outcome Write(const GridFileRequest& request, const GridSource& source,
              std::vector<std::string>& lines);

}  // namespace GridFileFrame
