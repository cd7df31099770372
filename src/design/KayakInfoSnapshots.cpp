/*
 * Serialises KD as JSON text, either pretty with four-space indents or compact, and keeps two
 * snapshots of that text: one from the last automatic save and one to revert to. A snapshot is the
 * given text when CM::IsJSON_Design accepts it; otherwise it is the record's current expanded
 * JSON. A change check compares the snapshot with both current forms, so a snapshot in either
 * layout counts as unchanged when it matches. The checks return false when they fail.
 */
#include "design/CM.h"
#include "design/KayakInfo.h"
#include "platform/core/ErrorHandling.h"
#include "util/FileTools.h"

namespace {
// Invalid UTF-8 in a text value becomes U+FFFD, so that every record has a JSON text.
constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
}  // namespace

std::string KayakInfo::ExpandedJSON() const {
    return KD.dump(4, ' ', false, kReplace);
}

std::string KayakInfo::CompactJSON() const {
    // An indent of -1 puts everything on one line with no added whitespace.
    return KD.dump(-1, ' ', false, kReplace);
}

bool KayakInfo::JSON_SaveKD() {
    return guarded(
        where::classMethod("KayakInfo", "JSON_SaveKD"),
        [&] {
            std::string json = ExpandedJSON();
            std::string name = rsValue("Name");
            // The file is named after the design's Name value.
            return FileTools::StringToFile(json, name, "Desktop", 4, ".txt");
        },
        false);
}

std::string KayakInfo::snapshotFrom(const std::string& text) const {
    // Empty text skips the design check and snapshots the record as it is now.
    if (!text.empty() && CM::IsJSON_Design(text)) {
        return text;
    }
    return ExpandedJSON();
}

bool KayakInfo::differsFrom(const std::string& snapshot) const {
    // Any other formatting of the same content, such as a different indent, counts as a change.
    return snapshot != ExpandedJSON() && snapshot != CompactJSON();
}

void KayakInfo::LastAutoSave_Set(const std::string& text) {
    guarded(where::classMethod("KayakInfo", "LastAutoSave_Set"),
            [&] { lastAutoSaveJSON = snapshotFrom(text); });
}

bool KayakInfo::IsThereChangeSinceLastAuto() {
    return guarded(
        where::classMethod("KayakInfo", "IsThereChangeSinceLastAuto"),
        [&] { return differsFrom(lastAutoSaveJSON); }, false);
}

void KayakInfo::RevertSave_Set(const std::string& text) {
    guarded(where::classMethod("KayakInfo", "RevertSave_Set"),
            [&] { revertJSON = snapshotFrom(text); });
}

bool KayakInfo::IsThereChangeSinceRevert() {
    return guarded(
        where::classMethod("KayakInfo", "IsThereChangeSinceRevert"),
        [&] { return differsFrom(revertJSON); }, false);
}
