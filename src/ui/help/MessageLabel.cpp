/*
 * Builds the bold black label used for the message in small message windows.
 */
#include "ui/help/MessageLabel.h"

#include <QLabel>

QLabel* NewMessageLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName("labMessage");
    QPalette colours = label->palette();
    // The text colour is set on the label's own palette, so it stays black whatever the inherited
    // colours are.
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}
