/*
 * Hooks editor fields so that refused or cut input is explained in a tooltip below the field and
 * in its accessible description.
 */
#include "CutInputNotice.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QValidator>

namespace {

QString tooLong(int limit)
{
    // A limit of 1 reads "at most 1 character"; any other limit reads "characters".
    return QStringLiteral("This field takes at most %1 %2: the rest was left out.")
        .arg(limit)
        .arg(limit == 1 ? QStringLiteral("character") : QStringLiteral("characters"));
}

// The note shows just below the field.
void say(QWidget& field, const QString& reason)
{
    field.setAccessibleDescription(reason);
    QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), reason, &field);
}

} // namespace

void noticeCutInput(QLineEdit& edit)
{
    QObject::connect(&edit, &QLineEdit::inputRejected, &edit, [&edit] {
        // The field still holds what was refused while it tells.
        QString text = edit.text();
        int at = 0;
        const QValidator* validator = edit.validator();
        // The validator judges the text the field now holds, from position 0. Only an Invalid
        // verdict gives the digits note; any other result, or no validator, gives the length note.
        const bool invalid = validator && validator->validate(text, at) == QValidator::Invalid;
        say(edit, invalid ? QStringLiteral("Only digits go here.") : tooLong(edit.maxLength()));
    });
}

void limitWithNotice(QPlainTextEdit& edit, int limit)
{
    QObject::connect(&edit, &QPlainTextEdit::textChanged, &edit, [&edit, limit] {
        const QString text = edit.toPlainText();
        if (text.size() <= limit)
            return;
        // Setting the cut text fires textChanged again, but that text is within the limit, so the
        // handler returns at once.
        edit.setPlainText(text.left(limit));
        edit.moveCursor(QTextCursor::End);
        say(edit, tooLong(limit));
    });
}
