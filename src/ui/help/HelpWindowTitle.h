#pragma once

#include <cstdint>
#include <string>

// The title of a help window. In development mode it carries the topic number (left out for
// -1) and the window's size: "4 Start 434 by 200"; otherwise it is the topic's title alone.
std::string HelpWindowTitle(const std::string& title, int64_t topicNumber, int64_t width,
                            int64_t height);

// Writes "Width: …   Height: …  Title: …" to a "WindowSizeInfo" text file on the Desktop,
// named by the style-4 date-time stamp; true when the file was written.
bool WriteWindowSizeNote(int64_t width, int64_t height, const std::string& title);
