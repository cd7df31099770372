/*
 * Helpers shared by the mesh writers and the point-cloud writers. FirstIndexOutOfRange and
 * OutOfRangeMessage give the index check and its text, run before any file is opened. SaveNewFile
 * splits the path into a folder and a name, makes the folder, and lets FileTools write a new,
 * possibly numbered, file. SaveNewFileOrTell shows its error in a message box. CopyBaseName and
 * CopyFolderName name the tab-separated copies and their dated Desktop folder.
 */
#include "export/writers/MeshWriterSupport.h"

#include <QDir>
#include <QString>
#include <algorithm>

#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "text/RtrnString.h"
#include "util/FileTools.h"

namespace {
// The length of the stamp that leads a written file's name, and of an extension such as ".stl".
constexpr std::size_t kStampLength = 13;
constexpr std::size_t kExtensionLength = 4;
}  // namespace

namespace MeshWriterSupport {

std::optional<BadIndex> FirstIndexOutOfRange(const std::vector<Face3>& faces,
                                             std::size_t vertexCount) {
    // Indices are signed, so a negative one fails the first test instead of wrapping around to a
    // huge unsigned value.
    const auto count = static_cast<int64_t>(vertexCount);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const int64_t corners[] = {faces[f].idx0, faces[f].idx1, faces[f].idx2};
        for (int k = 0; k < 3; ++k) {
            if (corners[k] < 0 || corners[k] >= count) {
                return BadIndex{f, k};
            }
        }
    }
    return std::nullopt;
}

std::string OutOfRangeMessage(const BadIndex& bad) {
    return "Face " + std::to_string(bad.face) + " has idx" + std::to_string(bad.corner) +
           " out of range.";
}

std::string CouldNotCreateMessage(const std::string& file) {
    return "Could not create file: " + file;
}

std::optional<std::string> SaveNewFile(const std::string& path, const std::string& text,
                                       std::string& errorText) {
    // For example, "a/b/c.stl" gives the folder "a/b/" and the name "c.stl"; a path with no slash
    // is written in ".".
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (QDir().mkpath(QString::fromStdString(folder))) {
        const NewFile::Outcome outcome = FileTools::WriteNewNumberedFile(folder, name, text);
        if (outcome.written) {
            return outcome.path;
        }
        // outcome.path is the name last tried, so the message can show a numbered variant and not
        // the path asked for.
        errorText = CouldNotCreateMessage(outcome.path);
    } else {
        errorText = CouldNotCreateMessage(path);
    }
    return std::nullopt;
}

std::optional<std::string> SaveNewFileOrTell(const std::string& path, const std::string& text) {
    std::string error;
    const std::optional<std::string> written = SaveNewFile(path, text, error);
    if (!written) {
        services().messageBox(error);
    }
    return written;
}

std::string CopyBaseName(const std::string& file, const std::string& prefix) {
    const std::string name = RtrnString::rsOnlyFileName(file);
    // A name of the 13 stamp characters, "Boat_2" and ".stl" (23 characters) gives end 19 and
    // start 13, hence "Boat_2"; a name of 3 characters gives end 0 and start 0, so only the prefix
    // is returned.
    const std::size_t end = name.size() >= kExtensionLength ? name.size() - kExtensionLength : 0;
    const std::size_t start = std::min(kStampLength, end);
    return prefix + name.substr(start, end - start);
}

std::string CopyFolderName() {
    // The folder name carries only the day part, so every copy made on one day goes into one
    // folder.
    return RtrnDateString::AlphaDateTime(1) + "VelmoraMeshCAD_tsv";
}

std::optional<std::string> CopyFolderPath() {
    return FileTools::ResolvedFolder("Desktop/" + CopyFolderName());
}

}  // namespace MeshWriterSupport
