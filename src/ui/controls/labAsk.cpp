/*
 * Makes a label that shows help. A press is always claimed, and enter and exit swap enterColor and
 * exitColor. The release looks up the help record for ID and shows it when the key named by
 * requireModifierKey is held.
 */
#include "ui/controls/labAsk.h"

#include <QGuiApplication>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/Services.h"
#include "text/RtrnDateString.h"
#include "ui/help/HelpDictionary.h"
#include "ui/help/HelpRecord.h"
#include "ui/help/ShowHelp.h"

namespace {

constexpr std::string_view kClass = "labAsk";

// Control and Command are not part of the services seam (no built-in label asks for them);
// ask the keyboard directly. On Linux Command is the Meta (Super) key.
bool keyboardHolds(Qt::KeyboardModifier key) {
    return QGuiApplication::queryKeyboardModifiers().testFlag(key);
}

}  // namespace

labAsk::labAsk(QWidget* parent) : EventLabel(parent) {}

bool labAsk::Event_MouseDown(int64_t, int64_t) {
    // The press is always claimed, so the release reaches Event_MouseUp whatever key is held.
    return guarded(
        where::controlClassEvent(where::kCustomControl, kClass, "MouseDown"), [] { return true; },
        false);
}

void labAsk::Event_MouseEnter() {
    guarded(where::controlClassEvent(where::kCustomControl, kClass, "MouseEnter"),
            [&] { setTextColor(enterColor); });
}

void labAsk::Event_MouseExit() {
    static constexpr Location kWhere =
        where::make({kClass, "MouseExit"},
                    {{where::kCustomControl, kClass}, {"EVENT HANDLER: ", "Mouse Exit"}});
    guarded(kWhere, [&] { setTextColor(exitColor); });
}

std::optional<bool> labAsk::requiredKeyHeld() const {
    // 0 needs no key, 1 Shift, 2 Option, 3 Control, 4 Command (Meta), and 5 Option or Shift. Any
    // other code gives no answer.
    switch (requireModifierKey) {
        case 0:
            return true;
        case 1:
            return services().shiftDown();
        case 2:
            return services().optionDown();
        case 3:
            return keyboardHolds(Qt::ControlModifier);
        case 4:
            return keyboardHolds(Qt::MetaModifier);
        case 5:
            return services().optionDown() || services().shiftDown();
        default:
            return std::nullopt;
    }
}

void labAsk::Event_MouseUp(int64_t, int64_t) {
    guarded(where::controlClassEvent(where::kCustomControl, kClass, "MouseUp"), [&] {
        const std::string record = Help::LookupTopic(ID);
        // The lookup comes before the key test, so a missing entry is logged and reported even
        // when the required key is not held.
        if (record.empty()) {
            services().systemLog("2025 § 07/01/25 2246 ¢ • " +
                                 RtrnDateString::rsAlphaTime(12, false) +
                                 " • No Help Entry found: ID -> " + std::to_string(ID));
            services().messageBox("No Help Found");
            return;
        }
        const std::vector<std::string> fields = Help::RecordFields(record);
        // Fields 0 to 3 are the title, the content, the width and the height; SizeFieldValue
        // converts the sizes.
        const std::string& title = checked::at(fields, 0);
        const std::string& content = checked::at(fields, 1);
        const int64_t width = Help::SizeFieldValue(checked::at(fields, 2));
        const int64_t height = Help::SizeFieldValue(checked::at(fields, 3));

        const std::optional<bool> held = requiredKeyHeld();
        // An unknown requireModifierKey code is reported only here, once a record has been found.
        if (!held) {
            services().messageBox("Unexpected result: labAsk.MouseUp");
            return;
        }
        // The release position is not checked, so releasing outside the label still shows the
        // help.
        if (*held) {
            Help::ShowHelp(content, title, width, height, ID);
        }
    });
}
