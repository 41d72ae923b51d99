/*
 * Makes D-Bus connection names unique within the process, and opens connections at the address the
 * environment gives, or at Qt's default for the bus when none is set.
 */
#include "session/DesktopBus.h"

QString newBusConnectionName(const char* purpose)
{
    // A process-wide counter: the first name for "session-lock" is "keldra-session-lock-1" and the
    // next "keldra-session-lock-2".
    static int made = 0;
    return QStringLiteral("keldra-%1-%2").arg(QLatin1String(purpose)).arg(++made);
}

QDBusConnection connectToDesktopBus(QDBusConnection::BusType bus, const QString& name)
{
    const QString address = qEnvironmentVariable(bus == QDBusConnection::SystemBus ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS");
    // An unset or empty variable falls back to connectToBus(bus, name), where Qt finds the bus
    // itself.
    return address.isEmpty() ? QDBusConnection::connectToBus(bus, name) : QDBusConnection::connectToBus(address, name);
}
