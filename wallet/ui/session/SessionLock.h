// Locks the wallet with the desktop session. systemd-logind, on the system
// bus (the one DBUS_SYSTEM_BUS_ADDRESS names), tells of the session's screen
// lock (the session's Lock signal, its LockedHint turning true) and of a
// coming suspend (PrepareForSleep(true)); each runs the program's Lock
// command (an open editor waits for the password), or ends the program when
// inactivity is set to close the wallet.
// A delay inhibitor keeps the system awake until the wallet is locked.
// After a sleep, the time asleep counts as inactivity. Without logind the
// program works as before.
#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <functional>

class CMainFrame;
struct UiServices;

class CSessionLock : public QObject {
    Q_OBJECT
public:
    // How long the system has slept since it started.
    using SleepClock = std::function<std::chrono::milliseconds()>;

    CSessionLock(UiServices& services, CMainFrame& frame, SleepClock asleep = timeAsleepSinceBoot);
    ~CSessionLock() override;

    // The lead of the clock that runs on while the system sleeps (CLOCK_BOOTTIME) over the one that stops (CLOCK_MONOTONIC).
    static std::chrono::milliseconds timeAsleepSinceBoot();

Q_SIGNALS:
    // logind has answered for the session and the inhibitor: from now on
    // the session's signals reach the wallet.
    void following();

private Q_SLOTS:
    // Qt's D-Bus delivers signals to slots named by their signature.
    void prepareForSleep(bool sleeping);
    void sessionLocked();
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void findSession();
    void takeInhibitor();
    void answered();
    // Locks the wallet as the frame does, its editor kept for after the
    // password (or ends the program); a sleep may follow then.
    void lockWallet();

    UiServices& m_services;
    CMainFrame& m_frame;
    SleepClock m_asleep;
    std::chrono::milliseconds m_asleepBefore;
    const QString m_connectionName;
    QDBusUnixFileDescriptor m_inhibitor;
    int m_unanswered = 0;
    bool m_sleepComing = false;
};
