#include "util/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/ModuleState.h"
#include "util/SaveWholeFile.h"

namespace {

[[maybe_unused]] const bool registered =
    ModuleState::Register([] { NewFile::seam::beforeCreating = nullptr; });

enum class Creation { Made, Taken, Failed };

// Creates the file, empty, only where nothing at all stands under its name (a file, a folder, a
// link, even one to nothing): the check and the creation are one step of the file system.
Creation createExclusively(const std::string& path) {
    if (NewFile::seam::beforeCreating) {
        NewFile::seam::beforeCreating(path);
    }
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return errno == EEXIST ? Creation::Taken : Creation::Failed;
    }
    ::close(fd);
    return Creation::Made;
}

// Fills the file just made, which is ours. The content goes through saveWholeFile (a temporary
// file renamed onto ours) rather than straight into it: a write cut short, by a full disk or the
// program's end, then leaves at most our empty file under the name, never a truncated mesh or
// cloud that a slicer would open as if it were whole. A write that fails removes our file.
bool fill(const std::string& path, std::string_view bytes) {
    if (saveWholeFile(path, bytes)) {
        return true;
    }
    ::unlink(path.c_str());
    return false;
}

}  // namespace

namespace NewFile {

Outcome Write(const std::string& folder, const NameFor& nameFor, std::string_view bytes) {
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    Outcome outcome;
    for (int64_t attempt = 1;; ++attempt) {
        const std::string path = prefix + nameFor(attempt);
        if (path == outcome.path) {
            return outcome;  // no new name to try
        }
        outcome.path = path;
        switch (createExclusively(path)) {
            case Creation::Taken:
                continue;
            case Creation::Failed:
                return outcome;
            case Creation::Made:
                outcome.written = fill(path, bytes);
                return outcome;
        }
    }
}

}  // namespace NewFile
