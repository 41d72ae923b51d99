#include "frame/LockAfterDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace {

// How soon the lock looks again whether the dialogs it closed have gone.
constexpr std::chrono::milliseconds kDialogRetry(50);

} // namespace

CLockAfterDialogs::CLockAfterDialogs(std::function<void()> lock, QObject* parent)
    : QObject(parent), m_lock(std::move(lock))
{
}

void CLockAfterDialogs::request()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QThread::currentThread()->loopLevel() > 1) {
        if (!m_queued) {
            m_queued = true;
            QTimer::singleShot(kDialogRetry, this, [this] {
                m_queued = false;
                request();
            });
        }
        return;
    }
    m_lock();
}
