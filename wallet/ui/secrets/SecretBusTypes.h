// The Secret Service's types on the bus: the secret struct (oayays), the
// lookup attributes (a{ss}), the secrets of several items (a{o(oayays)}),
// and what a client sent taken off the bus into the plain types that
// SecretArguments.h checks.
#pragma once

#include "secrets/SecretArguments.h"
#include "secrets/SecretObjectPaths.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

struct BusSecret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};
Q_DECLARE_METATYPE(BusSecret)

using BusAttributes = QMap<QString, QString>;
using BusSecrets = QMap<QDBusObjectPath, BusSecret>;
using BusPaths = QList<QDBusObjectPath>;

QDBusArgument& operator<<(QDBusArgument& out, const BusSecret& secret);
const QDBusArgument& operator>>(const QDBusArgument& in, BusSecret& secret);

// Makes the types above known to Qt's D-Bus marshalling; once is enough.
void registerSecretBusTypes();

// A variant's value as the client gave it: its type's signature and, for
// the types the service reads, the value.
ClientVariant clientVariantOf(const QVariant& value);
// An a{sv} argument (CreateItem's properties).
ClientProperties clientPropertiesOf(const QVariant& argument);
// An (oayays) argument.
ClientSecret clientSecretOf(const QVariant& argument);
// An a{ss} argument (a search's attributes).
SecretAttributes clientAttributesOf(const QVariant& argument);

// The service's object paths on the bus.
inline QDBusObjectPath busPath(const std::string& path) { return QDBusObjectPath(QString::fromStdString(path)); }
inline SecretPaths::Object parseBusPath(const QString& path) { return SecretPaths::parse(path.toStdString()); }
