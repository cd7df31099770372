/*
 * Writes the collected debug data to a ".txt" file on the Desktop and clears the data only once
 * the write has succeeded.
 */
#include "util/DbugDataFile.h"

#include <QString>

#include "diagnostics/Dbug.h"
#include "platform/core/ErrorHandling.h"
#include "util/FileTools.h"

namespace Dbug {

bool DataToDisk() {
    return DataToDisk(std::string());
}

bool DataToDisk(const std::string& name) {
    return guarded(where::moduleMethod("Dbug", "DataToDisk"), [&] {
        // A blank or whitespace-only name falls back to "DebugData".
        std::string fileName = QString::fromStdString(name).trimmed().toStdString();
        if (fileName.empty()) {
            fileName = "DebugData";
        }
        if (!FileTools::StringToFile(debugData(), fileName, "Desktop", 7, ".txt")) {
            return false;  // the list stays for the next write
        }
        ClearData();
        return true;
    });
}

}  // namespace Dbug
