#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"

// Watches the files that writers set out to create, through a seam called with each path just
// before its file is made (NewFile::seam::beforeCreating). Every path is recorded; one outside the
// given folder is refused by an exception before the file system is asked, so that a writer that
// sends a file elsewhere (the root folder, say) fails its test whoever runs it, and leaves nothing
// there. The seam is emptied again when the watch ends.
class FileCreationWatch {
  public:
    using Seam = std::function<void(const std::string& path)>;

    FileCreationWatch(Seam& seam, std::string folder) : seam_(seam), folder_(std::move(folder)) {
        seam_ = [this](const std::string& path) {
            paths.push_back(path);
            if (!path.starts_with(folder_ + "/")) {
                throw RuntimeException("A file outside " + folder_ + " was refused: " + path);
            }
        };
    }
    ~FileCreationWatch() { seam_ = nullptr; }
    FileCreationWatch(const FileCreationWatch&) = delete;
    FileCreationWatch& operator=(const FileCreationWatch&) = delete;

    std::vector<std::string> paths;  // every file set out to be made, in order

  private:
    Seam& seam_;
    std::string folder_;
};
