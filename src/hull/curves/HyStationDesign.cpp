/*
 * Caches the station design values while a StationDesignScope is open. The file-level optional
 * `current` holds one set of slots. Each Design accessor goes through valueOf with a pointer to
 * its own slot and the reader for its type.
 */
#include "hull/curves/HyStationDesign.h"

#include <optional>
#include <string>

#include "hull/curves/HyDesignValue.h"

namespace Hy {

namespace {

// The values of the open scopes, each read at its first use.
struct StationDesign {
    std::optional<DesignValue<int64_t>> length, enter, leave, deckType, sideType;
    std::optional<DesignValue<double>> bottomAngleDegree, sideAngleDegree;
};

// Engaged while a scope is open.
std::optional<StationDesign> current;

// With no scope open, every call reads the record. Inside a scope, the first call fills the slot
// and later calls return the kept value.
template <class T>
T valueOf(std::optional<DesignValue<T>> StationDesign::*slot,
          DesignValue<T> (*read)(const std::string&), const char* key) {
    if (!current) {
        return read(key).get();
    }
    std::optional<DesignValue<T>>& kept = (*current).*slot;
    if (!kept) {
        kept = read(key);
    }
    return kept->get();
}

}  // namespace

// Only the scope built while none is open creates the cache and later destroys it. Inner scopes
// leave it untouched.
StationDesignScope::StationDesignScope() : outermost_(!current) {
    if (outermost_) {
        current.emplace();
    }
}

StationDesignScope::~StationDesignScope() {
    if (outermost_) {
        current.reset();
    }
}

int64_t DesignLength() {
    return valueOf(&StationDesign::length, ReadInt, "Length");
}
int64_t DesignEnter() {
    return valueOf(&StationDesign::enter, ReadInt, "Enter");
}
int64_t DesignLeave() {
    return valueOf(&StationDesign::leave, ReadInt, "Leave");
}
double DesignBottomAngleDegree() {
    return valueOf(&StationDesign::bottomAngleDegree, ReadDouble, "BottomAngleDegree");
}
double DesignSideAngleDegree() {
    return valueOf(&StationDesign::sideAngleDegree, ReadDouble, "SideAngleDegree");
}
int64_t DesignDeckType() {
    return valueOf(&StationDesign::deckType, ReadInt, "DeckType");
}
int64_t DesignSideType() {
    return valueOf(&StationDesign::sideType, ReadInt, "SideType");
}

}  // namespace Hy
