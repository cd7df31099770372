#pragma once

#include <cstdint>
#include <string>

#include "polyline/PolylineG.h"

namespace PP {

class PrintJob;

// Brings the station's deck height, hull height, seam half-breadth and seam height from the hull
// tables (hundredths of a millimetre) to paper millimetres at scalePrint.
void SetStationValues(int64_t station);

// The section's extents on paper from the station's values and the nodes of the outline and the
// skin outline (when given): see PP::extentHalfWidth.
void SetSectionExtents(const PolylineG& section, const PolylineG* skin);

// The section's full breadth and its height from the deck down to the lower of waterline and
// hull bottom, printer pixels.
int64_t SectionWidthPix();
int64_t SectionHeightPix();

// Prints every page of the station's page grid, row by row and left to right within a row (A1,
// B1, … A2 …): description with the page label, waterline marks, grid, outline. A refused axis
// prints no page; once the job refuses a sheet, cancelPrint ends this and every later station.
// An empty section prints the pages without an outline (its build has said why); a skin outline
// of fewer than two nodes is left out, with one log line for the station.
void PrintStationPages(PrintJob& job, int64_t station, const std::string& stationDescription,
                       const PolylineG& section, const PolylineG* skin);

}  // namespace PP
