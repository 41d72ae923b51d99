// The methods of the Secret Service's interfaces.
#include "secrets/SecretServiceProvider.h"

#include "model/WalletDoc.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

#include <algorithm>

namespace {

// Used when a client asks for something the wallet does not offer, such as an unknown algorithm or
// a second collection.
const char* const kNotSupported = "org.freedesktop.DBus.Error.NotSupported";
const char* const kNoSuchObject = "org.freedesktop.Secret.Error.NoSuchObject";
const char* const kDefaultAlias = "default";

using Outcome = CSecretCollection::Outcome;

// Wraps an object path in a QVariant, so that it goes on the bus with type o.
QVariant pathValue(const std::string& path) { return QVariant::fromValue(busPath(path)); }

// The path SecretPaths::kNone, which replies carry where no prompt or no object applies.
QVariant noObject() { return pathValue(SecretPaths::kNone); }

// The limit comes before the word: ("prompts", limit) reads "A client holds at most <limit>
// prompts at once."
QString tooManyOpen(const char* what, std::size_t limit)
{
    return QStringLiteral("A client holds at most %1 %2 at once.").arg(limit).arg(QLatin1String(what));
}

} // namespace

// Each row gives the object kind, interface, member, exact signature and handler. The last flag
// marks calls that change the wallet; handleMessage refuses those while a modal dialog is open.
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

// The count check comes before filtering, so an over-long list is refused whole. On refusal the
// error has already been sent and the caller only returns. `own` receives the existing collection
// and item paths, each once.
bool CSecretServiceProvider::pathsOf(const QDBusMessage& call, const QVariant& argument, BusPaths& own)
{
    const BusPaths paths = qdbus_cast<BusPaths>(argument);
    if (refused(call, checkPathCount(static_cast<std::size_t>(paths.size()))))
        return false;
    own = ownObjects(paths);
    return true;
}

// Both waiting and running prompts count towards the limit, per sender.
bool CSecretServiceProvider::mayAddPrompt(const QDBusMessage& call)
{
    if (m_prompts.countOf(call.service()) < SecretLimits::kPromptsPerClient)
        return true;
    fail(call, kLimitsExceeded, tooManyOpen("prompts", SecretLimits::kPromptsPerClient));
    return false;
}

// --- org.freedesktop.Secret.Service -----------------------------------------

void CSecretServiceProvider::openSession(const QDBusMessage& call, const Object&)
{
    const QString algorithm = call.arguments().at(0).toString();
    // The input is unwrapped from its QDBusVariant before it is checked.
    const ClientVariant input = clientVariantOf(call.arguments().at(1).value<QDBusVariant>().variant());
    if (refused(call, checkSessionInput(algorithm.toStdString(), input)))
        return;
    // The sessions already open are counted for this sender alone, so one client's sessions do not
    // use up another's limit.
    const auto held = std::count_if(m_sessions.begin(), m_sessions.end(), [&call](const auto& pair) { return pair.second.owner == call.service(); });
    if (static_cast<std::size_t>(held) >= SecretLimits::kSessionsPerClient)
        return fail(call, kLimitsExceeded, tooManyOpen("sessions", SecretLimits::kSessionsPerClient));
    // startSession gives either the started session or the reason it refused to start one.
    auto started = startSession(algorithm.toStdString(), input.bytes);
    if (const SessionRefusal* refusal = std::get_if<SessionRefusal>(&started)) {
        if (*refusal == SessionRefusal::UnknownAlgorithm)
            return fail(call, kNotSupported, QStringLiteral("The wallet does not know the algorithm %1").arg(algorithm));
        return fail(call, "org.freedesktop.DBus.Error.InvalidArgs", QStringLiteral("The public key is not fit for the group"));
    }
    SessionStart& session = std::get<SessionStart>(started);
    // An empty output goes out as an empty string, and any other output as bytes.
    const QVariant output = session.output.empty()
        ? QVariant(QString())
        : QVariant(QByteArray(reinterpret_cast<const char*>(session.output.data()), static_cast<qsizetype>(session.output.size())));
    // Session ids start at 1 because of the pre-increment. The cipher moves into the map.
    m_sessions.emplace(++m_lastSession, Session{call.service(), std::move(session.cipher)});
    // The client is watched so that its sessions are dropped when it leaves the bus.
    watchClient(call.service());
    reply(call, {QVariant::fromValue(QDBusVariant(output)), pathValue(SecretPaths::sessionPath(m_lastSession))});
}

