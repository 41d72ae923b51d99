/*
 * Turns a visible caption into the accessible name screen readers speak, by dropping mnemonic
 * marks, surrounding spaces and a trailing colon: "&Card Name :" becomes "Card Name".
 */
#include "zenthoLib/Ui/ControlNames.h"

#include <QLabel>

QString spokenCaption(const QString& caption)
{
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a plain "&"; a single "&" only marks the next letter.
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    spoken = spoken.trimmed();
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    return spoken.trimmed();
}

void nameAfterLabel(QLabel& label, QWidget& control)
{
    label.setBuddy(&control);
    nameControl(control, label.text());
}

void nameControl(QWidget& control, const QString& caption) { control.setAccessibleName(spokenCaption(caption)); }
