/*
 * Implements the services with no desktop. Notices, logs and reports are written to stderr one
 * line at a time. The clock is the system clock broken into local calendar fields. Chance comes
 * from one 64-bit Mersenne Twister seeded once per object. Folders come from Qt's standard
 * locations, and text size is estimated from character counts.
 */
#include "platform/core/HeadlessServices.h"

#include <QDateTime>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Flushes after every line, so that output reaches stderr at once and in the order it was written.
void writeLine(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

// Seeds the generator once from the system's random device, so each services object draws its own
// sequence.
HeadlessServices::HeadlessServices() : random_(std::random_device{}()) {}

void HeadlessServices::messageBox(const std::string& text) {
    writeLine(text);
}

void HeadlessServices::systemLog(const std::string& line) {
    writeLine(line);
}

void HeadlessServices::showErrorReport(const std::string& report) {
    writeLine(report);
}

LocalDateTime HeadlessServices::now() {
    auto stamp = std::chrono::system_clock::now();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(stamp.time_since_epoch());
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ns);
    QDateTime local = QDateTime::fromMSecsSinceEpoch(ms.count());
    QDate d = local.date();
    QTime t = local.time();
    // Nanoseconds into the current second. Adding a second before the second remainder keeps the
    // result non-negative before the epoch: -1.5e9 ns gives -500000000, then 500000000.
    int64_t withinSecond = (ns.count() % 1'000'000'000 + 1'000'000'000) % 1'000'000'000;
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), withinSecond};
}

double HeadlessServices::randomNumber() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

int64_t HeadlessServices::randomInRange(int64_t low, int64_t high) {
    // Both ends are included, and the distribution requires low <= high.
    return std::uniform_int_distribution<int64_t>(low, high)(random_);
}

std::string HeadlessServices::specialFolder(SpecialFolder folder) {
    QStandardPaths::StandardLocation location = QStandardPaths::HomeLocation;
    switch (folder) {
        case SpecialFolder::Desktop:
            location = QStandardPaths::DesktopLocation;
            break;
        case SpecialFolder::Documents:
            location = QStandardPaths::DocumentsLocation;
            break;
        case SpecialFolder::ApplicationData:
            location = QStandardPaths::AppDataLocation;
            break;
        case SpecialFolder::Home:
            location = QStandardPaths::HomeLocation;
            break;
        case SpecialFolder::Movies:
            location = QStandardPaths::MoviesLocation;
            break;
        case SpecialFolder::Music:
            location = QStandardPaths::MusicLocation;
            break;
        case SpecialFolder::Pictures:
            location = QStandardPaths::PicturesLocation;
            break;
    }
    QString path = QStandardPaths::writableLocation(location);
    // Drops trailing slashes but keeps a lone "/": "/home/u/" becomes "/home/u".
    while (path.size() > 1 && path.endsWith('/')) {
        path.chop(1);
    }
    return path.toStdString();
}

TextSize HeadlessServices::measureText(const std::string& text, const std::string&,
                                       double pointSize, bool) {
    // Counts chars per line (bytes, for UTF-8) and ignores font and weight. "ab\ncde" at 10 pt
    // gives 3 x 0.6 x 10 = 18 wide and 2 x 1.2 x 10 = 24 high; empty text is 0 wide and one line
    // high.
    double lines = 1;
    double longest = 0;
    double current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    return {longest * 0.6 * pointSize, lines * 1.2 * pointSize};
}