void CSecretServiceProvider::createCollection(const QDBusMessage& call, const Object&)
{
    // Asked for the default collection, a client gets the one there is.
    if (call.arguments().at(1).toString() == QLatin1String(kDefaultAlias) && m_collection.hasWallet())
        return reply(call, {pathValue(SecretPaths::kCollection), noObject()});
    // Any other alias, or a missing wallet, is refused.
    fail(call, kNotSupported, QStringLiteral("The wallet keeps one collection, the default one."));
}

void CSecretServiceProvider::searchAll(const QDBusMessage& call, const Object&)
{
    const SecretAttributes wanted = clientAttributesOf(call.arguments().at(0));
    if (refused(call, checkAttributes(wanted)))
        return;
    const BusPaths found = itemPaths(m_collection.search(wanted));
    const BusPaths none;
    const bool locked = m_collection.isLocked();
    // All matches go into one list: the unlocked list while the collection is open, the locked
    // list otherwise. The other list stays empty.
    reply(call, {QVariant::fromValue(locked ? none : found), QVariant::fromValue(locked ? found : none)});
}

void CSecretServiceProvider::unlock(const QDBusMessage& call, const Object&)
{
    BusPaths own;
    if (!pathsOf(call, call.arguments().at(0), own))
        return;
    // A call that names nothing, or comes while the collection is already open, is answered at
    // once with no prompt.
    if (own.isEmpty() || !m_collection.isLocked()) {
        // With the key held, sealed cards open without a word.
        const bool open = own.isEmpty() || m_collection.unlock();
        // If unlock() fails, the reply lists nothing as unlocked.
        return reply(call, {QVariant::fromValue(open ? own : BusPaths()), noObject()});
    }
    if (!mayAddPrompt(call))
        return;
    // The prompt's result is the named paths if unlock() succeeds. A refusal gives no result, so
    // Completed is sent as dismissed with an empty list.
    const QString prompt = m_prompts.add(call.service(), [this, own]() -> std::optional<QVariant> {
        if (!m_collection.unlock())
            return std::nullopt;
        return QVariant::fromValue(own);
    }, QVariant::fromValue(BusPaths()));
    // Nothing is unlocked yet. The client must call Prompt() on the returned path.
    reply(call, {QVariant::fromValue(BusPaths()), pathValue(prompt.toStdString())});
}

void CSecretServiceProvider::lock(const QDBusMessage& call, const Object&)
{
    BusPaths own;
    if (!pathsOf(call, call.arguments().at(0), own))
        return;
    // A wallet without a password has nothing to lock.
    if (!own.isEmpty() && m_document.isUnlocked())
        m_lockWallet();
    // The named paths are returned only if the collection reports locked after the call. Otherwise
    // the list is empty.
    reply(call, {QVariant::fromValue(m_collection.isLocked() ? own : BusPaths()), noObject()});
}

void CSecretServiceProvider::getSecrets(const QDBusMessage& call, const Object&)
{
    // The session is read here but looked up only after the path list has passed its checks.
    const QDBusObjectPath session = qdbus_cast<QDBusObjectPath>(call.arguments().at(1));
    BusPaths own;
    if (!pathsOf(call, call.arguments().at(0), own))
        return;
    const SessionCipher* cipher = sessionOf(call, session);
    if (!cipher)
        return;
    // Items that are locked or not the collection's are left out.
    BusSecrets secrets;
    // Only items are opened. A collection path that is kept in `own` fails the kind check and is
    // skipped.
    for (const QDBusObjectPath& path : own) {
        const Object item = parseBusPath(path.path());
        SecretBytes secret;
        if (item.kind == Object::Item && m_collection.secret(item.id, secret) == Outcome::Done)
            secrets.insert(path, sealSecret(session, *cipher, secret));
    }
    reply(call, {QVariant::fromValue(secrets)});
}

void CSecretServiceProvider::readAlias(const QDBusMessage& call, const Object&)
{
    // Only "default" resolves, and only while there is a wallet. Any other name gives kNone.
    const bool known = call.arguments().at(0).toString() == QLatin1String(kDefaultAlias) && m_collection.hasWallet();
    reply(call, {known ? pathValue(SecretPaths::kCollection) : noObject()});
}

void CSecretServiceProvider::setAlias(const QDBusMessage& call, const Object&)
{
    const Object named = parseBusPath(qdbus_cast<QDBusObjectPath>(call.arguments().at(1)).path());
    // Only "default" pointed at the collection is accepted. Nothing is stored, and the reply
    // carries no values.
    if (call.arguments().at(0).toString() == QLatin1String(kDefaultAlias) && named.kind == Object::Collection)
        return reply(call);
    fail(call, kNotSupported, QStringLiteral("The wallet's one collection is the default one."));
}

