/*
 * Writes the record's keys to a text file on the desktop, first in the record's own order and then
 * sorted, and confirms with a timed message. A record that is not an object, or a failed write,
 * gives false.
 */
#include <algorithm>

#include "design/KayakInfo.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TimedMessage.h"
#include "util/FileTools.h"

bool KayakInfo::KeyTextFile() {
    return guarded(
        where::classMethod("KayakInfo", "KeyTextFile"),
        [&] {
            if (!KD.is_object()) {
                throw NilObjectException("The design record holds no dictionary");
            }
            std::vector<std::string> keys = Keys();
            std::string text = "*** ORDER AS CREATED ***\n\n";
            for (const auto& key : keys) {
                text += key + '\n';
            }
            // std::string sorts by byte value, so upper-case keys come before lower-case ones:
            // "Zed" would precede "alpha".
            std::sort(keys.begin(), keys.end());
            text += "\n*** ALPHABETIC ***\n\n";
            for (const auto& key : keys) {
                text += key + '\n';
            }
            if (!FileTools::StringToFile(text, "KayakDictionary", "Desktop", 4, ".txt")) {
                // No message is shown here, so the user sees only the writer's report.
                return false;  // the writer has told the user
            }
            TimedMessage::Show("File fo Dictionary Keys created on Desktop", "Dictionary Keys",
                               false, 5);
            return true;
        },
        false);
}
