// The methods of the Secret Service's interfaces.
#include "secrets/SecretServiceProvider.h"

#include "model/WalletDoc.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace {

const char* const kNotSupported = "org.freedesktop.DBus.Error.NotSupported";
const char* const kNoSuchObject = "org.freedesktop.Secret.Error.NoSuchObject";
const char* const kLabelProperty = "org.freedesktop.Secret.Item.Label";
const char* const kAttributesProperty = "org.freedesktop.Secret.Item.Attributes";
const char* const kDefaultAlias = "default";

using Outcome = CSecretCollection::Outcome;

SecretAttributes attributesOf(const QVariant& value)
{
    SecretAttributes attributes;
    const BusAttributes given = qdbus_cast<BusAttributes>(value);
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        attributes.emplace(it.key().toStdString(), it.value().toStdString());
    return attributes;
}

QVariant pathValue(const QString& path) { return QVariant::fromValue(QDBusObjectPath(path)); }

QVariant noObject() { return pathValue(QLatin1String(SecretPaths::kNone)); }

} // namespace

const CSecretServiceProvider::Method CSecretServiceProvider::kMethods[] = {
    {Object::Service, "org.freedesktop.Secret.Service", "OpenSession", "sv", &CSecretServiceProvider::openSession, false},
    {Object::Service, "org.freedesktop.Secret.Service", "CreateCollection", "a{sv}s", &CSecretServiceProvider::createCollection, false},
    {Object::Service, "org.freedesktop.Secret.Service", "SearchItems", "a{ss}", &CSecretServiceProvider::searchAll, false},
    {Object::Service, "org.freedesktop.Secret.Service", "Unlock", "ao", &CSecretServiceProvider::unlock, false},
    {Object::Service, "org.freedesktop.Secret.Service", "Lock", "ao", &CSecretServiceProvider::lock, true},
    {Object::Service, "org.freedesktop.Secret.Service", "GetSecrets", "aoo", &CSecretServiceProvider::getSecrets, false},
    {Object::Service, "org.freedesktop.Secret.Service", "ReadAlias", "s", &CSecretServiceProvider::readAlias, false},
    {Object::Service, "org.freedesktop.Secret.Service", "SetAlias", "so", &CSecretServiceProvider::setAlias, false},
    {Object::Collection, "org.freedesktop.Secret.Collection", "Delete", "", &CSecretServiceProvider::deleteCollection, false},
    {Object::Collection, "org.freedesktop.Secret.Collection", "SearchItems", "a{ss}", &CSecretServiceProvider::searchCollection, false},
    {Object::Collection, "org.freedesktop.Secret.Collection", "CreateItem", "a{sv}(oayays)b", &CSecretServiceProvider::createItem, true},
    {Object::Item, "org.freedesktop.Secret.Item", "Delete", "", &CSecretServiceProvider::deleteItem, true},
    {Object::Item, "org.freedesktop.Secret.Item", "GetSecret", "o", &CSecretServiceProvider::getSecret, false},
    {Object::Item, "org.freedesktop.Secret.Item", "SetSecret", "(oayays)", &CSecretServiceProvider::setSecret, true},
    {Object::Session, "org.freedesktop.Secret.Session", "Close", "", &CSecretServiceProvider::closeSession, false},
    {Object::Prompt, "org.freedesktop.Secret.Prompt", "Prompt", "s", &CSecretServiceProvider::startPrompt, false},
    {Object::Prompt, "org.freedesktop.Secret.Prompt", "Dismiss", "", &CSecretServiceProvider::dismissPrompt, false},
    // Every object answers for its properties (the kind Unknown stands for any).
    {Object::Unknown, "org.freedesktop.DBus.Properties", "Get", "ss", &CSecretServiceProvider::getProperty, false},
    {Object::Unknown, "org.freedesktop.DBus.Properties", "GetAll", "s", &CSecretServiceProvider::getAllProperties, false},
    {Object::Unknown, "org.freedesktop.DBus.Properties", "Set", "ssv", &CSecretServiceProvider::setProperty, true},
};

std::span<const CSecretServiceProvider::Method> CSecretServiceProvider::methods() { return kMethods; }

// --- org.freedesktop.Secret.Service -----------------------------------------

