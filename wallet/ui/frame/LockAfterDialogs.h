// Locking seals away the cards of encrypted categories, which an open dialog
// may be editing: the open popup and modal dialog close first (as with
// Cancel), and the lock runs once their event loops have ended.
#pragma once

#include <QObject>

#include <functional>

class CLockAfterDialogs : public QObject {
    Q_OBJECT
public:
    CLockAfterDialogs(std::function<void()> lock, QObject* parent);

    // Runs the lock now when no dialog is open; otherwise closes the dialogs
    // and runs it once they have gone, however often it is asked meanwhile.
    void request();

private:
    std::function<void()> m_lock;
    bool m_queued = false;
};
