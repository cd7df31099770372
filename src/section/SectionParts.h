#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Point.h"
#include "polyline/PolylineG.h"

// What every section builder does alike: hold the station within the hull, build the deck part
// chosen by "DeckType" into XSM::polyDeck and the side part chosen by "SideType" into
// XSM::polySide, and close a section outside the underwater span.
namespace SectionParts {

// Trunc(Min(Trunc(Max(0, station)), "Length")).
int64_t HeldStation(int64_t station);

// The one-node section at either end of the hull: (0, "SeamHtBow") at station 0 and
// (0, "SeamHtStern") at station "Length"; null at every other (held) station.
std::shared_ptr<PolylineG> EndSection(int64_t heldStation);

// The deck builder of the type, called with (station, n); its points become the node array of
// XSM::polyDeck, or the deck's centre point (0, deck height) alone where the builder gives none.
// False, with nothing built, for a type the caller does not build (types 0 to 2 always, type 3
// when arcFamily is true).
bool BuildDeckPart(int64_t deckType, int64_t station, int64_t n, bool arcFamily);

// The side builder of the type (0 to 3), filling XSM::polySide; false for any other type.
bool BuildSidePart(int64_t sideType, int64_t station, int64_t n);

// The bottom strip that closes a section outside the underwater span: (4, h), (0, h), h the hull
// profile height.
PolylineG BottomStrip(int64_t station);

// Appends a part as PolylineG::AddPolyline does with False: everything into an empty chain,
// otherwise the part's first node only when it differs (tolerance 1e-4) from the chain's last.
void AppendPart(std::vector<Point>& chain, const std::vector<Point>& part);

// Keeps node 0 and every node that differs (tolerance 1e-4) from the last node kept, in place.
void RemoveIdenticalAdjacent(std::vector<Point>& nodes);

// The message of a builder that meets a deck or side type it does not build.
std::string UnexpectedResult(const std::string& method);

// The message of a build that found its station's underwater section unsolved.
std::string UnsolvedUnderwater(int64_t station);

}  // namespace SectionParts
