/*
 * Attaches a CInputLimit as a child object of a line edit or plain text edit and holds typing to
 * its room. The room is the larger of a floor (the limit, or a list's longest entry) and the
 * length the field holds. A line edit enforces the room through its maximum length. A plain text
 * edit has none, so whatever an insertion put past the room is removed just after it. giveWhole
 * sets a value past the room, which follow then widens to fit; showMark and say tell of a longer
 * value or a refusal through a tooltip and the field's accessible description. The free functions
 * find the field's limiter through of, and make one with no limit when the field has none.
 */
#include "InputLimit.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

QString tooLong(qsizetype limit)
{
    // 1 gives "1 character", 30 gives "30 characters".
    return QStringLiteral("This field takes at most %1 %2: the rest was left out.")
        .arg(limit)
        .arg(limit == 1 ? QStringLiteral("character") : QStringLiteral("characters"));
}

QString longerNote(qsizetype length, int limit)
{
    // Length 45 and limit 30 give "45 characters, more than the 30 ...".
    return QStringLiteral("%1 characters, more than the %2 the Windows program's editor takes: kept whole.")
        .arg(length)
        .arg(limit);
}

QIcon markIcon(const QWidget& field)
{
    return field.style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, &field);
}

} // namespace

// A limit of 0 takes the edit's own maximum length (32767 unless it was set) as the floor.
CInputLimit::CInputLimit(QLineEdit& edit, int limit)
    : QObject(&edit), m_field(edit), m_line(&edit), m_limit(limit), m_floor(limit > 0 ? limit : edit.maxLength()),
      m_room(m_floor)
{
    edit.setMaxLength(static_cast<int>(m_room));
    if (limit > 0) {
        m_markAction = edit.addAction(markIcon(edit), QLineEdit::TrailingPosition);
        m_markAction->setObjectName(QStringLiteral("longerThanLimit"));
        m_markAction->setVisible(false);
        // A click on the mark shows its note again.
        connect(m_markAction, &QAction::triggered, this, [this] { say(m_markNote); });
    }
    connect(&edit, &QLineEdit::inputRejected, this, [this] {
        // The field still holds what its validator refuses while it tells.
        QString text = m_line->text();
        int at = 0;
        const QValidator* validator = m_line->validator();
        const bool invalid = validator && validator->validate(text, at) == QValidator::Invalid;
        // The same signal comes for a refused digit and for a full field, so the validator tells
        // them apart. With no limit, the note names the edit's maximum length.
        say(invalid ? QStringLiteral("Only digits go here.") : tooLong(m_limit > 0 ? m_limit : m_line->maxLength()));
    });
    connect(&edit, &QLineEdit::textChanged, this, &CInputLimit::follow);
    follow();
}

// With no limit the floor is the largest qsizetype, so nothing is ever cut.
CInputLimit::CInputLimit(QPlainTextEdit& edit, int limit)
    : QObject(&edit), m_field(edit), m_text(&edit), m_limit(limit),
      m_floor(limit > 0 ? limit : std::numeric_limits<qsizetype>::max()), m_room(m_floor)
{
    if (limit > 0) {
        // A label in the viewport sits inside the text, and the event filter keeps it in the
        // corner when the viewport is resized.
        m_markLabel = new QLabel(edit.viewport());
        m_markLabel->setObjectName(QStringLiteral("longerThanLimit"));
        m_markLabel->setPixmap(markIcon(edit).pixmap(16, 16));
        m_markLabel->hide();
        edit.viewport()->installEventFilter(this);
    }
    connect(edit.document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        m_insertedAt = position;
        // Kept for cutTyping, which takes back only the part of this insertion past the room.
        m_inserted = added;
    });
    connect(&edit, &QPlainTextEdit::textChanged, this, [this] {
        // The cut below changes the text again, and that change is ignored here.
        if (m_cutting)
            return;
        // While giveWhole sets the text nothing is cut, and follow then widens the room to the new
        // length.
        if (!m_givingWhole && fieldLength() > m_room)
            cutTyping();
        follow();
    });
    follow();
}

CInputLimit* CInputLimit::of(const QWidget& field)
{
    // Only direct children are searched. The functions below make a limiter when this gives null,
    // so each field gets one.
    return field.findChild<CInputLimit*>(QString(), Qt::FindDirectChildrenOnly);
}

qsizetype CInputLimit::fieldLength() const
{
    // A document always counts a closing paragraph separator, so an empty one has 1 character and
    // gives 0.
    return m_line ? m_line->text().size() : m_text->document()->characterCount() - 1;
}

void CInputLimit::giveWhole(const QString& text)
{
    if (m_line) {
        // A line edit's setText cuts to its maximum length, so the maximum is raised first; follow
        // then sets it to the room.
        if (m_line->maxLength() < text.size())
            m_line->setMaxLength(static_cast<int>(text.size()));
        m_line->setText(text);
        return;
    }
    m_givingWhole = true;
    m_text->setPlainText(text);
    m_givingWhole = false;
}

