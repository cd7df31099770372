#pragma once

#include <QFont>

#include "platform/core/Color.h"

class QLabel;
class QPushButton;
class QWidget;

// The looks of the design toolkit's controls that Qt does not have as such.
namespace ControlStyle {

// The toolkit's small system font: the application font at about 85 % of its size.
QFont SmallSystemFont();

// A caption-less round help button (the platform's help icon) in place of the macOS help-button
// style.
void MakeHelpButton(QPushButton& button);

// The colour of a label's text.
void SetTextColor(QLabel& label, Color color);

// The window's system-font text in bold.
QFont BoldSystemFont();

}  // namespace ControlStyle
