#include "frame/LockAfterDialogs.h"

#include "cards/edit/KeptOverLock.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// How soon the lock looks again whether the dialogs it closed have gone.
constexpr std::chrono::milliseconds kDialogRetry(50);

// Hides a window without ending its modal run (a dialog's own hiding ends its exec).
void hideRunning(QWidget& window) { window.QWidget::setVisible(false); }

// Closes a window that hideRunning hid: a hidden dialog's own closing would
// not end its exec, so it shows again for the moment it takes.
void closeAsCancel(QWidget& window)
{
    window.QWidget::setVisible(true);
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

} // namespace

CLockAfterDialogs::CLockAfterDialogs(std::function<void()> lock, QObject* parent)
    : QObject(parent), m_lock(std::move(lock))
{
}

bool CLockAfterDialogs::holding() const
{
    return std::any_of(m_kept.begin(), m_kept.end(), [](const QPointer<QWidget>& dialog) { return !dialog.isNull(); });
}

void CLockAfterDialogs::request(std::function<void()> locked)
{
    if (locked)
        m_afterLock.push_back(std::move(locked));
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The lock runs where the event loops of the dialogs closed now have
    // ended, and their callers with them; the kept ones run on below.
    const int level = QThread::currentThread()->loopLevel() - setAside();
    m_lockLevel = m_waiting ? std::min(m_lockLevel, level) : level;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QThread::currentThread()->loopLevel() > m_lockLevel) {
        m_waiting = true;
        if (!m_queued) {
            m_queued = true;
            QTimer::singleShot(kDialogRetry, this, [this] {
                m_queued = false;
                request();
            });
        }
        return;
    }
    m_waiting = false;
    m_lock();
    for (const std::function<void()>& then : std::exchange(m_afterLock, {}))
        then();
}

int CLockAfterDialogs::setAside()
{
    // The modal dialogs, topmost first: each is hidden, running on, to find the one below it.
    std::vector<QPointer<QWidget>> open;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (std::find(open.begin(), open.end(), modal) != open.end())
            break;
        hideRunning(*modal);
        open.emplace_back(modal);
    }
    // Kept from the bottom up while they may be; from the first that may not,
    // every dialog closes (one above it runs its loop inside that one's).
    std::size_t kept = 0;
    while (kept < open.size() && keptOverLock(*open[open.size() - 1 - kept]))
        ++kept;
    for (std::size_t i = 0; i + kept < open.size(); ++i) {
        if (open[i])
            closeAsCancel(*open[i]);
    }
    const bool wasHolding = holding();
    for (std::size_t i = 0; i < kept; ++i)
        m_kept.push_back(open[open.size() - 1 - i]);
    if (!wasHolding && holding())
        emit holdingChanged(true);
    return static_cast<int>(open.size() - kept);
}

void CLockAfterDialogs::giveBack()
{
    const std::vector<QPointer<QWidget>> kept = std::exchange(m_kept, {});
    QWidget* top = nullptr;
    for (const QPointer<QWidget>& dialog : kept) {
        if (!dialog)
            continue;
        dialog->show();
        top = dialog;
    }
    if (top) {
        top->raise();
        top->activateWindow();
    }
    if (!kept.empty())
        emit holdingChanged(false);
}
