/*
 * Follows systemd-logind on the system bus over a connection of its own. It listens to
 * PrepareForSleep from the manager, and to Lock and PropertiesChanged from the session object
 * found by GetSession. Construction asks logind two questions without waiting, for the session and
 * for a delay sleep inhibitor; m_unanswered counts both answers down, errors included, before
 * following is emitted. Screen locks and coming sleeps all go to lockWallet, which either quits or
 * has the frame lock and then lets go of the inhibitor. After a wake, the time asleep is handed to
 * the frame as inactivity, and a new inhibitor is taken.
 */
#include "session/SessionLock.h"

#include "frame/MainFrame.h"
#include "frame/UiServices.h"
#include "model/WalletDoc.h"
#include "session/DesktopBus.h"
#include "settings/KeldraOptions.h"
#include "zenthoLib/Base/UserInterface.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <time.h>

namespace {

const char* const kLogind = "org.freedesktop.login1";
const char* const kManagerPath = "/org/freedesktop/login1";
const char* const kManager = "org.freedesktop.login1.Manager";
const char* const kSession = "org.freedesktop.login1.Session";
const char* const kProperties = "org.freedesktop.DBus.Properties";

std::chrono::milliseconds clockTime(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    // Whole seconds plus nanoseconds truncated to milliseconds: tv_sec 5 with tv_nsec 250000000
    // gives 5250 ms.
    return std::chrono::seconds(now.tv_sec) + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(now.tv_nsec));
}

} // namespace

CSessionLock::CSessionLock(UiServices& services, CMainFrame& frame, SleepClock asleep)
    : m_services(services), m_frame(frame), m_asleep(std::move(asleep)), m_asleepBefore(m_asleep()), m_connectionName(newBusConnectionName("session-lock"))
{
    QDBusConnection bus = connectToDesktopBus(QDBusConnection::SystemBus, m_connectionName);
    // Without a system bus nothing is connected and m_unanswered stays 0, so following is never
    // emitted and the wallet never locks with the session.
    if (!bus.isConnected())
        return;
    bus.connect(QLatin1String(kLogind), QLatin1String(kManagerPath), QLatin1String(kManager), QStringLiteral("PrepareForSleep"), this,
                SLOT(prepareForSleep(bool)));
    // The count is set before either call goes out, and each answer's callback takes one off.
    m_unanswered = 2;
    findSession();
    takeInhibitor();
}

// Named connections stay registered in Qt until they are disconnected by name, so the destructor
// removes this one.
CSessionLock::~CSessionLock() { QDBusConnection::disconnectFromBus(m_connectionName); }

// With the boot-time clock at 1000 s and the monotonic clock at 940 s, the system has slept 60 s
// since boot.
std::chrono::milliseconds CSessionLock::timeAsleepSinceBoot() { return clockTime(CLOCK_BOOTTIME) - clockTime(CLOCK_MONOTONIC); }

void CSessionLock::findSession()
{
    // "auto" is the caller's session or, outside one, the user's graphical session.
    const QString id = qEnvironmentVariableIsEmpty("XDG_SESSION_ID") ? QStringLiteral("auto") : qEnvironmentVariable("XDG_SESSION_ID");
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kLogind), QLatin1String(kManagerPath), QLatin1String(kManager),
                                                       QStringLiteral("GetSession"));
    // GetSession takes the session id as its only string argument and answers with the session's
    // object path.
    call << id;
    // Asked without waiting: the answer comes through the event loop.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(m_connectionName).asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        const QDBusPendingReply<QDBusObjectPath> session = *answered;
        // The watcher is in the middle of its own finished signal, so it is deleted later rather
        // than now.
        answered->deleteLater();
        if (!session.isError()) {
            QDBusConnection bus(m_connectionName);
            const QString path = session.value().path();
            // Both signals are subscribed at the session's object path taken from the reply; on an
            // error neither is subscribed, and only sleeps still lock the wallet.
            bus.connect(QLatin1String(kLogind), path, QLatin1String(kSession), QStringLiteral("Lock"), this, SLOT(sessionLocked()));
            bus.connect(QLatin1String(kLogind), path, QLatin1String(kProperties), QStringLiteral("PropertiesChanged"), this,
                        SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
        }
        // The answer is counted whether or not it failed, so following still comes when logind
        // knows no session.
        this->answered();
    });
}

void CSessionLock::takeInhibitor()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kLogind), QLatin1String(kManagerPath), QLatin1String(kManager),
                                                       QStringLiteral("Inhibit"));
    // Inhibit takes what, who, why and mode. With "delay", logind holds back the sleep only until
    // the descriptor it returns is closed, or until its own timeout.
    call << QStringLiteral("sleep") << QStringLiteral("Keldra") << QStringLiteral("The wallet locks before the system sleeps.")
         << QStringLiteral("delay");
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(m_connectionName).asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        const QDBusPendingReply<QDBusUnixFileDescriptor> inhibitor = *answered;
        answered->deleteLater();
        if (!inhibitor.isError())
            m_inhibitor = inhibitor.value();
        this->answered();
    });
}

void CSessionLock::answered()
{
    // The count goes down only while it is above 0, so it never goes negative. The takeInhibitor
    // after each wake also reaches here with the count at 0, and following is not emitted again.
    if (m_unanswered > 0 && --m_unanswered == 0)
        emit following();
}

void CSessionLock::prepareForSleep(bool sleeping)
{
    // The time asleep since the last look, whether or not the wallet heard the sleep coming.
    const std::chrono::milliseconds asleep = m_asleep();
    // If the clock read 60 s at the last look and reads 3660 s now, slept is 3600 s. Resetting the
    // baseline means the wake measures only the sleep that just ended.
    const std::chrono::milliseconds slept = asleep - m_asleepBefore;
    m_asleepBefore = asleep;
    if (sleeping) {
        m_sleepComing = true;
        return lockWallet();
    }
    m_sleepComing = false;
    m_frame.countSleepAsInactivity(slept);
    // The previous inhibitor was dropped for this sleep once the wallet locked, so a new one is
    // needed for the next.
    takeInhibitor();
}

void CSessionLock::sessionLocked() { lockWallet(); }

void CSessionLock::sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // Only LockedHint turning true locks the wallet. A change to false, or a change without that
    // property, gives false and is ignored.
    if (interface == QLatin1String(kSession) && changed.value(QStringLiteral("LockedHint")).toBool())
        lockWallet();
}

void CSessionLock::lockWallet()
{
    const CKeldraOptions& options = m_services.options;
    // When inactivity is set to close the wallet, the program quits rather than lock.
    if (options.inactivityEnabled() && options.inactivityCloses()) {
        // The inhibitor goes with the program.
        m_services.ui.requestQuit(0);
        return;
    }
    // The frame runs this callback once the wallet is locked, and m_sleepComing is read then, not
    // now. If a wake arrived first, the inhibitor is kept; the wake has already asked logind for a
    // new one.
    m_frame.lockWallet([this] {
        // The system may sleep once the wallet is locked.
        if (m_sleepComing)
            m_inhibitor = QDBusUnixFileDescriptor();
    });
}
