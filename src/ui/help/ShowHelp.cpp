/*
 * Opens help windows by topic number or from given content. The numbered overload looks up the
 * record, splits it into fields and converts the two size fields. Both overloads then reach
 * openHelpWindow, which picks the HTML or the plain-text window by what the content looks like.
 * Each path runs inside guarded, so an exception, including the one thrown here for a short
 * record, is reported under "Help.ShowHelp".
 */
#include "ui/help/ShowHelp.h"

#include <vector>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Services.h"
#include "text/RtrnBoolString.h"
#include "text/RtrnDateString.h"
#include "ui/help/HelpDictionary.h"
#include "ui/help/HelpRecord.h"
#include "ui/help/winHelpHTML.h"
#include "ui/help/winHelpSimple.h"

namespace Help {

namespace {

void reportMissingTopic(int64_t topicNumber) {
    services().systemLog("2025 § 07/01/25 2246 ¢ • " + RtrnDateString::rsAlphaTime(12, false) +
                         " • No Help Entry found: ID -> " + std::to_string(topicNumber));
    services().messageBox("No Help Found for ID: " + std::to_string(topicNumber));
}

void openHelpWindow(const std::string& content, const std::string& title, int64_t width,
                    int64_t height, int64_t topicNumber) {
    // The window is a local, so it exists only until the PrepareAndShow call returns.
    if (RtrnBoolString::IsHTML(content, true)) {
        winHelpHTML window;
        window.PrepareAndShowWindowHTML(content, title, width, height, topicNumber);
    } else {
        winHelpSimple window;
        window.PrepareAndShowWindowSimple(content, title, width, height, topicNumber);
    }
}

}  // namespace

void ShowHelp(int64_t topicNumber) {
    guarded(where::moduleMethod("Help", "ShowHelp"), [&] {
        // An empty record stands for an unknown topic number.
        const std::string record = LookupTopic(topicNumber);
        if (record.empty()) {
            reportMissingTopic(topicNumber);
            return;
        }
        const std::vector<std::string> fields = RecordFields(record);
        // Four fields are read below, so a shorter record is rejected before any index is used.
        if (fields.size() < 4) {
            throw OutOfBoundsException("Help record " + std::to_string(topicNumber) +
                                       " has fewer than four fields.");
        }
        // The fields are used as title, content, width and height, in that order. The topic number
        // comes from the argument, not from the record.
        openHelpWindow(fields[1], fields[0], SizeFieldValue(fields[2]), SizeFieldValue(fields[3]),
                       topicNumber);
    });
}

void ShowHelp(const std::string& content, const std::string& title, int64_t width, int64_t height,
              int64_t topicNumber) {
    // Skips the lookup and uses the given values directly.
    guarded(where::moduleMethod("Help", "ShowHelp"),
            [&] { openHelpWindow(content, title, width, height, topicNumber); });
}

}  // namespace Help
