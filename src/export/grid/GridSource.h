#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PolylineG;
class SectionBuilder;

// The design values a grid text file states.
struct GridDesign {
    std::string name;        // "Name"
    double length = 0;       // "Length", millimetres
    double seamHtBow = 0;    // "SeamHtBow", millimetres above the waterline
    double seamHtStern = 0;  // "SeamHtStern"
};

// One station's hull values, in millimetres.
struct StationHull {
    double deckHeight = 0;            // deck centre-line height above the waterline
    double keelHeight = 0;            // keel-line height, negative below the waterline
    double seamHeight = 0;            // seam height above the waterline
    double seamHalfBreadth = 0;       // seam half-breadth seen from above
    double waterlineHalfBreadth = 0;  // 0 outside the waterline's stretch
};

// The per-millimetre hull tables a grid text file reads (hundredths of a millimetre, indexed by
// station). The tables are borrowed and must outlive the view.
class GridHullTables {
  public:
    GridHullTables(const std::vector<int64_t>& htDP, const std::vector<int64_t>& htHP,
                   const std::vector<int64_t>& smS, const std::vector<int64_t>& smB,
                   const std::vector<int64_t>& waL);
    // The tables of the hull model (module Hy).
    static GridHullTables FromHy();

    // The station's values; OutOfBoundsException for a station outside the tables.
    StationHull At(int64_t station) const;

  private:
    const std::vector<int64_t>* htDP_;
    const std::vector<int64_t>* htHP_;
    const std::vector<int64_t>* smS_;
    const std::vector<int64_t>* smB_;
    const std::vector<int64_t>* waL_;
};

// Where the station data of a grid text file come from.
struct GridSource {
    SectionBuilder& sections;  // the per-millimetre section cache, filled on first use
    GridHullTables hull;
    int64_t gridStep = 10;  // whole millimetres, 1 to 20

    // The grid step, at least 1 mm so that every ladder of levels ends.
    int64_t Step() const { return gridStep < 1 ? 1 : gridStep; }

    // The station's right-half section, built and cached when missing (empty when it cannot be
    // built); OutOfBoundsException for a station outside the cache.
    const PolylineG& Section(int64_t station) const;
};
