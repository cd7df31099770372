#include "ui/help/ShowHelp.h"

#include <charconv>
#include <vector>

#include "platform/ErrorHandling.h"
#include "platform/Exceptions.h"
#include "platform/Services.h"
#include "ui/help/HelpDictionary.h"
#include "ui/help/HelpText.h"
#include "ui/help/winHelpHTML.h"
#include "ui/help/winHelpSimple.h"
#include "util/RtrnBoolString.h"
#include "util/RtrnDateString.h"

namespace Help {

namespace {

std::vector<std::string> splitFields(const std::string& record) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = record.find(kUnitSeparator, start);
        fields.push_back(record.substr(start, end - start));
        if (end == std::string::npos) {
            return fields;
        }
        start = end + kUnitSeparator.size();
    }
}

// The leading decimal digits of a size field (with an optional sign); 0 when there are none.
int64_t wholeNumber(const std::string& field) {
    std::size_t start = field.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return 0;
    }
    if (field[start] == '+') {
        ++start;
    }
    int64_t value = 0;
    std::from_chars(field.data() + start, field.data() + field.size(), value);
    return value;
}

void reportMissingTopic(int64_t topicNumber) {
    services().systemLog("2025 § 07/01/25 2246 ¢ • " + RtrnDateString::rsAlphaTime(12, false) +
                         " • No Help Entry found: ID -> " + std::to_string(topicNumber));
    services().messageBox("No Help Found for ID: " + std::to_string(topicNumber));
}

void openHelpWindow(const std::string& content, const std::string& title, int64_t width,
                    int64_t height, int64_t topicNumber) {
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
        const std::string record = LookupTopic(topicNumber);
        if (record.empty()) {
            reportMissingTopic(topicNumber);
            return;
        }
        const std::vector<std::string> fields = splitFields(record);
        if (fields.size() < 4) {
            throw OutOfBoundsException("Help record " + std::to_string(topicNumber) +
                                       " has fewer than four fields.");
        }
        openHelpWindow(fields[1], fields[0], wholeNumber(fields[2]), wholeNumber(fields[3]),
                       topicNumber);
    });
}

void ShowHelp(const std::string& content, const std::string& title, int64_t width, int64_t height,
              int64_t topicNumber) {
    guarded(where::moduleMethod("Help", "ShowHelp"),
            [&] { openHelpWindow(content, title, width, height, topicNumber); });
}

}  // namespace Help