void CSecretServiceProvider::openSession(const QDBusMessage& call, const Object&)
{
    const QString algorithm = call.arguments().at(0).toString();
    const QVariant input = call.arguments().at(1).value<QDBusVariant>().variant();
    const QByteArray bytes = input.metaType() == QMetaType::fromType<QByteArray>() ? input.toByteArray() : QByteArray();
    auto started = startSession(algorithm.toStdString(), ByteVector(bytes.begin(), bytes.end()));
    if (const SessionRefusal* refusal = std::get_if<SessionRefusal>(&started)) {
        if (*refusal == SessionRefusal::UnknownAlgorithm)
            return fail(call, kNotSupported, QStringLiteral("The wallet does not know the algorithm %1").arg(algorithm));
        return fail(call, "org.freedesktop.DBus.Error.InvalidArgs", QStringLiteral("The public key is not fit for the group"));
    }
    SessionStart& session = std::get<SessionStart>(started);
    const QVariant output = session.output.empty()
        ? QVariant(QString())
        : QVariant(QByteArray(reinterpret_cast<const char*>(session.output.data()), static_cast<qsizetype>(session.output.size())));
    m_sessions.emplace(++m_lastSession, Session{call.service(), std::move(session.cipher)});
    watchClient(call.service());
    reply(call, {QVariant::fromValue(QDBusVariant(output)), pathValue(SecretPaths::sessionPath(m_lastSession))});
}

void CSecretServiceProvider::createCollection(const QDBusMessage& call, const Object&)
{
    // Asked for the default collection, a client gets the one there is.
    if (call.arguments().at(1).toString() == QLatin1String(kDefaultAlias) && m_collection.hasWallet())
        return reply(call, {pathValue(QLatin1String(SecretPaths::kCollection)), noObject()});
    fail(call, kNotSupported, QStringLiteral("The wallet keeps one collection, the default one."));
}

void CSecretServiceProvider::searchAll(const QDBusMessage& call, const Object&)
{
    const BusPaths found = itemPaths(m_collection.search(attributesOf(call.arguments().at(0))));
    const BusPaths none;
    const bool locked = m_collection.isLocked();
    reply(call, {QVariant::fromValue(locked ? none : found), QVariant::fromValue(locked ? found : none)});
}

void CSecretServiceProvider::unlock(const QDBusMessage& call, const Object&)
{
    const BusPaths own = ownObjects(qdbus_cast<BusPaths>(call.arguments().at(0)));
    if (own.isEmpty() || !m_collection.isLocked()) {
        // With the key held, sealed cards open without a word.
        const bool open = own.isEmpty() || m_collection.unlock();
        return reply(call, {QVariant::fromValue(open ? own : BusPaths()), noObject()});
    }
    const QString prompt = m_prompts.add(call.service(), [this, own]() -> std::optional<QVariant> {
        if (!m_collection.unlock())
            return std::nullopt;
        return QVariant::fromValue(own);
    }, QVariant::fromValue(BusPaths()));
    reply(call, {QVariant::fromValue(BusPaths()), pathValue(prompt)});
}

void CSecretServiceProvider::lock(const QDBusMessage& call, const Object&)
{
    const BusPaths own = ownObjects(qdbus_cast<BusPaths>(call.arguments().at(0)));
    // A wallet without a password has nothing to lock.
    if (!own.isEmpty() && m_document.isUnlocked())
        m_lockWallet();
    reply(call, {QVariant::fromValue(m_collection.isLocked() ? own : BusPaths()), noObject()});
}

void CSecretServiceProvider::getSecrets(const QDBusMessage& call, const Object&)
{
    const QDBusObjectPath session = qdbus_cast<QDBusObjectPath>(call.arguments().at(1));
    const SessionCipher* cipher = sessionOf(call, session);
    if (!cipher)
        return;
    // Items that are locked or not the collection's are left out.
    BusSecrets secrets;
    for (const QDBusObjectPath& path : qdbus_cast<BusPaths>(call.arguments().at(0))) {
        const Object item = SecretPaths::parse(path.path());
        SecretBytes secret;
        if (item.kind == Object::Item && exists(item) && m_collection.secret(item.id, secret) == Outcome::Done)
            secrets.insert(path, sealSecret(session, *cipher, secret));
    }
    reply(call, {QVariant::fromValue(secrets)});
}

void CSecretServiceProvider::readAlias(const QDBusMessage& call, const Object&)
{
    const bool known = call.arguments().at(0).toString() == QLatin1String(kDefaultAlias) && m_collection.hasWallet();
    reply(call, {known ? pathValue(QLatin1String(SecretPaths::kCollection)) : noObject()});
}