void CInputLimit::keepRoom(qsizetype length)
{
    // The floor only grows: a floor of 30 and a longest entry of 45 give 45, and a shorter entry
    // changes nothing.
    m_floor = std::max(m_floor, length);
    follow();
}

void CInputLimit::follow()
{
    m_length = fieldLength();
    // Limit 30 and a value of 45 given whole give a room of 45, so typing cannot add to it.
    // Deleting down to 40 brings the room to 40, never below 30. Since the room is never below the
    // text's length, setting it never cuts the text.
    m_room = std::max(m_floor, m_length);
    if (m_line && m_line->maxLength() != m_room)
        m_line->setMaxLength(static_cast<int>(m_room));
    showMark();
}

void CInputLimit::cutTyping()
{
    const qsizetype excess = fieldLength() - m_room;
    // Room 30, 28 characters, and a paste of 5 at position 10 make 33 characters and an excess of
    // 3. Positions 12 to 15 go, and the paste's first 2 characters stay. No more than the
    // insertion is removed, and nothing when the excess did not come from it.
    const int cut = static_cast<int>(std::min<qsizetype>(excess, m_inserted));
    if (cut <= 0)
        return;
    QTextCursor cursor(m_text->document());
    cursor.setPosition(m_insertedAt + m_inserted - cut);
    cursor.setPosition(m_insertedAt + m_inserted, QTextCursor::KeepAnchor);
    m_cutting = true;
    // Joined to the insertion's edit block, so one undo takes back the paste and this cut
    // together.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
    m_cutting = false;
    say(tooLong(m_limit));
}

void CInputLimit::say(const QString& reason)
{
    m_field.setAccessibleDescription(reason);
    // The note shows just below the field.
    QToolTip::showText(m_field.mapToGlobal(QPoint(0, m_field.height())), reason, &m_field);
}

void CInputLimit::showMark()
{
    const bool longer = longerThanLimit();
    const QString note = longer ? longerNote(m_length, m_limit) : QString();
    if (m_markAction) {
        m_markAction->setVisible(longer);
        m_markAction->setToolTip(note);
    }
    if (m_markLabel) {
        m_markLabel->setToolTip(note);
        m_markLabel->setVisible(longer);
        placeMarkLabel();
    }
    // A screen reader hears what the mark shows, when it changes (a note of a cut stays till then).
    if (note == m_markNote)
        return;
    // The description changes only when the mark's note does, so a note from say stays until then.
    // The description is cleared only while it still holds the mark's note.
    if (longer)
        m_field.setAccessibleDescription(note);
    else if (m_field.accessibleDescription() == m_markNote)
        m_field.setAccessibleDescription(QString());
    m_markNote = note;
}

void CInputLimit::placeMarkLabel()
{
    const QWidget& viewport = *m_markLabel->parentWidget();
    m_markLabel->adjustSize();
    // 2 pixels in from the top and right edges.
    m_markLabel->move(viewport.width() - m_markLabel->width() - 2, 2);
}

bool CInputLimit::eventFilter(QObject* watched, QEvent* event)
{
    // Only the viewport is watched, and only its resizes: while the edit is
    // destroyed, its viewport's last events come when it is no edit any more.
    if (event->type() == QEvent::Resize && m_markLabel && watched == m_markLabel->parentWidget())
        placeMarkLabel();
    // Every event passes on; the filter only watches.
    return QObject::eventFilter(watched, event);
}

// The edit, as the limiter's parent, owns it and deletes it.
void limitInput(QLineEdit& edit, int limit) { new CInputLimit(edit, limit); }

void limitInput(QPlainTextEdit& edit, int limit) { new CInputLimit(edit, limit); }

// A field without a limit gets one of none, which takes what it is given whole too.
void setWholeText(QLineEdit& edit, const QString& text)
{
    CInputLimit* limit = CInputLimit::of(edit);
    (limit ? *limit : *new CInputLimit(edit, 0)).giveWhole(text);
}

void setWholeText(QPlainTextEdit& edit, const QString& text)
{
    CInputLimit* limit = CInputLimit::of(edit);
    (limit ? *limit : *new CInputLimit(edit, 0)).giveWhole(text);
}

void keepEntriesWhole(QComboBox& list)
{
    qsizetype longest = 0;
    // Only the entries present now are measured. A list without a line edit is not editable and
    // gets nothing.
    for (int i = 0; i < list.count(); ++i)
        longest = std::max(longest, list.itemText(i).size());
    if (QLineEdit* edit = list.lineEdit()) {
        CInputLimit* limit = CInputLimit::of(*edit);
        (limit ? *limit : *new CInputLimit(*edit, 0)).keepRoom(longest);
    }
}

bool longerThanLimit(const QWidget& field)
{
    const CInputLimit* limit = CInputLimit::of(field);
    // A field without a limiter is never longer than its limit.
    return limit && limit->longerThanLimit();
}

int typingLimit(const QLineEdit& edit)
{
    const CInputLimit* limit = CInputLimit::of(edit);
    // A limit of 0 falls back to the maximum length, which follow keeps at the room.
    return limit && limit->limit() > 0 ? limit->limit() : edit.maxLength();
}
