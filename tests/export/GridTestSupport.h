#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "export/grid/GridSource.h"
#include "platform/core/Point.h"
#include "polyline/PolylineG.h"
#include "section/SectionBuilder.h"

// The parts of a text between separators (a final separator gives a last, empty part).
inline std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}
inline std::vector<std::string> SplitLines(const std::string& text) {
    return SplitAt(text, '\n');
}
inline std::vector<std::string> SplitFields(const std::string& line) {
    return SplitAt(line, '\t');
}

// The pieces of a line list joined, as the file holds them (without the final line end).
inline std::string Joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& p : pieces) {
        text += p;
    }
    return text;
}

// A made-up hull: its tables and sections are set station by station, in millimetres, so that a
// test states exactly the values a grid file must show.
class SyntheticHull {
  public:
    explicit SyntheticHull(int64_t length) {
        for (std::vector<int64_t>* table : {&htDP, &htHP, &smS, &smB, &waL}) {
            table->assign(static_cast<std::size_t>(length + 1), 0);
        }
        sections.CreateSlots(length);
    }

    struct Values {
        double deck, keel, seamHeight, seamHalfBreadth, waterline;
    };
    void Set(int64_t station, const Values& v) {
        const auto i = static_cast<std::size_t>(station);
        htDP[i] = hundredths(v.deck);
        htHP[i] = hundredths(v.keel);
        smS[i] = hundredths(v.seamHeight);
        smB[i] = hundredths(v.seamHalfBreadth);
        waL[i] = hundredths(v.waterline);
    }
    void SetSection(int64_t station, std::initializer_list<Point> nodes) {
        PolylineG section;
        section.nodes().assign(nodes.begin(), nodes.end());
        sections.apyRight[static_cast<std::size_t>(station)] = std::move(section);
    }

    GridSource Source(int64_t gridStep) {
        return GridSource{sections, GridHullTables(htDP, htHP, smS, smB, waL), gridStep};
    }

    std::vector<int64_t> htDP, htHP, smS, smB, waL;
    SectionBuilder sections;

  private:
    static int64_t hundredths(double mm) {
        return static_cast<int64_t>(mm * 100.0 + (mm < 0 ? -0.5 : 0.5));
    }
};