void CSecretServiceProvider::setAlias(const QDBusMessage& call, const Object&)
{
    const Object named = SecretPaths::parse(qdbus_cast<QDBusObjectPath>(call.arguments().at(1)).path());
    if (call.arguments().at(0).toString() == QLatin1String(kDefaultAlias) && named.kind == Object::Collection)
        return reply(call);
    fail(call, kNotSupported, QStringLiteral("The wallet's one collection is the default one."));
}

// --- org.freedesktop.Secret.Collection --------------------------------------

void CSecretServiceProvider::deleteCollection(const QDBusMessage& call, const Object&)
{
    fail(call, kNotSupported, QStringLiteral("The collection is the wallet's category \"%1\"; delete it in the program.")
                                  .arg(QLatin1String(CSecretCollection::kCategoryName)));
}

void CSecretServiceProvider::searchCollection(const QDBusMessage& call, const Object&)
{
    reply(call, {QVariant::fromValue(itemPaths(m_collection.search(attributesOf(call.arguments().at(0)))))});
}

void CSecretServiceProvider::createItem(const QDBusMessage& call, const Object&)
{
    const QVariantMap properties = qdbus_cast<QVariantMap>(call.arguments().at(0));
    const SecretItemText text{properties.value(QLatin1String(kLabelProperty)).toString().toStdString(),
                              attributesOf(properties.value(QLatin1String(kAttributesProperty)))};
    const bool replace = call.arguments().at(2).toBool();
    SecretBytes secret;
    if (!openSecret(call, qdbus_cast<BusSecret>(call.arguments().at(1)), secret))
        return;
    if (m_collection.needsPassword()) {
        // The wallet's first password comes from the person, when the client asks for the prompt.
        const QString prompt = m_prompts.add(call.service(), [this, text, secret, replace]() -> std::optional<QVariant> {
            CSecretCollection::ItemId made = 0;
            if (m_collection.create(text, secret, replace, made) != Outcome::Done)
                return std::nullopt;
            return pathValue(SecretPaths::itemPath(made));
        }, noObject());
        return reply(call, {noObject(), pathValue(prompt)});
    }
    CSecretCollection::ItemId made = 0;
    const Outcome outcome = m_collection.create(text, secret, replace, made);
    if (outcome != Outcome::Done)
        return failWith(call, outcome);
    reply(call, {pathValue(SecretPaths::itemPath(made)), noObject()});
}

// --- org.freedesktop.Secret.Item --------------------------------------------

void CSecretServiceProvider::deleteItem(const QDBusMessage& call, const Object& target)
{
    const Outcome outcome = m_collection.remove(target.id);
    outcome == Outcome::Done ? reply(call, {noObject()}) : failWith(call, outcome);
}

void CSecretServiceProvider::getSecret(const QDBusMessage& call, const Object& target)
{
    const QDBusObjectPath session = qdbus_cast<QDBusObjectPath>(call.arguments().at(0));
    const SessionCipher* cipher = sessionOf(call, session);
    if (!cipher)
        return;
    SecretBytes secret;
    const Outcome outcome = m_collection.secret(target.id, secret);
    if (outcome != Outcome::Done)
        return failWith(call, outcome);
    reply(call, {QVariant::fromValue(sealSecret(session, *cipher, secret))});
}

void CSecretServiceProvider::setSecret(const QDBusMessage& call, const Object& target)
{
    SecretBytes secret;
    if (!openSecret(call, qdbus_cast<BusSecret>(call.arguments().at(0)), secret))
        return;
    const Outcome outcome = m_collection.setSecret(target.id, secret);
    outcome == Outcome::Done ? reply(call) : failWith(call, outcome);
}

// --- org.freedesktop.Secret.Session and .Prompt ----------------------------

void CSecretServiceProvider::closeSession(const QDBusMessage& call, const Object& target)
{
    if (m_sessions.at(target.id).owner != call.service())
        return fail(call, kNoSuchObject, QStringLiteral("The session is another client's."));
    m_sessions.erase(target.id);
    reply(call);
}

void CSecretServiceProvider::startPrompt(const QDBusMessage& call, const Object& target)
{
    if (!m_prompts.belongsTo(target.id, call.service()))
        return fail(call, kNoSuchObject, QStringLiteral("No prompt %1 of this client").arg(call.path()));
    reply(call);
    m_prompts.start(target.id);
}

void CSecretServiceProvider::dismissPrompt(const QDBusMessage& call, const Object& target)
{
    if (!m_prompts.belongsTo(target.id, call.service()))
        return fail(call, kNoSuchObject, QStringLiteral("No prompt %1 of this client").arg(call.path()));
    reply(call);
    m_prompts.dismiss(target.id);
}
