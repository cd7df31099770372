/*
 * Builds the About box's text lines from version data and a date. Each function returns a new
 * string and keeps no state.
 */
#include "ui/help/AboutTexts.h"

#include <QRegularExpression>

namespace AboutTexts {

std::string VersionLine(int64_t major, int64_t minor, const std::string& version) {
    std::string line = "Version " + std::to_string(major) + "." + std::to_string(minor);
    // An empty version text adds nothing, so no second space comes before the tag.
    if (!version.empty()) {
        line += " " + version;
    }
    return line + " BS:Version";
}

std::string DescriptionText(const std::string& description) {
    return description.empty() ? std::string(kDefaultDescription) : description;
}

std::string CopyrightLine(const std::string& copyright) {
    return copyright + " BS:Copyright";
}

std::string CreditsText() {
    return "\n\nPlease send comments and descriptions of any errors you meet to "
           "printvelmorix@makers.example\n\n"
           "This application is intended to work in conjunction with Velmorix";
}

std::string MediumDate(QDate date, const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Drop the weekday with the punctuation that joins it to the rest.
    static const QRegularExpression weekday("d{4}[,.]?\\s*|[,.]?\\s*d{4}");
    format.remove(weekday);
    format.replace("MMMM", "MMM");
    return locale.toString(date, format.trimmed()).toStdString();
}

std::string ReleaseDateLine(QDate date, const QLocale& locale) {
    return "Release Date: " + MediumDate(date, locale);
}

}  // namespace AboutTexts
