#include <QFile>
#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/FileTypeVelmorix.h"
#include "design/CM.h"
#include "design/ControlPointDefaults.h"
#include "design/DesignCheck.h"
#include "platform/core/Services.h"

namespace App {

namespace {

enum class Attempt { Loaded, Unusable, Quit };

// The attempt that shows this message asks no more: the user is taken to have given up.
constexpr int64_t kGivingUpAttempt = 5;

QString qPath(const std::string& path) {
    return QString::fromStdString(path);
}

std::string initialFolder() {
    std::string documents = services().specialFolder(SpecialFolder::Documents);
    std::string designs = documents + "/Velmorix_Designs";
    return QFileInfo::exists(qPath(designs)) ? designs : documents;
}

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path) {
    QFile file(qPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

// The parsed design text, or nothing after the corrupted-file message (bad JSON, or a number
// beyond the range of a double).
std::optional<nlohmann::ordered_json> parseDesign(const std::string& text) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception&) {
        services().messageBox(
            "The selected Velmorix design file is corrupted or improperly formatted and cannot be "
            "opened.");
        return std::nullopt;
    }
}

Attempt attemptOnce() {
    FileDialogRequest request;
    request.title = "Select a Velmorix design";
    request.nameFilter = FileTypeVelmorix::DialogFilter();
    request.initialFolder = initialFolder();
    std::optional<std::string> chosen = services().openFileDialog(request);
    if (!chosen) {
        return Attempt::Quit;
    }
    QFileInfo item(qPath(*chosen));
    if (!item.exists() || !item.isReadable()) {
        return Attempt::Quit;
    }

    std::optional<std::string> text = readWholeFile(*chosen);
    if (!text) {
        services().messageBox("The selected file could not be read: " + *chosen);
        return Attempt::Unusable;
    }
    if (!CM::IsJSON_Design(std::string_view(*text).substr(0, 20))) {
        services().messageBox("Selected file is not a valid Velmorix design file.");
        return Attempt::Unusable;
    }
    std::optional<nlohmann::ordered_json> design = parseDesign(*text);
    if (!design) {
        return Attempt::Unusable;
    }
    if (auto problem = DesignCheck::Problem(*design)) {
        services().messageBox("The selected Velmorix design cannot be used: " + *problem);
        return Attempt::Unusable;
    }
    ControlPointDefaults::AddMissing(*design);
    Kavra.KD = std::move(*design);
    return Attempt::Loaded;
}

}  // namespace

DesignChoice ChooseDesign() {
    for (int64_t attempt = 1;; ++attempt) {
        if (attempt == kGivingUpAttempt) {
            services().messageBox("Cannot just keep choosing non-qualifying text files.");
            return DesignChoice::Quit;
        }
        switch (attemptOnce()) {
            case Attempt::Loaded:
                return DesignChoice::Loaded;
            case Attempt::Quit:
                return DesignChoice::Quit;
            case Attempt::Unusable:
                break;
        }
    }
}

}  // namespace App
