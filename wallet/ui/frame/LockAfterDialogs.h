// The one way the wallet locks (Tools > Lock, the inactivity, the session's
// lock, the keyring's Lock). Locking seals away the cards of encrypted
// categories, which a dialog over the wallet may hold, and hides a strong
// wallet whole. The open popup closes; the modal dialogs are looked at from
// the bottom up: those kept over a lock (KeptOverLock.h: the card editor,
// which works on a copy) are hidden as they stand, their content only in
// memory, and shown again once the password is given; the others close as
// with Cancel, and the lock runs once their event loops have ended.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

class CLockAfterDialogs : public QObject {
    Q_OBJECT
public:
    CLockAfterDialogs(std::function<void()> lock, QObject* parent);

    // Puts the open dialogs aside and runs the lock once no closing dialog is
    // left, however often it is asked meanwhile; `locked` runs after the lock.
    void request(std::function<void()> locked = {});
    // Shows the dialogs the lock hid again, in their order, the topmost active.
    void giveBack();
    // Whether dialogs wait hidden for the password.
    bool holding() const;

signals:
    void holdingChanged(bool holding);

private:
    // Hides the dialogs kept over the lock and closes the others; how many closed.
    int setAside();

    std::function<void()> m_lock;
    std::vector<std::function<void()>> m_afterLock;
    // Bottom first: each runs its modal loop inside the one before it.
    std::vector<QPointer<QWidget>> m_kept;
    bool m_queued = false;
    // A lock waits for closed dialogs to end.
    bool m_waiting = false;
    // The event loop level the lock waits for: that of the topmost kept dialog's loop, or of the program's.
    int m_lockLevel = 0;
};
