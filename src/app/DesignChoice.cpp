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
#include "platform/core/WorkNotice.h"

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

// The parsed design text, or nothing for bad JSON or a number beyond the range of a double.
std::optional<nlohmann::ordered_json> parseDesign(const std::string& text) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The notice of the work on the chosen file closes before the message shows.
Attempt refuse(const std::string& message) {
    WorkNotice::End();
    services().messageBox(message);
    return Attempt::Unusable;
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
    // From here the program works on the file until a refusal's message or the main window shows.
    WorkNotice::Begin();
    QFileInfo item(qPath(*chosen));
    if (!item.exists() || !item.isReadable()) {
        return Attempt::Quit;
    }

    std::optional<std::string> text = readWholeFile(*chosen);
    if (!text) {
        return refuse("The selected file could not be read: " + *chosen);
    }
    if (!CM::IsJSON_Design(std::string_view(*text).substr(0, 20))) {
        return refuse("Selected file is not a valid Velmorix design file.");
    }
    std::optional<nlohmann::ordered_json> design = parseDesign(*text);
    if (!design) {
        return refuse(
            "The selected Velmorix design file is corrupted or improperly formatted and cannot be "
            "opened.");
    }
    if (auto problem = DesignCheck::Problem(*design)) {
        return refuse("The selected Velmorix design cannot be used: " + *problem);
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
                WorkNotice::End();
                return DesignChoice::Quit;
            case Attempt::Unusable:
                break;
        }
    }
}

}  // namespace App
