/*
 * Builds the header text of a station's printed pages from the design name, the current date and
 * time, and the station position given in whole millimetres.
 */
#include "print/StationDescription.h"

#include "platform/core/NumberFormat.h"
#include "text/RtrnDateString.h"

namespace PP {

std::string StationDescription(const std::string& designName, int64_t station, double scale,
                               const std::string& scaleLabel) {
    // Whole millimetres divided by ten: 1234 mm is written 123.4, with no floating residue.
    const double centimetres = static_cast<double>(station) / 10.0;
    std::string position = "Position(cm): " + plainText(centimetres);
    // Only a scale of exactly 1 leaves the scaled part out. At scale 0.5, station 1234 gives 1234
    // × 0.1 × 0.5 = 61.7, written with the "#.#" pattern.
    if (scale != 1) {
        position += " (Scaled [" + scaleLabel +
                    "]: " + formatNumber(static_cast<double>(station) * 0.1 * scale, "#.#") + ")";
    }
    return "Name: " + designName + "\nPrinted: " + RtrnDateString::rsNowMoDyYrHrMn() + "\n" +
           position;
}

std::string PageDescription(const std::string& stationDescription, const std::string& pageLabel) {
    return stationDescription + "\nGrid: " + pageLabel;
}

}  // namespace PP
