/*
 * Makes random variants of a design's JSON. Mutate applies one to three edits, each chosen by
 * chance: erasing a number key, editing the deck-point list, nudging a key that places the curves
 * against one another, or changing any number key. Cross mixes two designs key by key. One
 * mt19937_64 drives every choice, so the same seed and design give the same result. A whole number
 * stays whole unless the edit writes a fraction.
 */
#include "DesignMutator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/DesignCheck.h"
#include "design/WholeNumberList.h"

namespace DesignMutator {

namespace {

using Json = nlohmann::ordered_json;

// Draws a uniform index from 0 to size - 1; every list given here is non-empty.
template <class T>
const T& pick(const std::vector<T>& items, std::mt19937_64& random) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

// True with a probability of 1 in oneIn: chance(random, 40) is 2.5%.
bool chance(std::mt19937_64& random, int oneIn) {
    return std::uniform_int_distribution<int>(0, oneIn - 1)(random) == 0;
}

// Built once: the check's number keys plus eight hull control-point coordinates, so that edits and
// erasures reach those too.
const std::vector<std::string>& numberKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all(DesignCheck::NumberKeys().begin(),
                                     DesignCheck::NumberKeys().end());
        for (const char* key :
             {"CP_HullBowX", "CP_HullBowY", "CP_HullEnterX", "CP_HullEnterY", "CP_HullLeaveX",
              "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"}) {
            all.emplace_back(key);
        }
        return all;
    }();
    return keys;
}

// The fallback covers both a missing key and a key holding something other than a number.
double numberOr(const Json& design, const char* key, double fallback) {
    auto it = design.find(key);
    return it != design.end() && it->is_number() ? it->get<double>() : fallback;
}

// Values at the edges of the ranges and of the arithmetic.
double tellingValue(const Json& design, std::mt19937_64& random) {
    // Several values follow the current Length: with 5000 they include 4999, 4998, 4990, 4699 and
    // 2500.
    const double length = numberOr(design, "Length", 5000);
    const std::vector<double> values = {
        0,          1,           -1,           2,          0.5,   10,    89.9,   90,     100,
        301,        1000,        1e6,          1e16,       -1e16, 1e300, 4e-324, length, length - 1,
        length - 2, length - 10, length - 301, length / 2, 9.5,   4,     6,      8,      3};
    return pick(values, random);
}

// Stores a whole number only when the value is finite and below 9e18 in size, which keeps llround
// inside int64. Anything else, NaN and the infinities included, is stored as a double.
void setNumber(Json& value, double number, bool whole) {
    if (whole && std::isfinite(number) && std::abs(number) < 9e18) {
        value = static_cast<int64_t>(std::llround(number));
    } else {
        value = number;
    }
}

void editNumber(Json& design, std::mt19937_64& random) {
    const std::string& key = pick(numberKeys(), random);
    // operator[] inserts null for a missing key; null is read as 0 and, not being a float, counts
    // as whole.
    Json& value = design[key];
    const double current = value.is_number() ? value.get<double>() : 0.0;
    const bool whole = !value.is_number_float();
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0:
            setNumber(value, tellingValue(design, random), whole);
            break;
        case 1:
            setNumber(value, current * std::uniform_real_distribution<double>(0.5, 2.0)(random),
                      whole);
            break;
        case 2:
            setNumber(value, current + std::uniform_int_distribution<int>(-20, 20)(random), whole);
            break;
        case 3:  // the same number written the other way, or with a fraction
            if (whole) {
                value = current + (chance(random, 2) ? 0.0 : 0.4);
            } else {
                setNumber(value, current, true);
            }
            break;
        case 4:
            // The factor lies in [-1, 1), so this edit can flip the sign or shrink the value
            // toward 0.
            setNumber(value, std::uniform_real_distribution<double>(-1.0, 1.0)(random) * current,
                      whole);
            break;
        // Always writes a double, moved by less than one unit either way.
        default:
            setNumber(value, current + std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                      false);
    }
}

