#pragma once

#include <array>
#include <string_view>

#include "export/stations/DXFGroups.h"

// The fixed runs of groups that the string builders and the stream writers of the DXF document
// both write. Where the two differ (the line type's pattern length), the caller passes its own
// value.
namespace DXFSections {

using DXFGroups::Group;

// The TABLES section: line type CONTINUOUS, the layers "1" and "2" in colour 7, an empty STYLE
// table.
constexpr std::array<Group, 32> Tables(std::string_view patternLength) {
    return {{{"0", "SECTION"},    {"2", "TABLES"},     {"0", "TABLE"},      {"2", "LTYPE"},
             {"70", "1"},         {"0", "LTYPE"},      {"2", "CONTINUOUS"}, {"70", "64"},
             {"3", "Solid line"}, {"72", "65"},        {"73", "0"},         {"40", patternLength},
             {"0", "ENDTAB"},     {"0", "TABLE"},      {"2", "LAYER"},      {"70", "2"},
             {"0", "LAYER"},      {"2", "1"},          {"70", "64"},        {"62", "7"},
             {"6", "CONTINUOUS"}, {"0", "LAYER"},      {"2", "2"},          {"70", "64"},
             {"62", "7"},         {"6", "CONTINUOUS"}, {"0", "ENDTAB"},     {"0", "TABLE"},
             {"2", "STYLE"},      {"70", "0"},         {"0", "ENDTAB"},     {"0", "ENDSEC"}}};
}

// A HEADER section that holds only the X and Y extents.
constexpr std::array<Group, 9> ExtentsHeader2D(std::string_view minX, std::string_view minY,
                                               std::string_view maxX, std::string_view maxY) {
    return {{{"0", "SECTION"},
             {"2", "HEADER"},
             {"9", "$EXTMIN"},
             {"10", minX},
             {"20", minY},
             {"9", "$EXTMAX"},
             {"10", maxX},
             {"20", maxY},
             {"0", "ENDSEC"}}};
}

}  // namespace DXFSections
