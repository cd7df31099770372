#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Writing a file under a name that nothing else holds. A name is taken by creating the file
// exclusively, in one step of the file system, so a file that anyone makes under that name a
// moment before (a second copy of the program, a sync tool) is never replaced: the next name is
// tried instead.
namespace NewFile {

// The name to try at the given attempt: 1, 2, 3, …
using NameFor = std::function<std::string(int64_t attempt)>;

// Where a new file went: the path written, or the path last tried when nothing was written.
struct Outcome {
    std::string path;
    bool written = false;
};

// Writes bytes as the whole content of a new file in the folder, under nameFor(1) or, where
// anything stands under that name, nameFor(2), nameFor(3) … Nothing is written when the folder
// cannot take the file, the write fails (the reserved file is removed again: no file is left) or
// an attempt's name is the one just tried (the names have run out).
Outcome Write(const std::string& folder, const NameFor& nameFor, std::string_view bytes);

namespace seam {
// Called with each path just before the file is created there, so that a test can make that name
// appear between its choice and the write. ModuleState::ResetAll removes it.
inline std::function<void(const std::string& path)> beforeCreating;
}  // namespace seam

}  // namespace NewFile
