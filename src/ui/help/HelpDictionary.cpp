/*
 * Parses the help text into the process-wide topic dictionary and answers lookups from it. The
 * text is split into records at "␃" followed by a line feed. Each record is split at its first "␟"
 * into a decimal topic number and the rest, which is stored under that number. Every fill replaces
 * the dictionary, ResetDictionary drops it, and LookupTopic needs a fill first.
 */
#include "ui/help/HelpDictionary.h"

#include <charconv>
#include <optional>

#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModuleState.h"
#include "platform/core/Services.h"
#include "ui/help/HelpText.h"

namespace Help {

namespace {
// Registers ResetDictionary with ModuleState during static initialisation; the flag itself is
// never read.
[[maybe_unused]] const bool registered = ModuleState::Register(&ResetDictionary);
}  // namespace

std::unique_ptr<HelpDictionary> helpDict;

namespace {

// Removes "␃" characters and line feeds from both ends, as often as either end holds one.
std::string_view trimRecordEnds(std::string_view text) {
    // Loops because removing one end can expose another record end: "\n␃\n" trims to empty.
    bool changed = true;
    while (changed && !text.empty()) {
        changed = false;
        if (text.front() == '\n') {
            text.remove_prefix(1);
            changed = true;
        } else if (text.starts_with(kEndOfText)) {
            text.remove_prefix(kEndOfText.size());
            changed = true;
        }
        if (text.empty()) {
            break;
        }
        if (text.back() == '\n') {
            text.remove_suffix(1);
            changed = true;
        } else if (text.ends_with(kEndOfText)) {
            text.remove_suffix(kEndOfText.size());
            changed = true;
        }
    }
    return text;
}

std::optional<int64_t> decimalNumber(std::string_view digits) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Rejects trailing characters, as in "12a", and empty text. from_chars accepts a leading
    // minus, so negative numbers pass.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return value;
}

void storeRecord(HelpDictionary& dict, std::string_view record) {
    std::size_t separator = record.find(kUnitSeparator);
    std::optional<int64_t> number;
    if (separator != std::string_view::npos) {
        number = decimalNumber(record.substr(0, separator));
    }
    if (!number) {
        // Logs only the first 40 bytes of the skipped record.
        services().systemLog("Help record without a topic number skipped: " +
                             std::string(record.substr(0, 40)));
        return;
    }
    dict.Set(*number, std::string(record.substr(separator + kUnitSeparator.size())));
}

void fill(std::string_view text) {
    const std::string recordSeparator = std::string(kEndOfText) + "\n";
    // The new dictionary replaces any old one before parsing starts, so a failure inside guarded
    // leaves only the records stored so far.
    helpDict = std::make_unique<HelpDictionary>();
    std::string_view rest = trimRecordEnds(text);
    while (true) {
        std::size_t end = rest.find(recordSeparator);
        std::string_view piece = rest.substr(0, end);
        // Empty pieces, such as those between two separators in a row, are skipped without a log
        // line.
        if (!piece.empty()) {
            storeRecord(*helpDict, piece);
        }
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + recordSeparator.size());
    }
}

}  // namespace

void FillDictionaryFromText(std::string_view text) {
    guarded(where::moduleMethod("Help", "FillDictionaryFromHELP_TEXT"), [&] { fill(text); });
}

void FillDictionaryFromHELP_TEXT() {
    FillDictionaryFromText(HELP_TEXT);
}

std::string LookupTopic(int64_t id) {
    if (!helpDict) {
        throw NilObjectException("The help dictionary has not been filled.");
    }
    return helpDict->Lookup(id, std::string());
}

void ResetDictionary() {
    helpDict.reset();
}

}  // namespace Help
