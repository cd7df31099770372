// The array text files of FileTools: one element per line, into a new file that never replaces
// an existing one.
#include <QFileInfo>
#include <QString>
#include <functional>

#include "diagnostics/Dbug.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/FileTools.h"
#include "util/NewFile.h"

namespace {

constexpr int64_t kMaxArrayFileNameLength = 60;

std::string trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed().toStdString();
}

bool exists(const std::string& path) {
    QFileInfo info(QString::fromStdString(path));
    return info.exists() || info.isSymLink();
}

// "2" … "9", then "010", "011" …: below 10 one digit, from 10 on at least three.
std::string counterText(int64_t counter) {
    std::string digits = std::to_string(counter);
    return counter < 10 ? digits
                        : std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// The folder that receives the file: the standard folder, or its subfolder (created when
// missing); none when either cannot be had (an unknown folder name, one the system does not give,
// a folder that cannot be made).
std::optional<std::string> targetFolder(const std::string& folder, const std::string& subfolder) {
    const std::optional<std::string> parent = FileTools::rfiSpecialFolder(folder);
    if (!parent) {
        return std::nullopt;
    }
    const std::string sub =
        RtrnString::CorrectFileName(trimmed(subfolder), kMaxArrayFileNameLength);
    if (sub.empty()) {
        return parent;
    }
    const std::string target = *parent + "/" + sub;
    if (!exists(target) && !FileTools::CreateFolderIfNotExist(target)) {
        return std::nullopt;
    }
    return target;
}

// The name of an attempt at the file: base.txt, then base2.txt … base9.txt, base010.txt …; each
// cleaned and shortened before its counter and extension.
std::string attemptName(const std::string& base, int64_t attempt) {
    return RtrnString::CorrectFileName(base, (attempt <= 1 ? "" : counterText(attempt)) + ".txt",
                                       kMaxArrayFileNameLength);
}

// Writes the file under the first of those names that is free (NewFile::Write: an existing file
// is never replaced); a file that cannot be written (its folder among the reasons) is noted in
// the debug data list and told in one plain message naming it.
bool writeArrayFile(const std::string& text, const std::string& name, bool stamp,
                    const std::string& folder, const std::string& subfolder,
                    const std::string& notePrefix) {
    const std::string base = (stamp ? RtrnDateString::AlphaDateTime(3) : "") + trimmed(name);
    std::string fileName = attemptName(base, 1);
    if (const std::optional<std::string> target = targetFolder(folder, subfolder)) {
        const NewFile::Outcome outcome = NewFile::Write(
            *target, [&](int64_t attempt) { return attemptName(base, attempt); }, text);
        if (outcome.written) {
            return true;
        }
        fileName = RtrnString::rsOnlyFileName(outcome.path);
    }
    const std::string note = notePrefix + "Somehow unable to create the " + fileName + " file";
    Dbug::DataAdd(note);
    services().messageBox(note);
    return false;
}

}  // namespace

namespace FileTools {

bool ArrayDoubleFolderDesktop(const std::vector<double>& values, const std::string& name,
                              const std::string& folder, const std::string& subfolder, bool stamp,
                              const std::string& numberFormat) {
    return guarded(where::moduleMethod("FileTools", "ArrayDoubleFolderDesktop"), [&] {
        const std::string pattern = trimmed(numberFormat);
        std::string text;
        text.reserve(values.size() * 12);
        for (double v : values) {
            text +=
                pattern.empty() ? plainText(v) : formatNumber(v, pattern, NumberLocale::Invariant);
            text += '\n';
        }
        return writeArrayFile(text, name, stamp, folder, subfolder, "ArrayDoubleFolderDesktop: ");
    });
}

bool ArrayPoint3D_FolderDesktop(const std::vector<Point3D>& points, const std::string& name,
                                const std::string& folder, const std::string& subfolder,
                                bool stamp) {
    return guarded(where::moduleMethod("FileTools", "ArrayPoint3D_FolderDesktop"), [&] {
        std::string text;
        text.reserve(points.size() * 30);
        for (const Point3D& p : points) {
            text += plainText(p.X) + '\t' + plainText(p.Y) + '\t' + plainText(p.Z) + '\n';
        }
        return writeArrayFile(text, name, stamp, folder, subfolder,
                              "FileTools.ArrayPoint3D_FolderDesktop: ");
    });
}

}  // namespace FileTools
