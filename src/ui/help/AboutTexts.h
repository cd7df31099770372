#pragma once

#include <QDate>
#include <QLocale>
#include <cstdint>
#include <string>
#include <string_view>

// The texts of the About box.
namespace AboutTexts {

inline constexpr std::string_view kProgramName = "PrintVelmorix";
inline constexpr std::string_view kDefaultDescription = "Export Information about Velmorix designs";
// The program has no home page, so the About box shows no link.
inline constexpr std::string_view kHomePageCaption = "";
inline constexpr std::string_view kHomePageAddress = "";

// "Version 1.0 260103 BS:Version"; without a version text "Version 1.0 BS:Version".
std::string VersionLine(int64_t major, int64_t minor, const std::string& version);
// The application's description, or the default one when it is empty.
std::string DescriptionText(const std::string& description);
// The ownership line and its tag.
std::string CopyrightLine(const std::string& copyright);
// Five lines joined by line feeds, the third asking for comments.
std::string CreditsText();

// A date in the locale's medium style: its long date without the weekday and with the month's
// short name ("Jun 13, 2026" in American English).
std::string MediumDate(QDate date, const QLocale& locale);
// "Release Date: " and the medium date.
std::string ReleaseDateLine(QDate date, const QLocale& locale);

}  // namespace AboutTexts
