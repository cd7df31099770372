/*
 * Implements the design record's readers and conversions. rValue finds a key in KD, throwing
 * NilObjectException when KD is not an object and KeyNotFoundException when the key is absent. The
 * typed readers pass the found value to the static converters, which throw TypeMismatchException
 * through mismatch for the wrong kind or an out-of-range number. The design check calls the same
 * converters on a parsed design, so a value it accepts reads back the same way from the record.
 */
#include "design/KayakInfo.h"

#include <cmath>
#include <limits>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/Services.h"

namespace {

[[noreturn]] void mismatch(const std::string& key, const char* wanted) {
    throw TypeMismatchException("Design value \"" + key + "\" is not " + wanted);
}

}  // namespace

KayakInfo::KayakInfo() {
    // The constructor runs inside guarded, so a failure is reported under this class and method
    // name.
    guarded(where::classMethod("KayakInfo", "Constructor"),
            [&] { KD = nlohmann::ordered_json::object(); });
}

bool KayakInfo::HasKey(const std::string& key) const {
    // Returns false rather than throwing when KD is not an object, so in that case rdValueOr
    // returns its fallback.
    return KD.is_object() && KD.contains(key);
}

const nlohmann::ordered_json& KayakInfo::rValue(const std::string& key) const {
    if (!KD.is_object()) {
        throw NilObjectException("The design record holds no dictionary");
    }
    auto it = KD.find(key);
    if (it == KD.end()) {
        throw KeyNotFoundException("Key not found: " + key);
    }
    return *it;
}

double KayakInfo::rdValue(const std::string& key) const {
    return toDouble(rValue(key), key);
}

int64_t KayakInfo::riValue(const std::string& key) const {
    return toInt64(rValue(key), key);
}

std::string KayakInfo::rsValue(const std::string& key) const {
    return toText(rValue(key), key);
}

double KayakInfo::rdValueOr(const std::string& key, double fallback) const {
    // Only a missing key yields the fallback; a present value of the wrong kind still throws from
    // rdValue.
    return HasKey(key) ? rdValue(key) : fallback;
}

std::vector<std::string> KayakInfo::Keys() const {
    std::vector<std::string> keys;
    if (!KD.is_object()) {
        return keys;
    }
    keys.reserve(KD.size());
    for (const auto& item : KD.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

double KayakInfo::toDouble(const nlohmann::ordered_json& value, const std::string& key) {
    switch (value.type()) {
        case nlohmann::json::value_t::number_integer:
            // The conversion is exact only up to 2^53 in magnitude; larger integers round to the
            // nearest double.
            return static_cast<double>(value.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return static_cast<double>(value.get<uint64_t>());
        case nlohmann::json::value_t::number_float:
            return value.get<double>();
        default:
            // mismatch never returns, so strings, booleans, null, arrays and objects all end here
            // without a return value.
            mismatch(key, "a number");
    }
}

int64_t KayakInfo::toInt64(const nlohmann::ordered_json& value, const std::string& key) {
    switch (value.type()) {
        case nlohmann::json::value_t::number_integer:
            return value.get<int64_t>();
        case nlohmann::json::value_t::number_unsigned: {
            uint64_t u = value.get<uint64_t>();
            // Unsigned values occur only above the int64 range in practice; those beyond INT64_MAX
            // cannot be represented and are refused.
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                mismatch(key, "a whole number within range");
            }
            return static_cast<int64_t>(u);
        }
        case nlohmann::json::value_t::number_float: {
            double d = value.get<double>();
            // Beyond this the rounded value would not fit a 64-bit integer.
            if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) {
                // NaN and infinities are refused along with values of 9.2e18 or more in magnitude.
                mismatch(key, "a whole number within range");
            }
            // Rounds with exact halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            return roundToInt64(d);
        }
        default:
            mismatch(key, "a number");
    }
}

std::string KayakInfo::toText(const nlohmann::ordered_json& value, const std::string& key) {
    if (!value.is_string()) {
        mismatch(key, "a text");
    }
    return value.get<std::string>();
}

void KayakInfo::CA_CreateEntry() {}

void KayakInfo::AAA() {
    // The message box is shown inside guarded, so any error it raises is reported under this class
    // and method name.
    guarded(where::classMethod("KayakInfo", "AAA"), [] { services().messageBox("AAA ran"); });
}
