#include "secrets/SecretBusTypes.h"

#include <QDBusMetaType>

QDBusArgument& operator<<(QDBusArgument& out, const BusSecret& secret)
{
    out.beginStructure();
    out << secret.session << secret.parameters << secret.value << secret.contentType;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, BusSecret& secret)
{
    in.beginStructure();
    in >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    in.endStructure();
    return in;
}

void registerSecretBusTypes()
{
    qDBusRegisterMetaType<BusSecret>();
    qDBusRegisterMetaType<BusAttributes>();
    qDBusRegisterMetaType<BusSecrets>();
}

namespace SecretPaths {

namespace {

// The kinds whose objects are numbered below a folder of their own.
struct NumberedKind {
    Object::Kind kind;
    const char* folder;
};
const NumberedKind kNumbered[] = {
    {Object::Item, kCollection},
    {Object::Session, "/org/freedesktop/secrets/session"},
    {Object::Prompt, "/org/freedesktop/secrets/prompt"},
};

QString numbered(Object::Kind kind, quint32 id)
{
    for (const NumberedKind& numberedKind : kNumbered)
        if (numberedKind.kind == kind)
            return QStringLiteral("%1/%2").arg(QLatin1String(numberedKind.folder)).arg(id);
    return QString::fromLatin1(kNone);
}

} // namespace

Object parse(const QString& path)
{
    if (path == QLatin1String(kService))
        return {Object::Service};
    if (path == QLatin1String(kCollection) || path == QLatin1String(kDefaultAlias))
        return {Object::Collection};
    for (const NumberedKind& numberedKind : kNumbered) {
        const QString folder = QLatin1String(numberedKind.folder) + QLatin1Char('/');
        if (!path.startsWith(folder))
            continue;
        bool number = false;
        const quint32 id = path.mid(folder.size()).toUInt(&number);
        if (number && numbered(numberedKind.kind, id) == path)
            return {numberedKind.kind, id};
    }
    return {};
}

QString itemPath(quint32 id) { return numbered(Object::Item, id); }
QString sessionPath(quint32 id) { return numbered(Object::Session, id); }
QString promptPath(quint32 id) { return numbered(Object::Prompt, id); }

} // namespace SecretPaths
