/*
 * Serves the Secret Service on the bus for the wallet document. handleMessage turns each call's
 * path into an Object, checks that the object exists, finds the matching row of the method table,
 * checks the signature, any open dialog and the text arguments, and then calls the handler.
 * Replies and errors go out through reply and fail, and failWith turns the collection's outcomes
 * into bus errors. Each client's sessions are kept in m_sessions, and a service watcher drops a
 * client's sessions and prompts when it leaves the bus. As a document observer, it signals changes
 * in the lock state, and it sends item signals when the collection calls back.
 */
#include "secrets/SecretServiceProvider.h"

#include "model/WalletDoc.h"
#include "secrets/SecretInterfaceXml.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTimer>

#include <algorithm>

namespace {

const char* const kServiceInterface = "org.freedesktop.Secret.Service";
const char* const kCollectionInterface = "org.freedesktop.Secret.Collection";
const char* const kItemInterface = "org.freedesktop.Secret.Item";
const char* const kPropertiesInterface = "org.freedesktop.DBus.Properties";

// Sent for calls flagged as changing the wallet while a modal dialog is open.
const char* const kDialogOpen = "The wallet has a dialog open; try again once it is closed.";

using Outcome = CSecretCollection::Outcome;

// What each outcome of the collection tells a client.
struct OutcomeError {
    Outcome outcome;
    const char* error;
    const char* text;
};
// Each collection outcome maps to a bus error name and text. failWith looks the outcome up here.
constexpr OutcomeError kOutcomeErrors[] = {
    {Outcome::NoWallet, "org.freedesktop.Secret.Error.NoSuchObject", "No wallet is open."},
    {Outcome::Locked, "org.freedesktop.Secret.Error.IsLocked", "The wallet is locked."},
    {Outcome::NoSuchItem, "org.freedesktop.Secret.Error.NoSuchObject", "No such item."},
    {Outcome::NotText, kInvalidArgs, "The wallet keeps only texts in its own code page, without zero bytes."},
    {Outcome::Refused, "org.freedesktop.DBus.Error.AccessDenied", "The person did not give the wallet's password."},
    {Outcome::StorageFailed, "org.freedesktop.DBus.Error.Failed", "The wallet could not store the change."},
    {Outcome::NoCategoryYet, "org.freedesktop.DBus.Error.Failed",
     "The collection is made with its first item, which sets the wallet's first password: store an item first."},
};

} // namespace

// Each row gives the kind, interface, name, getter and setter. A null setter makes the property
// read-only.
const CSecretServiceProvider::Property CSecretServiceProvider::kProperties[] = {
    {Object::Service, kServiceInterface, "Collections", &CSecretServiceProvider::collections, nullptr},
    {Object::Collection, kCollectionInterface, "Items", &CSecretServiceProvider::collectionItems, nullptr},
    {Object::Collection, kCollectionInterface, "Label", &CSecretServiceProvider::collectionLabel, &CSecretServiceProvider::setCollectionLabel},
    {Object::Collection, kCollectionInterface, "Locked", &CSecretServiceProvider::locked, nullptr},
    {Object::Collection, kCollectionInterface, "Created", &CSecretServiceProvider::collectionTime, nullptr},
    {Object::Collection, kCollectionInterface, "Modified", &CSecretServiceProvider::collectionTime, nullptr},
    {Object::Item, kItemInterface, "Locked", &CSecretServiceProvider::locked, nullptr},
    {Object::Item, kItemInterface, "Attributes", &CSecretServiceProvider::itemAttributes, &CSecretServiceProvider::setItemAttributes},
    {Object::Item, kItemInterface, "Label", &CSecretServiceProvider::itemLabel, &CSecretServiceProvider::setItemLabel},
    // The wallet keeps one time per card, that of its last change.
    {Object::Item, kItemInterface, "Created", &CSecretServiceProvider::itemTime, nullptr},
    {Object::Item, kItemInterface, "Modified", &CSecretServiceProvider::itemTime, nullptr},
};

