/*
 * Marshals the Secret Service's secret struct to and from the bus, registers it and the map types
 * with Qt's D-Bus type system, and turns what a client sent into the plain types the service
 * checks. Container and struct values arrive as QDBusArgument still to be read and are turned with
 * qdbus_cast. Basic values arrive as themselves.
 */
#include "secrets/SecretBusTypes.h"

#include <QDBusMetaType>
#include <QDBusVariant>

QDBusArgument& operator<<(QDBusArgument& out, const BusSecret& secret)
{
    // The fields go in the order of the (oayays) signature; reading uses the same order.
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
    // Needed before any D-Bus call or reply that carries these types.
    qDBusRegisterMetaType<BusSecret>();
    qDBusRegisterMetaType<BusAttributes>();
    qDBusRegisterMetaType<BusSecrets>();
}

namespace {

ByteVector bytesOf(const QByteArray& bytes) { return ByteVector(bytes.begin(), bytes.end()); }

} // namespace

ClientVariant clientVariantOf(const QVariant& value)
{
    ClientVariant client;
    // Basic types come as themselves, containers and structures as an argument still to be read.
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        client.signature = value.value<QDBusArgument>().currentSignature().toStdString();
    } else if (value.isValid()) {
        // A type with no D-Bus signature leaves the signature empty, so none of the values below
        // is read.
        const char* signature = QDBusMetaType::typeToSignature(value.metaType());
        client.signature = signature ? signature : "";
    }
    // Only strings, byte arrays and string maps carry a value; any other type, such as "u", keeps
    // just its signature.
    if (client.signature == "s")
        client.text = value.toString().toStdString();
    else if (client.signature == "ay")
        client.bytes = bytesOf(value.toByteArray());
    else if (client.signature == "a{ss}")
        client.attributes = clientAttributesOf(value);
    return client;
}

ClientProperties clientPropertiesOf(const QVariant& argument)
{
    ClientProperties properties;
    // qdbus_cast accepts the map either as a still-unread argument or as a ready value.
    const QVariantMap given = qdbus_cast<QVariantMap>(argument);
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        properties.emplace_back(it.key().toStdString(), clientVariantOf(it.value()));
    return properties;
}

ClientSecret clientSecretOf(const QVariant& argument)
{
    const BusSecret secret = qdbus_cast<BusSecret>(argument);
    // The secret's bytes are copied into SecretBytes; the session is kept as its path string.
    return {secret.session.path().toStdString(), bytesOf(secret.parameters), SecretBytes(secret.value.begin(), secret.value.end()),
            secret.contentType.toStdString()};
}

SecretAttributes clientAttributesOf(const QVariant& argument)
{
    SecretAttributes attributes;
    const BusAttributes given = qdbus_cast<BusAttributes>(argument);
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        attributes.emplace(it.key().toStdString(), it.value().toStdString());
    return attributes;
}
