#pragma once

#include <nlohmann/json.hpp>
#include <random>

// Edits of a design that a builder could make by hand, for the fuzzer: most of them keep the
// design parseable and close to a usable one, so the search spends its time near the edges of
// the design check's ranges instead of on broken JSON.
namespace DesignMutator {

// One to three edits: a number set to a telling value, scaled, nudged or written with a
// fraction; a value that places the seam, the waterline or the stem nudged by up to 40 mm (or
// 2 mm); a deck point moved, added or removed; now and then a key removed.
void Mutate(nlohmann::ordered_json& design, std::mt19937_64& random);

// Each key from one design or the other.
nlohmann::ordered_json Cross(const nlohmann::ordered_json& first,
                             const nlohmann::ordered_json& second, std::mt19937_64& random);

}  // namespace DesignMutator
