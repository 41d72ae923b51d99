// The editor's fields keep the character limits of the Windows program's
// editor for what the person types or pastes, and only for that: a value a
// field is given (the card's own, a generated password) is kept whole. A
// value longer than its field's limit is shown whole and marked as longer:
// typing does not lengthen it, deleting shortens it. What a limit or a
// digits-only field refuses of a keystroke or a paste is never lost in
// silence: the field says why in a note beside it, which a screen reader
// reads as the field's description.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Holds what is typed or pasted into `edit` to `limit` characters (0: no limit).
void limitInput(QLineEdit& edit, int limit);
void limitInput(QPlainTextEdit& edit, int limit);

// The field takes `text` whole, however long: a line edit's own setText cuts
// what it is given to its maximum length.
void setWholeText(QLineEdit& edit, const QString& text);
void setWholeText(QPlainTextEdit& edit, const QString& text);
// An editable list's entries are taken whole when chosen, however long.
void keepEntriesWhole(QComboBox& list);

// Whether a field given limitInput holds more characters than its limit.
bool longerThanLimit(const QWidget& field);
// What typing may put into `edit`: the limit limitInput gave it, else its maximum length.
int typingLimit(const QLineEdit& edit);

// The limit of one field, a child of the field.
class CInputLimit : public QObject {
    Q_OBJECT
public:
    CInputLimit(QLineEdit& edit, int limit);
    CInputLimit(QPlainTextEdit& edit, int limit);

    // The limit given to `field`; null when it has none.
    static CInputLimit* of(const QWidget& field);

    // The field takes `text` whole.
    void giveWhole(const QString& text);
    // Typing has room for at least `length` characters from now on.
    void keepRoom(qsizetype length);
    bool longerThanLimit() const { return m_limit > 0 && m_length > m_limit; }
    int limit() const { return m_limit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After every change: the room typing has and the mark of a longer value.
    void follow();
    // What typing or a paste put into a plain text edit past its room goes again, and the field says so.
    void cutTyping();
    // The note beside the field, and its description for screen readers.
    void say(const QString& reason);
    void showMark();
    void placeMarkLabel();
    qsizetype fieldLength() const;

    QWidget& m_field;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_text = nullptr;
    const int m_limit;
    // What typing may fill at least: the limit, or the longest entry of a list.
    qsizetype m_floor;
    // What typing may fill now: the floor, or the length of a longer value the field holds.
    qsizetype m_room;
    qsizetype m_length = 0;
    // The place and size of the last insertion into a plain text edit.
    int m_insertedAt = 0;
    int m_inserted = 0;
    bool m_givingWhole = false;
    bool m_cutting = false;
    // The mark of a longer value: in a line edit an action at its end, in a
    // plain text edit a picture in its top right corner.
    QAction* m_markAction = nullptr;
    QLabel* m_markLabel = nullptr;
    QString m_markNote;
};
