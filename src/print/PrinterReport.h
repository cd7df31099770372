#pragma once

#include <string>

#include "print/PrinterSetup.h"

// The plain-text report of a page set-up shown in the print group: resolution, paper size,
// printable area and margins in inches and in pixels, the paper's name when it is a known size,
// and the orientation.
namespace PP {

// The name of a sheet of width x height inches (each rounded to one decimal) in the given
// orientation: "US Letter", "US Legal", "A3", "A4", "A5", "Tabloid", "Tabloid Oversize", or empty
// when no size of that orientation matches.
std::string PaperName(double widthInches, double heightInches, bool landscape);

std::string PrinterParametersReport(const PageSetupReading& setup);

}  // namespace PP
