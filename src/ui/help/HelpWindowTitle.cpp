/*
 * Builds the development-mode window title and writes the window-size note file.
 */
#include "ui/help/HelpWindowTitle.h"

#include "app/App.h"
#include "util/FileTools.h"

std::string HelpWindowTitle(const std::string& title, int64_t topicNumber, int64_t width,
                            int64_t height) {
    // Only developMode equal to exactly 1 adds the number and size.
    if (App::developMode != 1) {
        return title;
    }
    std::string text;
    if (topicNumber != -1) {
        text = std::to_string(topicNumber) + " ";
    }
    text += title + " " + std::to_string(width) + " by " + std::to_string(height);
    return text;
}

bool WriteWindowSizeNote(int64_t width, int64_t height, const std::string& title) {
    std::string note = "Width: " + std::to_string(width) + "   Height: " + std::to_string(height) +
                       "  Title: " + title;
    // Returns whatever StringToFile reports for the write.
    return FileTools::StringToFile(note, "WindowSizeInfo", "Desktop", 4, ".txt");
}