// Reads DeckPts as a comma list of whole numbers taken in pairs, makes one edit and writes the
// list back. A missing or non-string value is left alone, and a piece that fails to parse becomes
// 0.
void editDeckPoints(Json& design, std::mt19937_64& random) {
    auto it = design.find("DeckPts");
    if (it == design.end() || !it->is_string()) {
        return;
    }
    const std::string text = it->get<std::string>();
    constexpr int64_t kBound = 1'000'000'000'000;
    std::vector<int64_t> numbers;
    for (auto piece : WholeNumberList::Pieces(text)) {
        // Held well inside int64 so that the edits below cannot overflow.
        numbers.push_back(std::clamp<int64_t>(WholeNumberList::ParseWholeNumber(piece).value_or(0),
                                              -kBound, kBound));
    }
    // The mutated "Length" may be anything; the new point only needs a span to fall in.
    const double lengthValue = numberOr(design, "Length", 5000);
    // Length is clamped to 0 to 1e6, so the range for a new station stays bounded; a NaN or
    // infinite Length uses 5000.
    const int64_t length =
        std::isfinite(lengthValue) ? static_cast<int64_t>(std::clamp(lengthValue, 0.0, 1e6)) : 5000;
    const int choice = std::uniform_int_distribution<int>(0, 3)(random);
    // An empty list always gets a new point, since the other edits need a number to change.
    if (choice == 0 || numbers.empty()) {  // a new point somewhere along the hull
        numbers.push_back(std::uniform_int_distribution<int64_t>(-20, length + 20)(random));
        numbers.push_back(std::uniform_int_distribution<int64_t>(-50, 800)(random));
    } else if (choice == 1 && numbers.size() >= 2) {
        // Removes one whole pair: with 7 numbers the pair index runs from 0 to 2, and the odd
        // trailing number is never removed this way.
        const std::size_t pair =
            std::uniform_int_distribution<std::size_t>(0, numbers.size() / 2 - 1)(random);
        numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(2 * pair),
                      numbers.begin() + static_cast<std::ptrdiff_t>(2 * pair + 2));
    } else {
        int64_t& number =
            numbers[std::uniform_int_distribution<std::size_t>(0, numbers.size() - 1)(random)];
        // Shifts one number by at most 60, which the clamp above keeps well inside int64.
        number += std::uniform_int_distribution<int64_t>(-60, 60)(random);
    }
    std::string edited;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        edited += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    }
    *it = edited;
}

// The values that place the seam, the waterline, the deck and the stem against one another,
// nudged as a builder tries a design a little higher or wider: the edits that bring curves to
// meet or cross, which random edits of any value seldom do without breaking something else.
void nudgeCurvePlacement(Json& design, std::mt19937_64& random) {
    static const std::vector<std::string> keys = {
        "SeamHtBow",   "SeamHtStern",   "SeamAngleDeg",  "MaxWtrWth",     "MaxSeamWth",
        "CP_HullBowY", "CP_HullSternY", "CP_HullEnterY", "CP_HullLeaveY", "WW_B",
        "WW_S",        "SW_B",          "SW_S",          "LocMaxWtrWth",  "LocMaxSeamWth"};
    const std::string& key = pick(keys, random);
    auto it = design.find(key);
    // A missing key counts as whole, with a value of 0.
    const bool whole = it == design.end() || !it->is_number_float();
    const double current = it != design.end() && it->is_number() ? it->get<double>() : 0.0;
    const double nudge = std::uniform_real_distribution<double>(-40.0, 40.0)(random);
    // Half the time the nudge is full, up to 40; otherwise it is a twentieth, up to 2. Curves can
    // then both jump and creep toward each other.
    setNumber(design[key], current + nudge * (chance(random, 2) ? 1.0 : 0.05), whole);
}

}  // namespace

// The order of the tests sets the odds: erasing 1 in 40, deck points 4 in 5 of the rest, then a
// nudge one third of what remains. A nudge is therefore 39/40 × 4/5 × 1/3 = 26%, and a plain
// number edit 52%.
void Mutate(Json& design, std::mt19937_64& random) {
    const int edits = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < edits; ++i) {
        if (chance(random, 40)) {
            // Erasing a key that is absent changes nothing.
            design.erase(pick(numberKeys(), random));
        } else if (chance(random, 5)) {
            editDeckPoints(design, random);
        } else if (chance(random, 3)) {
            nudgeCurvePlacement(design, random);
        } else {
            editNumber(design, random);
        }
    }
}

// Starts from the first design and takes each key of the second with even odds. Keys found only in
// the first remain, and a new key from the second goes at the end of the ordered JSON.
Json Cross(const Json& first, const Json& second, std::mt19937_64& random) {
    Json child = first;
    for (auto it = second.begin(); it != second.end(); ++it) {
        if (chance(random, 2)) {
            child[it.key()] = it.value();
        }
    }
    return child;
}

}  // namespace DesignMutator
