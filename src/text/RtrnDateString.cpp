/*
 * Formats the current local time, read from services().now(), into date and time stamps chosen by
 * a style code. Small helpers pad fields to two digits, cut the year to two, write a fractional
 * second of fixed width and write milliseconds since midnight in base 36. Style 7 also appends a
 * letter pair from process-wide state that advances on every such stamp; ResetLetterPair clears
 * it, and it is registered with ModuleState at static initialisation. Each public function runs
 * its formatting inside guarded.
 */
#include "text/RtrnDateString.h"

#include <array>
#include <string_view>

#include "platform/core/ErrorHandling.h"
#include "platform/core/ModuleState.h"
#include "platform/core/Services.h"

namespace {

// The style-7 letter pair: character codes, 0 before the first style-7 stamp of the run.
struct LetterPair {
    int64_t first = 0;
    int64_t second = 0;
};
// One pair shared by every style-7 stamp; its zeros mean no stamp has been made yet.
LetterPair letterPair;

std::string twoDigits(int64_t value) {
    std::string s = std::to_string(value);
    // Pads a single digit: 7 gives "07"; values of two or more digits pass unchanged.
    return s.size() < 2 ? "0" + s : s;
}

// The year's last two characters (2025 gives "25", 2005 gives "05").
std::string yearTwo(int year) {
    std::string s = twoDigits(year);
    return s.substr(s.size() - 2);
}

// The nanoseconds as a field of `digits` digits: rounded to the nearest unit of the field
// (halves up), but truncated when rounding would reach the next second, so the field keeps its
// width and never carries into the seconds.
std::string fraction(int64_t nanoseconds, int digits) {
    int64_t divisor = 1;
    for (int i = digits; i < 9; ++i) {
        divisor *= 10;
    }
    int64_t limit = 1;
    for (int i = 0; i < digits; ++i) {
        limit *= 10;
    }
    // Rounds half up to the field's unit. With 3 digits the divisor is 1,000,000: 5,000,000 ns
    // gives 5, written "005"; 999,600,000 ns rounds to 1000, which reaches the limit, so the
    // truncated 999 is kept.
    int64_t value = (nanoseconds + divisor / 2) / divisor;
    if (value >= limit) {
        value = nanoseconds / divisor;
    }
    std::string s = std::to_string(value);
    return std::string(s.size() < std::size_t(digits) ? digits - s.size() : 0, '0') + s;
}

std::string yymmdd(const LocalDateTime& t) {
    return yearTwo(t.year) + twoDigits(t.month) + twoDigits(t.day);
}

std::string hhmmss(const LocalDateTime& t) {
    return twoDigits(t.hour) + twoDigits(t.minute) + twoDigits(t.second);
}

std::string nextLetterPair() {
    LetterPair& p = letterPair;
    // Zero fields start the sequence at "Aa".
    if (p.first == 0) {
        p.first = 'A';
    }
    if (p.second == 0) {
        p.second = 'a';
    }
    // After "Az" comes "Ba"; after "Zz" the first letter passes 'Z' and the next check restarts at
    // "Aa", a cycle of 676 pairs.
    if (p.second > 'z') {
        p.second = 'a';
        ++p.first;
    }
    if (p.first > 'Z') {
        p.first = 'A';
        p.second = 'a';
    }
    std::string pair{char(p.first), char(p.second)};
    // Advances only after the pair is taken, so the current call returns the pair as it stood.
    ++p.second;
    return pair;
}

// Milliseconds since local midnight (truncated) as six base-36 digits.
std::string base36Time(const LocalDateTime& t) {
    static constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    // At most 86,399,999 ms in a day, below 36^6, so six base-36 digits always hold it; 36 ms
    // gives "000010".
    int64_t ms =
        t.hour * 3'600'000LL + t.minute * 60'000LL + t.second * 1'000LL + t.nanosecond / 1'000'000;
    std::string s(6, '0');
    for (int i = 5; i >= 0; --i) {
        s[i] = digits[ms % 36];
        ms /= 36;
    }
    return s;
}

std::string stamp(int64_t style, const LocalDateTime& t) {
    const std::string date = yymmdd(t);
    const std::string time = hhmmss(t);
    const std::string yyyy = std::to_string(t.year);
    const std::string mo = twoDigits(t.month), dy = twoDigits(t.day);
    const std::string hh = twoDigits(t.hour), mi = twoDigits(t.minute), ss = twoDigits(t.second);
    switch (style) {
        case 1:
            return date;
        case 2:
            return date + "_" + hh;
        case 3:
            return date + "_" + hh + mi;
        case 5:
            return date + hh + mi;
        case 6:
            return yyyy + "." + mo + "." + dy;
        case 7:
            // Each style-7 stamp advances the shared letter pair, so two stamps in the same second
            // still differ.
            return date + "_" + time + nextLetterPair() + "_";
        case 8:
            return mo + "/" + dy + "/" + yyyy + " " + hh + ":" + mi;
        case 9:
            return mo + "/" + dy + "/" + yyyy + " " + hh + ":" + mi + ":" + ss;
        case 10:
            return yyyy + "-" + mo + "-" + dy + " " + hh + ":" + mi;
        case 11:
            return yyyy + "-" + mo + "-" + dy + " " + hh + ":" + mi + ":" + ss;
        case 12:
            return yyyy + mo + dy + "_" + time;
        case 13:  // styles 13 to 18: one to six digits of the second's fraction
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
            // Style 15, for example, writes three fraction digits.
            return date + "_" + time + "_" + fraction(t.nanosecond, static_cast<int>(style - 12));
        case 19:
            return date + "_" + time + "_" + fraction(t.nanosecond, 9);
        case 20:
            return date + "_" + base36Time(t);
        case 21:
            return time;
        case 22:
            return time + "_" + fraction(t.nanosecond, 3);
        default:  // 4 and every code outside the table
            return date + "_" + time;
    }
}

// Time of day only; withColons puts ":" between hours, minutes and seconds, and styles 10 to 12
// add nine, six or three fraction digits.
std::string timeOfDay(int64_t style, bool withColons, const LocalDateTime& t) {
    const std::string colon = withColons ? ":" : "";
    const std::string hh = twoDigits(t.hour);
    const std::string hhmm = hh + colon + twoDigits(t.minute);
    const std::string hhmmss = hhmm + colon + twoDigits(t.second);
    switch (style) {
        case 2:
            return hh;
        case 3:
            return hhmm;
        case 10:
            return hhmmss + "_" + fraction(t.nanosecond, 9);
        case 11:
            return hhmmss + "_" + fraction(t.nanosecond, 6);
        case 12:
            return hhmmss + "_" + fraction(t.nanosecond, 3);
        default:  // 4 and every code outside the table
            return hhmmss;
    }
}

}  // namespace

namespace RtrnDateString {

namespace {
// Hands ResetLetterPair to ModuleState while statics are initialised; the flag is kept only to
// make the call.
[[maybe_unused]] const bool registered = ModuleState::Register(&ResetLetterPair);
}  // namespace

std::string AlphaDateTime(int64_t style) {
    return guarded(where::moduleMethod("RtrnDateString", "AlphaDateTime"),
                   [&] { return stamp(style, services().now()); });
}

std::string rsAlphaTime(int64_t style, bool withColons) {
    return guarded(where::moduleMethod("RtrnDateString", "rsAlphaTime"),
                   [&] { return timeOfDay(style, withColons, services().now()); });
}

std::string rsNowMoDyYrHrMn() {
    return guarded(where::moduleMethod("RtrnDateString", "rsNowMoDyYrHrMn"), [&] {
        LocalDateTime t = services().now();
        // Two-digit year, and two spaces between date and time.
        return twoDigits(t.month) + "/" + twoDigits(t.day) + "/" + yearTwo(t.year) + "  " +
               twoDigits(t.hour) + ":" + twoDigits(t.minute);
    });
}

void ResetLetterPair() {
    letterPair = {};
}

}  // namespace RtrnDateString
