/*
 * Helpers for file names, paths and number display. File-name work converts UTF-8 to code points
 * through QString, so cleaning, the extension test and every cut count characters rather than
 * bytes. Both CorrectFileName forms share cleanName, fitToLimit and nameLimit. FileNameExtension
 * uses the same extension rule as the one-argument form.
 */
#include "text/RtrnString.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "text/DoubleExtend.h"

namespace {

std::u32string toCodePoints(const std::string& text) {
    return QString::fromStdString(text).toStdU32String();
}

std::string toUtf8(const std::u32string& text) {
    return QString::fromStdU32String(text).toStdString();
}

// Characters that must not stand in a file name: the path separators, the drive colon, blanks
// and control characters.
bool isUnsafeInFileName(char32_t c) {
    // Code points below 0x20 are the C0 controls, and 0x7F to 0x9F are DEL and the C1 controls.
    return c == U':' || c == U'/' || c == U'\\' || c == U' ' || c < 0x20 ||
           (c >= 0x7F && c <= 0x9F);
}

std::u32string cleanName(const std::string& name) {
    std::u32string s = toCodePoints(name);
    // Each unsafe character becomes one "_", so the length does not change: "a b:c" becomes
    // "a_b_c".
    std::replace_if(s.begin(), s.end(), isUnsafeInFileName, U'_');
    return s;
}

std::size_t nameLimit(int64_t maxLength) {
    // A negative limit becomes 0, which makes every result empty; anything above 255 is held at
    // 255.
    return static_cast<std::size_t>(std::clamp<int64_t>(maxLength, 0, 255));
}

bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool isAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// The length of a trailing extension: a "." (not the first character) followed by one to five
// letters or digits, at least one of them a letter ("Sea_1.25" has none); 0 when there is none.
std::size_t trailingExtensionLength(const std::u32string& name) {
    // rfind takes the last dot, so "Sea_1.25.xyz" is judged on "xyz". A dot at index 0 does not
    // count, so ".cfg" has no extension.
    const std::size_t dot = name.rfind(U'.');
    if (dot == std::u32string::npos || dot == 0) {
        return 0;
    }
    const std::size_t after = name.size() - dot - 1;
    if (after < 1 || after > 5) {
        return 0;
    }
    bool letter = false;
    for (std::size_t i = dot + 1; i < name.size(); ++i) {
        if (!isAsciiLetter(name[i]) && !isAsciiDigit(name[i])) {
            return 0;
        }
        letter = letter || isAsciiLetter(name[i]);
    }
    // The length includes the dot, so "a.txt" gives 4. "Sea_1.25" gives 0 because "25" has no
    // letter.
    return letter ? after + 1 : 0;
}

// Cuts stem + extension to the limit, taking the characters from the stem.
std::string fitToLimit(const std::u32string& stem, const std::u32string& extension,
                       std::size_t limit) {
    if (stem.size() + extension.size() <= limit) {
        return toUtf8(stem + extension);
    }
    // With limit 10, the stem "report_final" (12) and ".pdf" (4) give "report.pdf". With limit 3
    // the extension alone does not fit, and the joined text is cut to "rep". A limit of 0 always
    // ends here and gives "".
    if (extension.size() >= limit) {  // no room for any of the stem: cut the whole text
        return toUtf8((stem + extension).substr(0, limit));
    }
    return toUtf8(stem.substr(0, limit - extension.size()) + extension);
}

// Whether the double equals the whole number within 10 units in its last place.
bool isWholeWithinUlps(double value, int64_t whole) {
    const double magnitude = std::abs(value);
    // This is the gap to the next larger double; near 3.0 it is about 4.4e-16, so
    // 3.0000000000000004 counts as 3.
    const double ulp = std::nextafter(magnitude, INFINITY) - magnitude;
    return std::abs(value - static_cast<double>(whole)) <= 10.0 * ulp;
}

}  // namespace