// The collection receives *this, which gets its item callbacks. The watcher starts with no service
// and is given clients in watchClient.
CSecretServiceProvider::CSecretServiceProvider(CWalletDoc& document, const QDBusConnection& bus, std::function<void()> lockWallet)
    : m_document(document), m_bus(bus), m_lockWallet(std::move(lockWallet)), m_collection(document, *this), m_prompts(bus),
      m_clients(QString(), bus, QDBusServiceWatcher::WatchForUnregistration)
{
    // The bus types are registered before any message is read or sent.
    registerSecretBusTypes();
    connect(&m_clients, &QDBusServiceWatcher::serviceUnregistered, this, &CSecretServiceProvider::clientGone);
    // Seeded from the collection's current state, so that followLockState signals only later
    // changes.
    m_lastLocked = m_collection.isLocked();
    // Registered here and removed in the destructor.
    m_document.addObserver(this);
    revealSealedItems();
}

CSecretServiceProvider::~CSecretServiceProvider() { m_document.removeObserver(this); }

// --- Messages ---------------------------------------------------------------

bool CSecretServiceProvider::handleMessage(const QDBusMessage& message, const QDBusConnection&)
{
    // Introspect() is Qt's to answer, with introspect() below.
    if (message.type() != QDBusMessage::MethodCallMessage || message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable"))
        return false;
    const Object target = parseBusPath(message.path());
    // An unknown path, or an object that has gone, is answered with NoSuchObject before any method
    // is looked for.
    if (!exists(target)) {
        fail(message, "org.freedesktop.Secret.Error.NoSuchObject", QStringLiteral("No such object: %1").arg(message.path()));
        return true;
    }
    // The first row that matches wins. Unknown rows match any kind, and a call with no interface
    // matches any interface. For example, Delete sent to an item with no interface skips the
    // Collection row by kind and takes the Item row.
    for (const Method& method : methods()) {
        if ((method.kind != Object::Unknown && method.kind != target.kind) || message.member() != QLatin1String(method.name) ||
            (!message.interface().isEmpty() && message.interface() != QLatin1String(method.interface)))
            continue;
        // The signature must match exactly. OpenSession, for example, must carry "sv".
        if (message.signature() != QLatin1String(method.signature))
            fail(message, kInvalidArgs, QStringLiteral("%1 takes (%2)").arg(message.member(), QLatin1String(method.signature)));
        else if (method.changes && QApplication::activeModalWidget())
            fail(message, "org.freedesktop.DBus.Error.Failed", QLatin1String(kDialogOpen));
        else if (!refused(message, checkTextArguments(message)))
            (this->*method.handle)(message, target);
        // Every matched call is answered here, by an error or by its handler.
        return true;
    }
    fail(message, "org.freedesktop.DBus.Error.UnknownMethod", QStringLiteral("No method %1.%2 here").arg(message.interface(), message.member()));
    return true;
}

QString CSecretServiceProvider::introspect(const QString& path) const
{
    const Object target = parseBusPath(path);
    // An object that does not exist introspects as an empty string.
    return exists(target) ? interfaceXmlOf(target.kind) : QString();
}

bool CSecretServiceProvider::exists(const Object& target) const
{
    switch (target.kind) {
    case Object::Service:
        return true;
    case Object::Collection:
        return m_collection.hasWallet();
    case Object::Item:
        return m_collection.item(target.id) != nullptr;
    case Object::Session:
        return m_sessions.contains(target.id);
    case Object::Prompt:
        // A prompt answers only its client; the calls check that.
        return true;
    case Object::Unknown:
        break;
    }
    return false;
}

void CSecretServiceProvider::reply(const QDBusMessage& call, const QVariantList& values)
{
    QDBusMessage answer = call.createReply(values);
    m_bus.send(answer);
}

void CSecretServiceProvider::fail(const QDBusMessage& call, const char* error, const QString& text)
{
    m_bus.send(call.createErrorReply(QLatin1String(error), text));
}

// A linear search of the outcome table. The first row with the outcome gives the error name and
// text.
void CSecretServiceProvider::failWith(const QDBusMessage& call, Outcome outcome)
{
    for (const OutcomeError& known : kOutcomeErrors)
        if (known.outcome == outcome)
            return fail(call, known.error, QLatin1String(known.text));
}

// A check holds an error and its text when it refuses. The error is sent here, and true tells the
// caller to stop.
bool CSecretServiceProvider::refused(const QDBusMessage& call, const SecretCheck& check)
{
    if (check)
        fail(call, check->error, QString::fromStdString(check->text));
    return check.has_value();
}

SecretCheck CSecretServiceProvider::checkTextArguments(const QDBusMessage& call)
{
    // The texts and paths a call carries itself; those inside its containers are checked where they are read.
    for (const QVariant& argument : call.arguments()) {
        QString text;
        if (argument.metaType() == QMetaType::fromType<QString>())
            text = argument.toString();
        else if (argument.metaType() == QMetaType::fromType<QDBusObjectPath>())
            text = argument.value<QDBusObjectPath>().path();
        if (SecretCheck refusal = checkText("An argument", text.toStdString()))
            return refusal;
    }
    return std::nullopt;
}

const SessionCipher* CSecretServiceProvider::sessionOf(const QDBusMessage& call, const QDBusObjectPath& path)
{
    const Object session = parseBusPath(path.path());
    // The path must parse as a session, be present in m_sessions and belong to the caller.
    // Anything else gets NoSession and a null result.
    const auto found = session.kind == Object::Session ? m_sessions.find(session.id) : m_sessions.end();
    if (found == m_sessions.end() || found->second.owner != call.service()) {
        fail(call, "org.freedesktop.Secret.Error.NoSession", QStringLiteral("No session %1 of this client").arg(path.path()));
        return nullptr;
    }
    // The pointer stays valid while the session remains in m_sessions.
    return found->second.cipher.get();
}

bool CSecretServiceProvider::openSecret(const QDBusMessage& call, const QVariant& argument, SecretBytes& secret)
{
    const ClientSecret sealed = clientSecretOf(argument);
    if (refused(call, checkSecret(sealed)))
        return false;
    const SessionCipher* cipher = sessionOf(call, busPath(sealed.session));
    if (!cipher)
        return false;
    // The cipher decrypts the value with the parameters sent alongside it. A failure is reported
    // as InvalidArgs.
    const std::optional<SecretBytes> opened = cipher->open({sealed.parameters, sealed.value});
    if (!opened) {
        fail(call, kInvalidArgs, QStringLiteral("The secret does not open with its session."));
        return false;
    }
    secret = *opened;
    return true;
}

BusSecret CSecretServiceProvider::sealSecret(const QDBusObjectPath& session, const SessionCipher& cipher, const SecretBytes& secret) const
{
    const SealedSecret sealed = cipher.seal(secret);
    // Each secret is sent back as text/plain, whatever was stored.
    return {session, QByteArray(reinterpret_cast<const char*>(sealed.parameters.data()), static_cast<qsizetype>(sealed.parameters.size())),
            QByteArray(reinterpret_cast<const char*>(sealed.value.data()), static_cast<qsizetype>(sealed.value.size())),
            QStringLiteral("text/plain")};
}

BusPaths CSecretServiceProvider::ownObjects(const BusPaths& paths) const
{
    // Each object once, however often it is named (the collection also by its alias).
    BusPaths own;
    std::vector<Object> seen;
    for (const QDBusObjectPath& path : paths) {
        const Object object = parseBusPath(path.path());
        // Other kinds, and objects that do not exist, are dropped without an error. The input
        // order is kept: [item 3, collection, item 3] gives [item 3, collection].
        if ((object.kind == Object::Collection || object.kind == Object::Item) && exists(object) &&
            std::find(seen.begin(), seen.end(), object) == seen.end()) {
            seen.push_back(object);
            own.push_back(path);
        }
    }
    return own;
}

BusPaths CSecretServiceProvider::itemPaths(const std::vector<CSecretCollection::ItemId>& ids) const
{
    BusPaths paths;
    // The paths keep the order of the ids.
    for (CSecretCollection::ItemId id : ids)
        paths.push_back(busPath(SecretPaths::itemPath(id)));
    return paths;
}

void CSecretServiceProvider::watchClient(const QString& client)
{
    // Each client is added once, however many sessions it opens.
    if (!m_clients.watchedServices().contains(client))
        m_clients.addWatchedService(client);
}

void CSecretServiceProvider::clientGone(const QString& client)
{
    // The client's sessions and prompts go with it, and no Completed signal is sent.
    m_clients.removeWatchedService(client);
    std::erase_if(m_sessions, [&client](const auto& pair) { return pair.second.owner == client; });
    m_prompts.dropClient(client);
}

// --- Properties -------------------------------------------------------------

void CSecretServiceProvider::getProperty(const QDBusMessage& call, const Object& target)
{
    const QString interface = call.arguments().at(0).toString();
    const QString name = call.arguments().at(1).toString();
    for (const Property& property : kProperties)
        if (property.kind == target.kind && interface == QLatin1String(property.interface) && name == QLatin1String(property.name))
            return reply(call, {QVariant::fromValue(QDBusVariant((this->*property.get)(target)))});
    fail(call, "org.freedesktop.DBus.Error.UnknownProperty", QStringLiteral("No property %1.%2 here").arg(interface, name));
}

void CSecretServiceProvider::getAllProperties(const QDBusMessage& call, const Object& target)
{
    const QString interface = call.arguments().at(0).toString();
    QVariantMap values;
    for (const Property& property : kProperties)
        if (property.kind == target.kind && (interface.isEmpty() || interface == QLatin1String(property.interface)))
            values.insert(QLatin1String(property.name), (this->*property.get)(target));
    reply(call, {values});
}

void CSecretServiceProvider::setProperty(const QDBusMessage& call, const Object& target)
{
    const QString interface = call.arguments().at(0).toString();
    const QString name = call.arguments().at(1).toString();
    const QVariant value = call.arguments().at(2).value<QDBusVariant>().variant();
    for (const Property& property : kProperties) {
        if (property.kind != target.kind || interface != QLatin1String(property.interface) || name != QLatin1String(property.name))
            continue;
        // A row without a setter is reported as read-only rather than unknown.
        if (!property.set)
            return fail(call, "org.freedesktop.DBus.Error.PropertyReadOnly", QStringLiteral("%1 cannot be set").arg(name));
        return (this->*property.set)(call, target, value);
    }
    fail(call, "org.freedesktop.DBus.Error.UnknownProperty", QStringLiteral("No property %1.%2 here").arg(interface, name));
}

QVariant CSecretServiceProvider::collections(const Object&) const
{
    BusPaths paths;
    // The list holds the collection while there is a wallet and is empty otherwise.
    if (m_collection.hasWallet())
        paths.push_back(QDBusObjectPath(QLatin1String(SecretPaths::kCollection)));
    return QVariant::fromValue(paths);
}

QVariant CSecretServiceProvider::collectionItems(const Object&) const { return QVariant::fromValue(itemPaths(m_collection.items())); }

QVariant CSecretServiceProvider::collectionLabel(const Object&) const { return QString::fromStdString(m_collection.label()); }

// Collections and items share this getter, so an item's Locked is always the collection's.
QVariant CSecretServiceProvider::locked(const Object&) const { return m_collection.isLocked(); }

QVariant CSecretServiceProvider::collectionTime(const Object&) const
{
    // Both Created and Modified use this one time.
    return QVariant::fromValue(static_cast<qulonglong>(m_collection.modifiedTime()));
}

QVariant CSecretServiceProvider::itemAttributes(const Object& target) const
{
    BusAttributes attributes;
    // item() is not null here, because handleMessage checked exists() for this target.
    for (const auto& [name, value] : m_collection.item(target.id)->text.attributes)
        attributes.insert(QString::fromStdString(name), QString::fromStdString(value));
    return QVariant::fromValue(attributes);
}

QVariant CSecretServiceProvider::itemLabel(const Object& target) const
{
    return QString::fromStdString(m_collection.item(target.id)->text.label);
}

QVariant CSecretServiceProvider::itemTime(const Object& target) const
{
    return QVariant::fromValue(static_cast<qulonglong>(m_collection.item(target.id)->modified));
}

void CSecretServiceProvider::setCollectionLabel(const QDBusMessage& call, const Object&, const QVariant& value)
{
    std::string label;
    if (refused(call, readLabel(clientVariantOf(value), label)))
        return;
    const Outcome outcome = m_collection.setLabel(label);
    outcome == Outcome::Done ? reply(call) : failWith(call, outcome);
}

void CSecretServiceProvider::setItemAttributes(const QDBusMessage& call, const Object& target, const QVariant& value)
{
    // The whole text is copied and only its attributes are replaced, so setText keeps the label as
    // it was.
    SecretItemText text = m_collection.item(target.id)->text;
    if (refused(call, readAttributes(clientVariantOf(value), text.attributes)))
        return;
    const Outcome outcome = m_collection.setText(target.id, text);
    outcome == Outcome::Done ? reply(call) : failWith(call, outcome);
}

void CSecretServiceProvider::setItemLabel(const QDBusMessage& call, const Object& target, const QVariant& value)
{
    // Only the label is replaced, so setText keeps the attributes as they were.
    SecretItemText text = m_collection.item(target.id)->text;
    if (refused(call, readLabel(clientVariantOf(value), text.label)))
        return;
    const Outcome outcome = m_collection.setText(target.id, text);
    outcome == Outcome::Done ? reply(call) : failWith(call, outcome);
}

// --- Signals ----------------------------------------------------------------

void CSecretServiceProvider::emitItemSignal(const char* name, CSecretCollection::ItemId id)
{
    // A broadcast from the collection's path that names the item affected.
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(SecretPaths::kCollection), QLatin1String(kCollectionInterface), QLatin1String(name));
    signal << QVariant::fromValue(busPath(SecretPaths::itemPath(id)));
    m_bus.send(signal);
}

