// The Secret Service's types on the bus: the secret struct (oayays), the
// lookup attributes (a{ss}), the secrets of several items (a{o(oayays)}) and
// the object paths of the service, its one collection, items, sessions and
// prompts.
#pragma once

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

namespace SecretPaths {

inline constexpr const char* kServiceName = "org.freedesktop.secrets";
inline constexpr const char* kService = "/org/freedesktop/secrets";
inline constexpr const char* kCollection = "/org/freedesktop/secrets/collection/wallet";
inline constexpr const char* kDefaultAlias = "/org/freedesktop/secrets/aliases/default";
// The path that stands for no object (no prompt, no collection).
inline constexpr const char* kNone = "/";

// What a path names below the service.
struct Object {
    enum Kind { Unknown, Service, Collection, Item, Session, Prompt };
    Kind kind = Unknown;
    quint32 id = 0;
};

Object parse(const QString& path);
QString itemPath(quint32 id);
QString sessionPath(quint32 id);
QString promptPath(quint32 id);

} // namespace SecretPaths
