#include "util/FileTools.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>

#include "diagnostics/Dbug.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"
#include "text/RtrnBoolString.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/SaveWholeFile.h"

namespace {

constexpr int64_t kMaxFileNameLength = 50;

std::string homeFolder() {
    return services().specialFolder(SpecialFolder::Home);
}
std::string desktopFolder() {
    return services().specialFolder(SpecialFolder::Desktop);
}
std::string documentsFolder() {
    return services().specialFolder(SpecialFolder::Documents);
}

bool exists(const std::string& path) {
    QFileInfo info(QString::fromStdString(path));
    return info.exists() || info.isSymLink();
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// "Desktop/<name>" or "Documents/<name>", with or without a final "/": exactly one "/", or two
// of which the second is the last character.
bool isOneLevelBelow(const std::string& folder) {
    const auto slashes = std::count(folder.begin(), folder.end(), '/');
    return slashes == 1 || (slashes == 2 && folder.back() == '/');
}

// The special folder's path joined with a path below it; none when the system gives no such
// folder (no Desktop, say): the file then has nowhere to go, rather than going to the root.
std::optional<std::string> below(SpecialFolder special, const std::string& rest) {
    const std::string base = services().specialFolder(special);
    if (base.empty()) {
        return std::nullopt;
    }
    return rest.empty() ? base : FileTools::PathFolderEndSlash(base) + rest;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& ending) {
    if (ending.size() > text.size()) {
        return false;
    }
    return QString::fromStdString(text.substr(text.size() - ending.size()))
               .compare(QString::fromStdString(ending), Qt::CaseInsensitive) == 0;
}

// The cleaned file name: the base and the extension unless the base already ends with it. A
// "." elsewhere in the base (a design named "Sea 1.25") is part of the name, not an extension,
// so the caller's extension is still added; a long base is shortened before the extension.
std::string cleanedFileName(const std::string& base, const std::string& extension) {
    if (!extension.empty() && endsWithIgnoringCase(base, extension)) {
        const std::size_t stem = base.size() - extension.size();
        return RtrnString::CorrectFileName(base.substr(0, stem), base.substr(stem),
                                           kMaxFileNameLength);
    }
    return RtrnString::CorrectFileName(base, extension, kMaxFileNameLength);
}

bool isUsableFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Notes a file that could not be written in the debug data list and shows the same text.
void reportUnwritten(const std::string& shownName, const char* method) {
    const std::string note =
        "Somehow unable to create the " + shownName + " file. Method: " + method;
    Dbug::DataAdd(note);
    services().messageBox(note);
}

// Writes the file; on failure (no folder among them) notes it in the debug data list and shows
// the same text: the one message of a file that cannot be written. The path written.
std::optional<std::string> writeOrReport(const std::string& text,
                                         const std::optional<std::string>& folderPath,
                                         const std::string& fileName, const char* method) {
    if (folderPath && isUsableFileName(fileName)) {
        const std::string path = FileTools::PathFolderEndSlash(*folderPath) + fileName;
        if (saveWholeFile(path, text)) {
            return path;
        }
    }
    reportUnwritten(fileName, method);
    return std::nullopt;
}

// Writes a new file under the first free numbered name; on failure tells it as writeOrReport
// does, naming the last name tried.
std::optional<std::string> writeNewOrReport(const std::string& text,
                                            const std::optional<std::string>& folderPath,
                                            const std::string& fileName, const char* method) {
    std::string shownName = fileName;
    if (folderPath && isUsableFileName(fileName)) {
        const NewFile::Outcome outcome =
            FileTools::WriteNewNumberedFile(*folderPath, fileName, text);
        if (outcome.written) {
            return outcome.path;
        }
        shownName = RtrnString::rsOnlyFileName(outcome.path);
    }
    reportUnwritten(shownName, method);
    return std::nullopt;
}

// A file's name without its extension: up to its last "." (a leading "." starts no extension).
std::string withoutLastExtension(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

void showAndLog(const std::string& message) {
    services().messageBox(message);
    services().systemLog(message);
}

// Makes the folder with its missing parents. A folder that cannot be made is logged, not shown:
// the file that was to go into it tells the user, once.
bool makeFolder(const std::string& path) {
    if (QDir().mkpath(QString::fromStdString(path))) {
        return true;
    }
    services().systemLog("Cannot create the folder " + path);
    return false;
}

}  // namespace

namespace FileTools {

std::optional<std::string> ResolvedFolder(const std::string& folder) {
    if (isOneLevelBelow(folder)) {
        if (folder.starts_with("Desktop/")) {
            return below(SpecialFolder::Desktop, folder.substr(8));
        }
        if (folder.starts_with("Documents/")) {
            return below(SpecialFolder::Documents, folder.substr(10));
        }
    }
    if (folder == "Desktop") {
        return below(SpecialFolder::Desktop, "");
    }
    if (folder == "Documents") {
        return below(SpecialFolder::Documents, "");
    }
    // A relative folder lies below the home folder, where its folders are created too.
    if (!folder.starts_with('/')) {
        return below(SpecialFolder::Home, folder);
    }
    return folder;
}

std::optional<std::string> StringToNewFile(const std::string& text, const std::string& fileName,
                                           const std::string& folder, int64_t dateStyle,
                                           const std::string& extension) {
    return guarded(
        where::moduleMethod("FileTools", "StringToFile"), [&]() -> std::optional<std::string> {
            std::string stamp =
                dateStyle >= 1 && dateStyle <= 21 ? RtrnDateString::AlphaDateTime(dateStyle) : "";
            std::string name = fileName;
            std::string folderArgument = folder;
            if (name.empty()) {  // the folder argument is the file's own path
                stamp.clear();
                const std::string path = rsViablePath(folderArgument);
                if (RtrnBoolString::DoesStringEndWith(path, extension)) {
                    folderArgument = RtrnString::rsParentFolderPath(path);
                    name = RtrnString::rsOnlyFileName(path);
                } else {
                    folderArgument = "Desktop";
                    name = "SavedFile";
                }
            }
            std::optional<std::string> folderPath = ResolvedFolder(folderArgument);
            if (folderPath) {
                folderPath = PathFolderEndSlash(*folderPath);
                CreateAllFoldersInPath(*folderPath);
            }
            return writeNewOrReport(text, folderPath, cleanedFileName(stamp + name, extension),
                                    "StringToFile");
        });
}

bool StringToFile(const std::string& text, const std::string& fileName, const std::string& folder,
                  int64_t dateStyle, const std::string& extension) {
    return StringToNewFile(text, fileName, folder, dateStyle, extension).has_value();
}

std::string NumberedFileName(const std::string& fileName, int64_t attempt) {
    if (attempt <= 1) {
        return fileName;
    }
    // An extension is at most six characters and the number at most twenty, so both always fit
    // within the limit: the stem alone gives way.
    const std::string extension = RtrnString::FileNameExtension(fileName);
    const std::string stem = fileName.substr(0, fileName.size() - extension.size());
    return RtrnString::CorrectFileName(stem, "_" + std::to_string(attempt) + extension,
                                       kMaxFileNameLength);
}

NewFile::Outcome WriteNewNumberedFile(const std::string& folder, const std::string& fileName,
                                      std::string_view text) {
    return NewFile::Write(
        folder, [&](int64_t attempt) { return NumberedFileName(fileName, attempt); }, text);
}

bool StringToFileItem(const std::string& text, const std::string& fileName,
                      const std::optional<std::string>& folder) {
    return guarded(where::moduleMethod("FileTools", "StringToFileItem"), [&] {
        const bool hasTxt = endsWithIgnoringCase(fileName, ".txt");
        return writeOrReport(text, folder, hasTxt ? fileName : fileName + ".txt",
                             "StringToFileItem")
            .has_value();
    });
}

bool StringToChosenFile(const std::string& text, const std::string& path) {
    return guarded(where::moduleMethod("FileTools", "StringToChosenFile"), [&] {
        if (!path.empty() && !path.ends_with('/') && saveWholeFile(path, text)) {
            return true;
        }
        reportUnwritten(withoutLastExtension(RtrnString::rsOnlyFileName(path)),
                        "StringToChosenFile");
        return false;
    });
}

std::optional<std::string> CreateFolderOnDesktop(const std::string& folderName) {
    return guarded(
        where::moduleMethod("FileTools", "CreateFolderOnDesktop"),
        [&]() -> std::optional<std::string> {
            const std::string desktop = desktopFolder();
            if (desktop.empty() || !isUsableFileName(folderName)) {
                services().systemLog("Problem with FileTools CreateFolderOnDesktop");
                return std::nullopt;
            }
            const std::string path = desktop + "/" + folderName;
            if (exists(path)) {  // returned as found, folder or not
                return path;
            }
            return makeFolder(path) ? std::optional(path) : std::nullopt;
        },
        std::optional<std::string>{});
}

std::optional<std::string> rfiSpecialFolder(const std::string& name) {
    return guarded(
        where::moduleMethod("FileTools", "rfiSpecialFolder"),
        [&]() -> std::optional<std::string> {
            static const std::pair<const char*, SpecialFolder> table[] = {
                {"ApplicationData", SpecialFolder::ApplicationData},
                {"Desktop", SpecialFolder::Desktop},
                {"Documents", SpecialFolder::Documents},
                {"Movies", SpecialFolder::Movies},
                {"Music", SpecialFolder::Music},
                {"Pictures", SpecialFolder::Pictures}};
            for (const auto& [known, folder] : table) {
                if (name == known) {
                    std::string path = services().specialFolder(folder);
                    return path.empty() ? std::nullopt : std::optional<std::string>(path);
                }
            }
            services().systemLog(
                "2025 § 04/08/25 1946 ¢ • " + RtrnDateString::rsAlphaTime(12, false) + " • " +
                "rfiSpecialFolder" + " passed an unacceptible SpecialFolder name: " + name);
            return std::nullopt;
        },
        std::optional<std::string>{});
}

bool CreateFolderIfNotExist(const std::optional<std::string>& folder) {
    return guarded(where::moduleMethod("FileTools", "CreateFolderIfNotExist"), [&] {
        if (!folder) {
            showAndLog("Error: FileTools.CreateFolderIfNotExist passed a Nil FolderItem");
            return false;
        }
        if (exists(*folder)) {
            return true;
        }
        const QStringList fields = QString::fromStdString(*folder).split('/', Qt::SkipEmptyParts);
        if (fields.size() < 2) {
            showAndLog(
                "Error: FileTools.CreateFolderIfNotExist - Expected the passed fiFolder to have "
                "at least two in its path");
            return false;
        }
        return makeFolder(*folder);
    });
}

bool CreateAllFoldersInPath(const std::string& folderPath) {
    return guarded(where::moduleMethod("FileTools", "CreateAllFoldersInPath"), [&] {
        const std::string full = folderPath.starts_with('/')
                                     ? folderPath
                                     : PathFolderEndSlash(homeFolder()) + folderPath;
        return makeFolder(full);
    });
}

std::string rsViablePath(const std::string& path) {
    return guarded(where::moduleMethod("FileTools", "rsViablePath"), [&] {
        std::string result =
            replaceAll(replaceAll(replaceAll(path, "//", "/"), "/.", "/_"), ":", "_");
        if (result == "Desktop") {
            return desktopFolder();
        }
        if (result == "Documents") {
            return documentsFolder();
        }
        if (!path.starts_with('/')) {
            result = "/" + result;
        }
        const QString home = QString::fromStdString(homeFolder());
        if (!QString::fromStdString(result).startsWith(home, Qt::CaseInsensitive)) {
            result = home.toStdString() + result;
        }
        return result;
    });
}

std::string PathFolderEndSlash(const std::string& path) {
    return guarded(where::moduleMethod("FileTools", "PathFolderEndSlash"),
                   [&] { return path.ends_with('/') ? path : path + "/"; });
}

bool rbHasExtension(const std::string& proposedName) {
    return guarded(where::moduleMethod("FileTools", "rbHasExtension"), [&] {
        const std::u32string name = QString::fromStdString(proposedName).toStdU32String();
        auto refuse = [&](const char* ending) {
            services().messageBox("rbHasExtension passed a proposed file name, " + proposedName +
                                  ending);
            return false;
        };
        if (name.size() > 255) {
            return refuse(", that is too long.");
        }
        if (name.find_first_of(U"/\n\r") != std::u32string::npos) {
            return refuse(", that is not appropriate.");
        }
        const auto periods = std::count(name.begin(), name.end(), U'.');
        if (periods == 0) {
            return false;
        }
        if (periods > 1) {
            return refuse(", with too many periods.");
        }
        const std::size_t after = name.size() - name.find(U'.') - 1;
        if (after < 2) {
            return refuse(", with a period too close to the end.");
        }
        if (after > 4) {
            return refuse(", with a period having too many characters after it.");
        }
        return true;
    });
}

}  // namespace FileTools
