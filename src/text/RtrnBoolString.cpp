/*
 * Guarded string tests: prefix and suffix checks on raw bytes, and an HTML guess that trims the
 * text and then uses either a regular expression or a substring list.
 */
#include "text/RtrnBoolString.h"

#include <QRegularExpression>
#include <QString>
#include <array>

#include "platform/core/ErrorHandling.h"

namespace RtrnBoolString {

// Byte comparison of UTF-8 texts matches a comparison of their characters for a prefix or suffix.
bool DoesStringStartWith(const std::string& text, const std::string& start) {
    return guarded(where::moduleMethod("RtrnBoolString", "DoesStringStartWith"),
                   [&] { return text.starts_with(start); });
}

bool DoesStringEndWith(const std::string& text, const std::string& ending) {
    return guarded(where::moduleMethod("RtrnBoolString", "DoesStringEndWith"),
                   [&] { return text.ends_with(ending); });
}

namespace {

bool matchesHtmlPattern(const QString& text) {
    // Case-insensitive: a "<" with optional spaces, a listed tag name and anything up to ">", so
    // "<body class=x>" matches; or an entity of letters such as "&amp;".
    static const QRegularExpression pattern(
        R"((?i)<\s*(html|head|body|p|i|b|em|div|span|br|a|img|table|tr|td|ul|ol|li|h[1-6]|meta|script|style)[^>]*>|&[a-z]+;)",
        QRegularExpression::InvertedGreedinessOption);
    return pattern.match(text).hasMatch();
}

bool containsHtmlMarker(const QString& text) {
    // The text is lowered first, so "<P>" and "&NBSP;" count; "<h" alone matches any tag beginning
    // with h.
    static const std::array<const char*, 23> markers = {
        "<p>",   "<i>",  "<b>",   "<em>", "<body>", "<style=", "<h",     "<br",
        "<html", "<div", "<span", "<a ",  "</a>",   "<img ",   "&nbsp;", "&lt;",
        "&gt;",  "<ul>", "<ol>",  "<li>", "<table", "<tr>",    "<td>"};
    const QString lower = text.toLower();
    for (const char* marker : markers) {
        if (lower.contains(QLatin1String(marker))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsHTML(const std::string& text, bool usePattern) {
    return guarded(where::moduleMethod("RtrnBoolString", "IsHTML"), [&] {
        // Whitespace around the text is dropped first, so text of spaces only gives false.
        const QString trimmed = QString::fromStdString(text).trimmed();
        if (trimmed.isEmpty()) {
            return false;
        }
        return usePattern ? matchesHtmlPattern(trimmed) : containsHtmlMarker(trimmed);
    });
}

}  // namespace RtrnBoolString
