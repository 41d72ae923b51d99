// The wallet's side of the freedesktop Secret Service on the session bus:
// the service, its one collection (also the "default" alias), the items of
// that collection, the clients' sessions ("plain" and the Diffie-Hellman AES
// one) and the prompts that ask the person for the wallet's password. The
// collection is a category of the wallet (CSecretCollection); the provider
// turns its items into objects on the bus, checks that sessions and prompts
// are used only by the client that opened them, and tells the clients of
// every change and of locking with the interfaces' signals.
#pragma once

#include "model/DocumentEvents.h"
#include "secrets/SecretBusTypes.h"
#include "secrets/SecretCollection.h"
#include "secrets/SecretPrompts.h"
#include "secrets/SessionCrypto.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>

#include <functional>
#include <map>
#include <span>
#include <memory>

class CWalletDoc;

class CSecretServiceProvider : public QDBusVirtualObject, private CSecretCollection::IListener, private IDocumentObserver {
    Q_OBJECT
public:
    // Serves the collection of `document` to the clients of `bus`; asking
    // for the service's name is the caller's part. `lockWallet` runs the
    // program's Lock command.
    CSecretServiceProvider(CWalletDoc& document, const QDBusConnection& bus, std::function<void()> lockWallet);
    ~CSecretServiceProvider() override;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

    CSecretCollection& collection() { return m_collection; }

private:
    using Object = SecretPaths::Object;
    using Handler = void (CSecretServiceProvider::*)(const QDBusMessage& call, const Object& target);
    using Getter = QVariant (CSecretServiceProvider::*)(const Object& target) const;
    using Setter = void (CSecretServiceProvider::*)(const QDBusMessage& call, const Object& target, const QVariant& value);

    struct Method {
        Object::Kind kind;
        const char* interface;
        const char* name;
        const char* signature;
        Handler handle;
        // Whether the method changes the wallet: it is refused while a
        // dialog of the program is open, which may hold a card.
        bool changes;
    };
    struct Property {
        Object::Kind kind;
        const char* interface;
        const char* name;
        Getter get;
        Setter set;
    };
    struct Session {
        QString owner;
        std::unique_ptr<SessionCipher> cipher;
    };

    // Every method of the interfaces (SecretServiceCalls.cpp).
    static const Method kMethods[];
    static std::span<const Method> methods();
    static const Property kProperties[];

    // --- Replies (SecretServiceProvider.cpp) ---
    void reply(const QDBusMessage& call, const QVariantList& values = {});
    void fail(const QDBusMessage& call, const char* error, const QString& text);
    void failWith(const QDBusMessage& call, CSecretCollection::Outcome outcome);
    // Fails the call when the check refused what the client sent; whether it did.
    bool refused(const QDBusMessage& call, const SecretCheck& check);
    // The texts and paths among the call's own arguments.
    static SecretCheck checkTextArguments(const QDBusMessage& call);
    // The object `target` names, when it exists now.
    bool exists(const Object& target) const;
    // The caller's session `path`; null (after the error reply) when it is no session of the caller's.
    const SessionCipher* sessionOf(const QDBusMessage& call, const QDBusObjectPath& path);
    // The secret of an (oayays) argument, checked and opened with the caller's session.
    bool openSecret(const QDBusMessage& call, const QVariant& argument, SecretBytes& secret);
    BusSecret sealSecret(const QDBusObjectPath& session, const SessionCipher& cipher, const SecretBytes& secret) const;
    // Of `paths`, those that name the collection or one of its items, each once.
    BusPaths ownObjects(const BusPaths& paths) const;
    // The own objects among the paths of an ao argument; false after the
    // refusal when it names too many.
    bool pathsOf(const QDBusMessage& call, const QVariant& argument, BusPaths& own);
    // Whether the caller may wait on one more prompt; false after the refusal.
    bool mayAddPrompt(const QDBusMessage& call);
    BusPaths itemPaths(const std::vector<CSecretCollection::ItemId>& ids) const;
    void watchClient(const QString& client);
    void clientGone(const QString& client);

    // --- Properties (SecretServiceProvider.cpp) ---
    void getProperty(const QDBusMessage& call, const Object& target);
    void getAllProperties(const QDBusMessage& call, const Object& target);
    void setProperty(const QDBusMessage& call, const Object& target);
    QVariant collections(const Object&) const;
    QVariant collectionItems(const Object&) const;
    QVariant collectionLabel(const Object&) const;
    QVariant locked(const Object&) const;
    QVariant collectionTime(const Object&) const;
    QVariant itemAttributes(const Object& target) const;
    QVariant itemLabel(const Object& target) const;
    QVariant itemTime(const Object& target) const;
    void setCollectionLabel(const QDBusMessage& call, const Object& target, const QVariant& value);
    void setItemAttributes(const QDBusMessage& call, const Object& target, const QVariant& value);
    void setItemLabel(const QDBusMessage& call, const Object& target, const QVariant& value);

    // --- Signals (SecretServiceProvider.cpp) ---
    void itemCreated(CSecretCollection::ItemId id) override;
    void itemDeleted(CSecretCollection::ItemId id) override;
    void itemChanged(CSecretCollection::ItemId id) override;
    void onEvent(const DocumentEvent& event) override;
    void onLocking() override;
    void onUnlocked() override;
    void emitItemSignal(const char* name, CSecretCollection::ItemId id);
    // Asks for the password when the collection holds cards sealed since
    // the wallet was opened, whose attributes no search could match.
    void revealSealedItems();
    // Tells the clients when the wallet was locked or unlocked since they last heard.
    void followLockState();

    // --- The interfaces' methods (SecretServiceCalls.cpp) ---
    void openSession(const QDBusMessage& call, const Object& target);
    void createCollection(const QDBusMessage& call, const Object& target);
    void searchAll(const QDBusMessage& call, const Object& target);
    void unlock(const QDBusMessage& call, const Object& target);
    void lock(const QDBusMessage& call, const Object& target);
    void getSecrets(const QDBusMessage& call, const Object& target);
    void readAlias(const QDBusMessage& call, const Object& target);
    void setAlias(const QDBusMessage& call, const Object& target);
    void deleteCollection(const QDBusMessage& call, const Object& target);
    void searchCollection(const QDBusMessage& call, const Object& target);
    void createItem(const QDBusMessage& call, const Object& target);
    void deleteItem(const QDBusMessage& call, const Object& target);
    void getSecret(const QDBusMessage& call, const Object& target);
    void setSecret(const QDBusMessage& call, const Object& target);
    void closeSession(const QDBusMessage& call, const Object& target);
    void startPrompt(const QDBusMessage& call, const Object& target);
    void dismissPrompt(const QDBusMessage& call, const Object& target);

    CWalletDoc& m_document;
    QDBusConnection m_bus;
    std::function<void()> m_lockWallet;
    CSecretCollection m_collection;
    CSecretPrompts m_prompts;
    QDBusServiceWatcher m_clients;
    std::map<quint32, Session> m_sessions;
    quint32 m_lastSession = 0;
    bool m_lastLocked = false;
    bool m_lockCheckQueued = false;
};