// --- org.freedesktop.Secret.Collection --------------------------------------

void CSecretServiceProvider::deleteCollection(const QDBusMessage& call, const Object&)
{
    // The error names the category that holds the collection.
    fail(call, kNotSupported, QStringLiteral("The collection is the wallet's category \"%1\"; delete it in the program.")
                                  .arg(QLatin1String(CSecretCollection::kCategoryName)));
}

void CSecretServiceProvider::searchCollection(const QDBusMessage& call, const Object&)
{
    const SecretAttributes wanted = clientAttributesOf(call.arguments().at(0));
    // Unlike searchAll, this returns a single list with no locked split.
    if (!refused(call, checkAttributes(wanted)))
        reply(call, {QVariant::fromValue(itemPaths(m_collection.search(wanted)))});
}

void CSecretServiceProvider::createItem(const QDBusMessage& call, const Object&)
{
    SecretItemText text;
    // The properties are read before the secret, so a bad label or bad attributes are reported
    // before any decryption.
    if (refused(call, readItemProperties(clientPropertiesOf(call.arguments().at(0)), text)))
        return;
    const bool replace = call.arguments().at(2).toBool();
    SecretBytes secret;
    if (!openSecret(call, call.arguments().at(1), secret))
        return;
    // The item is created inside the prompt, and Completed carries its path, or kNone if creation
    // fails. The reply meanwhile holds no item, only the prompt path.
    if (m_collection.needsPassword()) {
        if (!mayAddPrompt(call))
            return;
        // The wallet's first password comes from the person, when the client asks for the prompt.
        const QString prompt = m_prompts.add(call.service(), [this, text, secret, replace]() -> std::optional<QVariant> {
            CSecretCollection::ItemId made = 0;
            if (m_collection.create(text, secret, replace, made) != Outcome::Done)
                return std::nullopt;
            return pathValue(SecretPaths::itemPath(made));
        }, noObject());
        return reply(call, {noObject(), pathValue(prompt.toStdString())});
    }
    CSecretCollection::ItemId made = 0;
    // With no password needed, the item is created at once and the reply carries no prompt.
    const Outcome outcome = m_collection.create(text, secret, replace, made);
    if (outcome != Outcome::Done)
        return failWith(call, outcome);
    reply(call, {pathValue(SecretPaths::itemPath(made)), noObject()});
}

// --- org.freedesktop.Secret.Item --------------------------------------------

void CSecretServiceProvider::deleteItem(const QDBusMessage& call, const Object& target)
{
    // handleMessage already found the item through exists(). The reply holds kNone as "no prompt".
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
    // For example, the outcome Locked reaches the client as org.freedesktop.Secret.Error.IsLocked,
    // through the outcome table.
    if (outcome != Outcome::Done)
        return failWith(call, outcome);
    reply(call, {QVariant::fromValue(sealSecret(session, *cipher, secret))});
}

void CSecretServiceProvider::setSecret(const QDBusMessage& call, const Object& target)
{
    SecretBytes secret;
    // The new secret is decrypted with the session it names before it is stored.
    if (!openSecret(call, call.arguments().at(0), secret))
        return;
    const Outcome outcome = m_collection.setSecret(target.id, secret);
    outcome == Outcome::Done ? reply(call) : failWith(call, outcome);
}

// --- org.freedesktop.Secret.Session and .Prompt ----------------------------

void CSecretServiceProvider::closeSession(const QDBusMessage& call, const Object& target)
{
    // handleMessage checked exists() first, so the id is in m_sessions here. Another client's
    // session is reported as NoSuchObject.
    if (m_sessions.at(target.id).owner != call.service())
        return fail(call, kNoSuchObject, QStringLiteral("The session is another client's."));
    m_sessions.erase(target.id);
    reply(call);
}

void CSecretServiceProvider::startPrompt(const QDBusMessage& call, const Object& target)
{
    if (!m_prompts.belongsTo(target.id, call.service()))
        return fail(call, kNoSuchObject, QStringLiteral("No prompt %1 of this client").arg(call.path()));
    // The reply goes first, and start() opens the dialog only from the event loop.
    reply(call);
    m_prompts.start(target.id);
}

void CSecretServiceProvider::dismissPrompt(const QDBusMessage& call, const Object& target)
{
    if (!m_prompts.belongsTo(target.id, call.service()))
        return fail(call, kNoSuchObject, QStringLiteral("No prompt %1 of this client").arg(call.path()));
    // The reply goes first, because dismiss() may send Completed at once, and the client should
    // see the reply before the signal.
    reply(call);
    m_prompts.dismiss(target.id);
}