void CSecretServiceProvider::itemCreated(CSecretCollection::ItemId id) { emitItemSignal("ItemCreated", id); }

void CSecretServiceProvider::itemDeleted(CSecretCollection::ItemId id) { emitItemSignal("ItemDeleted", id); }

void CSecretServiceProvider::itemChanged(CSecretCollection::ItemId id) { emitItemSignal("ItemChanged", id); }

void CSecretServiceProvider::onEvent(const DocumentEvent& event)
{
    // Every document event rechecks the lock state. Tree loads also look for sealed items.
    followLockState();
    if (std::holds_alternative<DocumentEvents::TreeLoaded>(event))
        revealSealedItems();
}

void CSecretServiceProvider::revealSealedItems()
{
    // A client finds an item by its attributes, which a sealed card hides:
    // the wallet's password is asked for once the event loop runs on.
    QTimer::singleShot(0, this, [this] {
        // The password is asked for only when some items cannot be read yet.
        if (m_collection.hasUnknownItems())
            m_collection.unlock();
    });
}

void CSecretServiceProvider::onLocking()
{
    // The cards are sealed once every observer has let go of them.
    if (m_lockCheckQueued)
        return;
    m_lockCheckQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_lockCheckQueued = false;
        // The collection refreshes before the state is compared, so followLockState sees the
        // sealed cards.
        m_collection.refresh();
        followLockState();
    });
}

void CSecretServiceProvider::onUnlocked() { followLockState(); }

void CSecretServiceProvider::followLockState()
{
    const bool nowLocked = m_collection.isLocked();
    // Nothing is sent unless the state differs from the last one signalled.
    if (nowLocked == m_lastLocked)
        return;
    m_lastLocked = nowLocked;
    QDBusMessage changed = QDBusMessage::createSignal(QLatin1String(SecretPaths::kCollection), QLatin1String(kPropertiesInterface),
                                                      QStringLiteral("PropertiesChanged"));
    // The arguments follow the PropertiesChanged signature (s, a{sv}, as), with an empty
    // invalidated list.
    changed << QLatin1String(kCollectionInterface) << QVariantMap{{QStringLiteral("Locked"), nowLocked}} << QStringList();
    m_bus.send(changed);
    QDBusMessage collectionChanged =
        QDBusMessage::createSignal(QLatin1String(SecretPaths::kService), QLatin1String(kServiceInterface), QStringLiteral("CollectionChanged"));
    // CollectionChanged comes from the service path and names the one collection.
    collectionChanged << QVariant::fromValue(QDBusObjectPath(QLatin1String(SecretPaths::kCollection)));
    m_bus.send(collectionChanged);
}
