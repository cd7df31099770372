#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

// Designs the design check is timed and tried on, built from the sample and the built-in design.
namespace CheckedDesigns {

// The sample design file (samples/Sample Kayak.txt).
nlohmann::ordered_json Sample();

// The built-in design stretched along the hull to the given length (BenchDesign.h).
nlohmann::ordered_json Stretched(int64_t length);

// The sample with deck points every 100 mm a whole millimetre below the seam, rounded down: the
// deck dips 1 to 2 mm below the seam all along the hull, a dished deck whose sections the check
// builds at every station and every resolution an output takes.
nlohmann::ordered_json DeckDippingAlongTheHull();

}  // namespace CheckedDesigns