namespace RtrnString {

std::string CorrectFileName(const std::string& name, int64_t maxLength) {
    return guarded(where::moduleMethod("RtrnString", "CorrectFileName"), [&] {
        const std::u32string cleaned = cleanName(name);
        const std::size_t extension = trailingExtensionLength(cleaned);
        const std::size_t stem = cleaned.size() - extension;
        return fitToLimit(cleaned.substr(0, stem), cleaned.substr(stem), nameLimit(maxLength));
    });
}

std::string CorrectFileName(const std::string& name, const std::string& extension,
                            int64_t maxLength) {
    return guarded(where::moduleMethod("RtrnString", "CorrectFileName"), [&] {
        return fitToLimit(cleanName(name), cleanName(extension), nameLimit(maxLength));
    });
}

std::string FileNameExtension(const std::string& name) {
    return guarded(where::moduleMethod("RtrnString", "FileNameExtension"), [&] {
        const std::u32string points = toCodePoints(name);
        // With no extension the length is 0 and substr(size) gives "". "notes.md" gives ".md".
        return toUtf8(points.substr(points.size() - trailingExtensionLength(points)));
    });
}

std::string rsOnlyFileName(const std::string& path) {
    return guarded(where::moduleMethod("RtrnString", "rsOnlyFileName"), [&] {
        const std::size_t slash = path.rfind('/');
        // Only "/" separates: a path without one is returned whole, "a/b/" gives "", and "\" is
        // not a separator.
        return slash == std::string::npos ? path : path.substr(slash + 1);
    });
}

std::string rsParentFolderPath(const std::string& path) {
    return guarded(where::moduleMethod("RtrnString", "rsParentFolderPath"), [&] {
        const std::size_t slash = path.rfind('/');
        // With no "/" the result is "". "/a" also gives "", because the slash at index 0 leaves
        // nothing before it.
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    });
}

std::string VariantStringNice(const Value& value) {
    return guarded(where::moduleMethod("RtrnString", "VariantStringNice"), [&] {
        switch (value.kind()) {
            case Value::Kind::Int32:
            case Value::Kind::Int64:
                return plainText(value.toInt64());
            case Value::Kind::Double: {
                const double d = value.toDouble();
                // The bound keeps d inside the int64_t range before the conversion. NaN,
                // infinities and larger magnitudes fall through to the double's own text.
                if (std::isfinite(d) && std::abs(d) < 9.2e18) {
                    const int64_t whole = DoubleExtend::ToInteger(d);
                    if (isWholeWithinUlps(d, whole)) {
                        return plainText(whole);
                    }
                }
                return plainText(d);
            }
            default:  // Booleans, colours, texts, nil and the rest: the value's own text
                return value.toString();
        }
    });
}

std::string RemoveExtention(const std::string& name) {
    // find takes the first dot, so "a.tar.gz" gives "a". With no dot, npos makes substr return the
    // whole name.
    return guarded(where::moduleMethod("RtrnString", "RemoveExtention"),
                   [&] { return name.substr(0, name.find('.')); });
}

std::string ArrayNumShow(const std::vector<int64_t>& values, int64_t mostShown) {
    return guarded(where::moduleMethod("RtrnString", "ArrayNumShow"), [&] {
        const int64_t count = static_cast<int64_t>(values.size());
        std::string text;
        auto add = [&text](const std::string& item) {
            if (!text.empty()) {
                text += ", ";
            }
            text += item;
        };
        // Here a mostShown below 1 acts as 1, so an empty or one-element list is always shown in
        // full.
        if (count <= std::max<int64_t>(mostShown, 1)) {
            for (int64_t v : values) {
                add(plainText(v));
            }
            return text;
        }
        // Too many: the first mostShown - 2, the ellipsis, the last (always at least those two).
        for (int64_t i = 0; i < mostShown - 2; ++i) {
            // Ten values 1 to 10 with mostShown 5 give "1, 2, 3, …, 10". With mostShown 1 or 2 the
            // loop adds nothing, and the text is "…, 10".
            add(plainText(values[static_cast<std::size_t>(i)]));
        }
        add("\u2026");
        add(plainText(values.back()));
        return text;
    });
}

std::string rsDouFormat(double value, int64_t decimals) {
    return guarded(where::moduleMethod("RtrnString", "rsDouFormat"), [&] {
        // Decimals are held to 1 … 10, so 0 gives one decimal; 3 builds the pattern "0.###".
        const int64_t n = std::clamp<int64_t>(decimals, 1, 10);
        return formatNumber(value, "0." + std::string(static_cast<std::size_t>(n), '#'),
                            NumberLocale::Invariant);
    });
}

std::string InsertString(const std::string& text, const std::string& insertion, int64_t position) {
    return guarded(where::moduleMethod("RtrnString", "InsertString"), [&] {
        std::u32string s = toCodePoints(text);
        // The position counts code points, so "héllo" with "X" at 2 gives "héXllo". A position of
        // -1 inserts at the start, and 99 appends.
        const auto at = static_cast<std::size_t>(
            std::clamp<int64_t>(position, 0, static_cast<int64_t>(s.size())));
        s.insert(at, toCodePoints(insertion));
        return toUtf8(s);
    });
}

}  // namespace RtrnString
