/*
 * Converts a Value between kinds, compares Values and hashes them. Each conversion switches on the
 * variant's kind and throws TypeMismatchException through mismatch when no conversion applies.
 * Text is read with parseDouble. operator== and ValueHash are kept in step: numbers compare by
 * value across the integer and double kinds, and a whole double hashes as the integer it equals,
 * so equal keys always land in the same bucket.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

namespace {
[[noreturn]] void mismatch(const char* wanted) {
    throw TypeMismatchException(std::string("Type mismatch: the value is not a ") + wanted);
}

// from_chars accepts neither leading blanks nor a '+', so both are skipped first. Text after the
// number is not checked, so "  +12abc" reads as 12, while empty or blank text fails.
bool parseDouble(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && (*first == ' ' || *first == '\t')) {
        ++first;
    }
    if (first < last && *first == '+') {
        ++first;
    }
    auto result = std::from_chars(first, last, out);
    return result.ec == std::errc() && first != last;
}
}  // namespace

bool Value::isNumber() const {
    auto k = kind();
    return k == Kind::Int32 || k == Kind::Int64 || k == Kind::Double;
}

int64_t Value::toInt64() const {
    switch (kind()) {
        case Kind::Boolean:
            return std::get<bool>(v_) ? 1 : 0;
        case Kind::Int32:
            return std::get<int32_t>(v_);
        case Kind::Int64:
            return std::get<int64_t>(v_);
        case Kind::Double: {
            double d = std::get<double>(v_);
            // The 9.2e18 bound keeps the value below the int64 limit of about 9.22e18, so
            // roundToInt64 is never given a value it cannot hold. For example, 1e19 raises a
            // mismatch.
            if (!std::isfinite(d) || std::fabs(d) > 9.2e18) {
                mismatch("whole number");
            }
            return roundToInt64(d);
        }
        case Kind::Text: {
            double d = 0;
            // Text gets the same checks as a double; "2.5" parses to 2.5 and then rounds through
            // roundToInt64.
            if (!parseDouble(std::get<std::string>(v_), d) || !std::isfinite(d) ||
                std::fabs(d) > 9.2e18) {
                mismatch("whole number");
            }
            return roundToInt64(d);
        }
        default:
            // Nil, colour, point and object values have no whole-number form.
            mismatch("whole number");
    }
}

double Value::toDouble() const {
    switch (kind()) {
        case Kind::Boolean:
            return std::get<bool>(v_) ? 1.0 : 0.0;
        case Kind::Int32:
            return std::get<int32_t>(v_);
        case Kind::Int64:
            return static_cast<double>(std::get<int64_t>(v_));
        case Kind::Double:
            return std::get<double>(v_);
        case Kind::Text: {
            double d = 0;
            // Unlike toInt64, there is no finiteness or range check here, so any parse that
            // from_chars accepts is returned as it is.
            if (!parseDouble(std::get<std::string>(v_), d)) {
                mismatch("number");
            }
            return d;
        }
        default:
            mismatch("number");
    }
}

bool Value::toBool() const {
    switch (kind()) {
        case Kind::Boolean:
            return std::get<bool>(v_);
        case Kind::Int32:
        case Kind::Int64:
        case Kind::Double:
            // Any non-zero number is true; both 0.0 and -0.0 are false.
            return toDouble() != 0.0;
        case Kind::Text: {
            const auto& s = std::get<std::string>(v_);
            // Only these four spellings are accepted, so "TRUE", "1" or "yes" raise a mismatch.
            if (s == "True" || s == "true") {
                return true;
            }
            if (s == "False" || s == "false") {
                return false;
            }
            mismatch("Boolean");
        }
        default:
            mismatch("Boolean");
    }
}

std::string Value::toString() const {
    switch (kind()) {
        case Kind::Nil:
            return {};
        case Kind::Boolean:
            return std::get<bool>(v_) ? "True" : "False";
        case Kind::Int32:
            return std::to_string(std::get<int32_t>(v_));
        case Kind::Int64:
            return std::to_string(std::get<int64_t>(v_));
        case Kind::Double:
            return plainText(std::get<double>(v_));
        case Kind::Text:
            return std::get<std::string>(v_);
        case Kind::Colour:
            return std::get<Color>(v_).toText();
        case Kind::Point2D: {
            const Point& p = std::get<Point>(v_);
            return plainText(p.X) + "," + plainText(p.Y);
        }
        case Kind::Object:
            mismatch("text");
    }
    // This is reached only for a kind that the switch does not list.
    mismatch("text");
}

Color Value::toColor() const {
    if (kind() != Kind::Colour) {
        mismatch("colour");
    }
    return std::get<Color>(v_);
}

Point Value::toPoint() const {
    if (kind() != Kind::Point2D) {
        mismatch("point");
    }
    return std::get<Point>(v_);
}

namespace {
bool isInteger(const Value& v) {
    return v.kind() == Value::Kind::Int32 || v.kind() == Value::Kind::Int64;
}

// The double as a 64-bit integer when it is one exactly.
bool exactInteger(double d, int64_t& out) {
    // -2^63 is the smallest int64; 2^63 is the first double above the largest.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || std::trunc(d) != d) {
        // Fails for NaN and the infinities (both range tests are false for them), for values
        // outside the int64 range and for fractions. For example, 3.0 gives 3, and 2.5 is refused.
        return false;
    }
    out = static_cast<int64_t>(d);
    return true;
}
}  // namespace

bool operator==(const Value& a, const Value& b) {
    // Numbers compare by value whatever their kind, as dictionary keys of the toolkit do, and
    // exactly: two 64-bit integers that the same double would round to stay distinct keys.
    if (a.isNumber() && b.isNumber()) {
        // Two integers are compared as int64, so an Int32 holding 5 equals an Int64 holding 5.
        if (isInteger(a) && isInteger(b)) {
            return a.toInt64() == b.toInt64();
        }
        if (!isInteger(a) && !isInteger(b)) {
            // Two doubles use IEEE equality: NaN never equals itself, and 0.0 equals -0.0.
            return a.toDouble() == b.toDouble();
        }
        const Value& whole = isInteger(a) ? a : b;
        const Value& real = isInteger(a) ? b : a;
        int64_t n = 0;
        // Example: an Int64 of 2^53+1 against the double 2^53. The double is exactly the integer
        // 2^53, which differs from 2^53+1, so the result is unequal, although converting both to
        // double would have made them equal.
        return exactInteger(real.toDouble(), n) && n == whole.toInt64();
    }
    // When the values are not both numbers, the variant comparison requires the same alternative,
    // so the Boolean true never equals the number 1.
    return a.v_ == b.v_;
}

std::size_t ValueHash::operator()(const Value& v) const {
    if (v.isNumber()) {
        // Equal numbers hash alike: a whole double hashes as the integer it equals.
        int64_t n = 0;
        if (isInteger(v)) {
            return std::hash<int64_t>{}(v.toInt64());
        }
        double d = v.toDouble();
        // -0.0 passes exactInteger as 0, so it hashes like 0.0 and the integer 0, all of which
        // compare equal.
        return exactInteger(d, n) ? std::hash<int64_t>{}(n) : std::hash<double>{}(d);
    }
    switch (v.kind()) {
        case Value::Kind::Text:
            return std::hash<std::string>{}(std::get<std::string>(v.storage()));
        case Value::Kind::Boolean:
            // The two Booleans get two fixed, distinct hashes.
            return std::get<bool>(v.storage()) ? 1 : 2;
        case Value::Kind::Colour:
            return std::get<Color>(v.storage()).toHex();
        case Value::Kind::Point2D: {
            const Point& p = std::get<Point>(v.storage());
            return std::hash<double>{}(p.X) * 31 + std::hash<double>{}(p.Y);
        }
        case Value::Kind::Object:
            // Objects hash by their address, in line with shared_ptr equality, which compares the
            // pointers.
            return std::hash<const void*>{}(std::get<std::shared_ptr<void>>(v.storage()).get());
        default:
            return 0;
    }
}
