#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "section/CurveCrossings.h"

// The design check's look at the stations where the waterline or the deck crosses the seam (a side
// tumbling home, a dished deck): there every section an output takes must hold together. These
// are the cached section of the view, the prints and the grid files, and the near-equally spaced
// sections that the 3-D exports take at every detail (ExportSections). The stations are taken
// where the curves cross most first, and the look ends at the first station whose sections break:
// that station is the one to name, and a design refused for a fold is refused without building
// the rest.
namespace CrossingSectionCheck {

struct Fault {
    int64_t station = 0;
    CurveCrossings::Kind kind = CurveCrossings::Kind::DeckBelowSeam;
    std::string shape;  // what is wrong with the section there
};

struct Notice {
    int64_t station = 0;
    std::string text;  // the first message a build gave
};

struct Outcome {
    std::optional<Fault> fault;
    std::optional<Notice> notice;
};

// Looks at the open design's hull model (the hull curves, the solved underwater sections).
// firstNotice gives the first message or error report held back since it was last asked, if any:
// a build that gives one ends the look with it.
Outcome Look(const std::function<std::optional<std::string>()>& firstNotice);

}  // namespace CrossingSectionCheck
