#pragma once

#include <QDateTime>
#include <cstdint>
#include <string>

#include "app/App.h"

// The application's version data as the About box shows it, taken from the application's
// version constants. Tests may change the process-wide instance to see how the About box
// treats other values.
struct AboutVersionData {
    int64_t MajorVersion = App::Version::major;
    int64_t MinorVersion = App::Version::minor;
    std::string Version = App::Version::versionText;
    std::string Description = App::Version::description;
    std::string Copyright = App::Version::legalNotice;
    // The moment the program was built, as seconds since 1970-01-01 00:00:00 UTC
    // (2026-06-12 23:56:15 UTC).
    int64_t BuildSecondsSinceEpoch = 1'781'308'575;

    // A new date-time value for the build moment, in the user's current time zone.
    QDateTime BuildDateTime() const;
};

// The process-wide version data.
AboutVersionData& aboutVersionData();
