#pragma once

#include <QAccessible>
#include <QLabel>
#include <string>
#include <vector>

// For the tests that show outside text (a design's name, a file's path) in a label: texts that
// rich text would change (a tag that turns the rest bold, tags that fold the line end into a
// space, a tag that breaks the line), and what a reader of the label gets.
inline const std::vector<std::string> kTextsWithTags = {
    "Boat<b> saved",
    "<i>Boat</i> on Desktop\nsecond line",
    "Boat<br>Two",
};

// The accessibility interface reads a label the way it is shown, converting rich text to the
// characters it displays.
inline std::string readOut(const QLabel* label) {
    if (label == nullptr) {
        return "<no label>";
    }
    QAccessibleInterface* reader =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
    return reader ? reader->text(QAccessible::Name).toStdString() : "<no reader>";
}
