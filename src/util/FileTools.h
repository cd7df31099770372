#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Point.h"
#include "util/NewFile.h"

// Writing text files to the Desktop, Documents or a folder path, and providing folders.
// Folders are full paths without a final "/"; "no folder" is std::nullopt. Every writer tells
// whether it wrote: files go through QSaveFile (SaveWholeFile), so a failed write leaves nothing
// under the final name. Text is written as its UTF-8 bytes, unchanged, with no byte-order mark.
namespace FileTools {

// The full path of the folder that a folder argument of StringToNewFile names: "Desktop",
// "Documents", "Desktop/<name>" or "Documents/<name>" (with or without a final "/") in those
// folders, a relative path below the home folder, an absolute path as it stands. Nothing when
// the system gives no such folder (no Desktop, say): a file meant for it then has nowhere to go,
// rather than going to the root. The mesh files and copies find their Desktop folder here too,
// so a test can ask where a file would go before anything is written.
std::optional<std::string> ResolvedFolder(const std::string& folder);

// Writes text as a new file. folder: "Desktop", "Documents", "Desktop/<name>",
// "Documents/<name>" or a folder path (a relative one lies below the home folder); missing
// folders are created. The file name is the stamp of RtrnDateString::AlphaDateTime(dateStyle)
// (styles 1 to 21; none otherwise), the name and the extension (not added again when the name
// already ends with it; a "." elsewhere in the name is part of the name), cleaned and cut to 50
// characters before the extension. Stamps count seconds, so two files of one second would share
// a name: an existing file is never replaced, the first free numbered name is taken
// (WriteNewNumberedFile). The path written; on failure (no Desktop or Documents folder among the
// reasons) the note "Somehow unable to create the <name> file. Method: StringToFile" goes to the
// debug data list and a message box, and nothing comes back.
std::optional<std::string> StringToNewFile(const std::string& text, const std::string& fileName,
                                           const std::string& folder, int64_t dateStyle,
                                           const std::string& extension);
// The same, telling only whether the file was written.
bool StringToFile(const std::string& text, const std::string& fileName, const std::string& folder,
                  int64_t dateStyle, const std::string& extension);

// The name of the given attempt at a new file: the name itself for 1, else the name with
// "_<attempt>" before its extension (RtrnString::FileNameExtension: "Sea_1.25.xyz" gives
// "Sea_1.25_2.xyz", "v1.0_final" gives "v1.0_final_2"). A name that would grow beyond 50
// characters loses characters from the end of its stem, never the number or the extension.
std::string NumberedFileName(const std::string& fileName, int64_t attempt);

// Writes text as a new file in the folder under the name or, where anything stands under it,
// the first numbered name (NumberedFileName) under which nothing does: NewFile::Write, which
// takes each name by creating the file exclusively and never replaces a file.
NewFile::Outcome WriteNewNumberedFile(const std::string& folder, const std::string& fileName,
                                      std::string_view text);

// Writes text into the named file of a folder (".txt" added unless the name ends with it). No
// folder (one that could not be made) fails like a file that cannot be written, with its one
// message.
bool StringToFileItem(const std::string& text, const std::string& fileName,
                      const std::optional<std::string>& folder);

// Writes text as the whole content of the file at a path the user chose (a save dialog's
// answer): the path is used as it stands, with no stamp, cleaning or added extension, and an
// existing file is replaced. On failure the note "Somehow unable to create the <name> file.
// Method: StringToChosenFile", the name being the file's name without its extension (cut at the
// last "."), goes to the debug data list and a message box; returns false.
bool StringToChosenFile(const std::string& text, const std::string& path);

// The Desktop's child of that name, created as a folder when missing; an existing item is
// returned as found. No folder when the name cannot be a child of the Desktop or the folder
// cannot be made: logged, not shown, since the file meant for it tells the user.
std::optional<std::string> CreateFolderOnDesktop(const std::string& folderName);

// "ApplicationData", "Desktop", "Documents", "Movies", "Music" or "Pictures"; no folder (and a
// system-log line) for any other name.
std::optional<std::string> rfiSpecialFolder(const std::string& name);

// Creates the folder with its missing parents; true when it exists afterwards (a folder that
// cannot be made is logged, and the file meant for it tells the user).
bool CreateFolderIfNotExist(const std::optional<std::string>& folder);

// Creates every missing folder of a path (a relative path lies below the home folder); true
// when the folder exists afterwards.
bool CreateAllFoldersInPath(const std::string& folderPath);

// A full path for a folder or file path: "Desktop"/"Documents" give those folders, any other
// path is taken below the home folder.
std::string rsViablePath(const std::string& path);

// The path ending in "/".
std::string PathFolderEndSlash(const std::string& path);

// True when the proposed name has one "." followed by two to four characters; otherwise false,
// with a message box naming what is wrong (no message for a name without ".").
bool rbHasExtension(const std::string& proposedName);

// Write an array, one element per line, as a new ".txt" file in a standard folder ("Desktop" or
// a name rfiSpecialFolder accepts) or a subfolder of it; never overwrite (a counter is added to
// the name). stamp puts the style-3 stamp before the name. numberFormat: a number pattern, or
// empty for each double's plain text.
bool ArrayDoubleFolderDesktop(const std::vector<double>& values, const std::string& name,
                              const std::string& folder, const std::string& subfolder, bool stamp,
                              const std::string& numberFormat);
bool ArrayPoint3D_FolderDesktop(const std::vector<Point3D>& points, const std::string& name,
                                const std::string& folder, const std::string& subfolder,
                                bool stamp);

}  // namespace FileTools
