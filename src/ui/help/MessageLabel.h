#pragma once

class QLabel;
class QString;
class QWidget;

// The message of the program's small message windows (the toast, the work notice): bold black
// plain text, since a message may quote outside text, wrapped and not selectable.
QLabel* NewMessageLabel(const QString& text, QWidget* parent);
