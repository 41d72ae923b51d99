// Copies a card's value to the system clipboard, marked as a secret for
// clipboard managers, and takes it away again after 30 seconds unless
// something else was copied meanwhile. Locking the wallet takes it away at
// once, and so does the end of the program. While the value waits, a status
// text says what was copied and counts the seconds down to its clearing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QMimeData;

class CSecretClipboard : public QObject {
    Q_OBJECT
public:
    static constexpr int kClearAfterMs = 30000;

    explicit CSecretClipboard(QObject* parent = nullptr);
    ~CSecretClipboard() override;

    // Copies `value`; `what` names it in the status text ("Password").
    void copy(const QString& value, const QString& what);
    // Empties the clipboard when it still holds the copied value.
    void clear();
    // The timer of the clearing (object name "secretClearTimer").
    QTimer& clearTimer() { return m_clearTimer; }
    // The timer of the status text's seconds (object name "secretCountdownTimer").
    QTimer& countdownTimer() { return m_secondTimer; }
    // The seconds left before the clearing; 0 when nothing waits.
    int secondsLeft() const;

signals:
    // What the status bar should say: "Password copied, cleared in 30 s", each
    // second less, then "Clipboard cleared"; empty once the value was replaced.
    void statusChanged(const QString& text);

private:
    bool stillPlaced() const;
    void tick();

    QTimer m_clearTimer;
    QTimer m_secondTimer;
    QString m_what;
    // The data on the clipboard; the clipboard owns and deletes it.
    QPointer<QMimeData> m_placed;
};
