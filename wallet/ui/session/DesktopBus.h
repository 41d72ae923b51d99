// Connections of the program's own to the desktop's buses, at the addresses
// the usual environment variables name (DBUS_SESSION_BUS_ADDRESS,
// DBUS_SYSTEM_BUS_ADDRESS), so that tests may run one bus after another.
#pragma once

#include <QDBusConnection>
#include <QString>

// A name no other connection of this run has, starting with `purpose`.
QString newBusConnectionName(const char* purpose);
// A new connection named `name`; check isConnected(), and disconnect it by its name.
QDBusConnection connectToDesktopBus(QDBusConnection::BusType bus, const QString& name);
