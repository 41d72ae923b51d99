// A stand-in for systemd-logind on a bus of the test's own: it answers
// GetSession and Inhibit (a pipe whose far end it watches), emits
// PrepareForSleep and the session's Lock, and changes the session's
// LockedHint with PropertiesChanged.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

// Registered for the whole login1 subtree, so a call to any object path below it reaches
// handleMessage.
class FakeLogind : public QDBusVirtualObject {
public:
    // Returned by GetSession, and the path the Lock and PropertiesChanged signals are sent from.
    // The client must watch this same path to hear them.
    static constexpr const char* kSessionPath = "/org/freedesktop/login1/session/_31";

    // The connection is made under the name "fake-logind"; the destructor disconnects by that same
    // name.
    explicit FakeLogind(const std::string& address)
        : m_bus(QDBusConnection::connectToBus(QString::fromStdString(address), QStringLiteral("fake-logind")))
    {
        m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), this, QDBusConnection::SubPath);
        m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~FakeLogind() override
    {
        // Only the read ends are kept here. Closing them frees the pipes whatever the client still
        // holds.
        for (int end : m_inhibitors)
            ::close(end);
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/login1"), QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    }

    // Returns true after replying, so Qt sends no reply of its own. A failed pipe2 returns false
    // without any reply.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        if (message.member() == QLatin1String("GetSession")) {
            sessionsAsked << message.arguments().at(0).toString();
            m_bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(QLatin1String(kSessionPath)))));
        } else if (message.member() == QLatin1String("Inhibit")) {
            QStringList what;
            for (const QVariant& argument : message.arguments())
                what << argument.toString();
            // Arguments joined with '|', in call order, for example "sleep|Keldra|The wallet locks
            // before the system sleeps.|delay".
            inhibitions << what.join(QLatin1Char('|'));
            int ends[2];
            // O_CLOEXEC keeps both ends out of any child process.
            if (pipe2(ends, O_CLOEXEC) != 0)
                return false;
            m_inhibitors.push_back(ends[0]);
            // QDBusUnixFileDescriptor duplicates the descriptor it is given. After the local copy
            // is closed below, the client's copy is the only write end left, so the client alone
            // decides when the read end sees a hangup.
            m_bus.send(message.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]))));
            ::close(ends[1]);
        } else {
            m_bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), message.member()));
        }
        return true;
    }
    QString introspect(const QString&) const override { return QString(); }

    // PrepareForSleep carries one boolean, true before sleep and false after waking.
    void prepareForSleep(bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        m_bus.send(signal);
    }
    void lockSession()
    {
        m_bus.send(QDBusMessage::createSignal(QLatin1String(kSessionPath), QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock")));
    }
    void setLockedHint(bool locked)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(kSessionPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        // PropertiesChanged carries the interface name, a map of changed values, and an empty list
        // of invalidated names.
        signal << QStringLiteral("org.freedesktop.login1.Session") << QVariantMap{{QStringLiteral("LockedHint"), locked}} << QStringList();
        m_bus.send(signal);
    }

    // The inhibitors whose holder has not let go yet.
    int inhibitorsHeld() const
    {
        // Counts over every inhibitor ever handed out, since read ends are never removed. After a
        // sleep and a wake with two pipes, one released and one held, the result is 1.
        int held = 0;
        for (int end : m_inhibitors) {
            pollfd watched{end, POLLIN, 0};
            // With a timeout of 0, poll returns 0 only while no write end is closed and nothing
            // has been written. Once the holder closes its end, poll reports POLLHUP even though
            // only POLLIN was asked for, and the inhibitor is not counted.
            if (poll(&watched, 1, 0) == 0)
                ++held;
        }
        return held;
    }

    // The first argument of each GetSession call, in order.
    QStringList sessionsAsked;
    QStringList inhibitions;

private:
    QDBusConnection m_bus;
    std::vector<int> m_inhibitors;
};
