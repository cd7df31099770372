/*
 * Builds a dialog name filter from the type's name and its semicolon-separated extensions, putting
 * "*" before each extension.
 */
#include "app/FileType.h"

std::string FileType::NameFilter() const {
    std::string patterns;
    std::size_t start = 0;
    // With ".txt;.text" the loop reads ".txt" and then ".text", and it stops once start reaches
    // 11. Empty pieces, such as those from ";;" or from empty extensions, add nothing.
    while (start <= extensions.size()) {
        std::size_t end = extensions.find(';', start);
        if (end == std::string::npos) {
            end = extensions.size();
        }
        std::string extension = extensions.substr(start, end - start);
        if (!extension.empty()) {
            if (!patterns.empty()) {
                patterns += ' ';
            }
            patterns += '*' + extension;
        }
        start = end + 1;
    }
    return name + " (" + (patterns.empty() ? std::string("*") : patterns) + ")";
}
