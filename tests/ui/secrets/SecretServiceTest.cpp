/*
 * Tests the wallet serving the desktop's Secret Service on a private bus, driven by real clients:
 * secret-tool, gdbus, dbus-monitor and Python scripts. Each test opens a wallet in the main
 * window, starts the switch with serve(), runs a client process and checks both what the client
 * printed and the cards of the wallet's category. The client's call is handled while runClient
 * spins the event loop, so the wallet has changed by the time it returns. Password dialogs take
 * their answers from ui.passwordAnswers, queued before the call that asks, and ui.passwordModes
 * records which dialogs were shown.
 */
#include "ui/secrets/SecretServiceFixture.h"

#include "app/QtUserInterface.h"
#include "cards/CardPassword.h"
#include "dialogs/EnterPasswordDlg.h"
#include "cli/CliRun.h"
#include "support/CheapKdfScope.h"
#include "secrets/SecretServiceProvider.h"
#include "support/ShotFolder.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLineEdit>
#include <QDialog>
#include <QTest>

namespace {

// Arguments for secret-tool store: the label Mail and the attributes service=smtp, user=joe and
// port=587; the secret itself goes on standard input. The tests expect user in the card's username
// and port in its notes.
const QString kStoreMail[] = {"store", "--label=Mail", "service", "smtp", "user", "joe", "port", "587"};

// Hears the signals of the service's objects on a connection of its own.
class SignalRecorder : public QObject {
    Q_OBJECT
public:
    // The connection is named "recorder", and the destructor drops it by that name, so only one
    // recorder may live at a time. An empty service string hears the signal from any sender.
    explicit SignalRecorder(const std::string& address) : m_bus(QDBusConnection::connectToBus(QString::fromStdString(address), "recorder"))
    {
        // The collection object, whose properties change when the wallet locks.
        m_bus.connect(QString(), "/org/freedesktop/secrets/collection/wallet", "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
                      SLOT(heard(QDBusMessage)));
        // The service object, which announces a changed collection.
        m_bus.connect(QString(), "/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "CollectionChanged", this,
                      SLOT(heard(QDBusMessage)));
    }
    // The name must match the one given to connectToBus above.
    ~SignalRecorder() override { QDBusConnection::disconnectFromBus("recorder"); }

    // One "path member" entry per signal, in the order heard. A test compares the whole list, so a
    // signal heard twice or out of order fails it.
    QStringList heardSignals;

public Q_SLOTS:
    void heard(const QDBusMessage& message) { heardSignals << message.path() + " " + message.member(); }

private:
    // A connection of its own, apart from the service's, so the signals travel over the bus as
    // they would to any client.
    QDBusConnection m_bus;
};

class SecretServiceClientTest : public SecretServiceTest {
protected:
    // Looks only at the root's direct subcategories, by name. It returns nullptr until a client
    // has stored a first item and the category exists.
    CCategory* secretsCategory()
    {
        for (const auto& sub : doc->getRoot().getSubcategories())
            if (sub->getName() == CSecretCollection::kCategoryName)
                return sub.get();
        return nullptr;
    }
    // Locks through the frame's command, as the person would, then runs queued events before the
    // caller checks the state.
    void lockWallet()
    {
        frame->dispatch(CommandId::Lock);
        QApplication::processEvents();
    }
    QStringList arguments(std::initializer_list<QString> list) { return QStringList(list); }
};

// New wallets are strong: their items lie in a plain category of a file sealed whole.
class SecretServiceStrongTest : public SecretServiceClientTest {
protected:
    // A member, so its scope covers each strong-wallet test from construction to teardown.
    CheapKdfScope cheapKdf;
};

} // namespace

TEST_F(SecretServiceClientTest, StoreLookupSearchAndClearWithTheRealClient)
{
    openAndServe();
    ASSERT_NE(service->provider(), nullptr);
    // Stored first; Chat below has only a service attribute.
    const ToolResult stored = secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2");
    ASSERT_EQ(stored.status, 0) << stored.err.toStdString();
    ASSERT_EQ(secretTool({"store", "--label=Chat", "service", "xmpp"}, "pass2").status, 0);

    // Chat has no user attribute, so user=joe matches Mail alone.
    const ToolResult looked = secretTool({"lookup", "user", "joe"});
    EXPECT_EQ(looked.status, 0) << looked.err.toStdString();
    EXPECT_EQ(looked.out, "hunter2");
    const ToolResult searched = secretTool({"search", "--all", "service", "smtp"});
    EXPECT_EQ(searched.status, 0);
    // Each expected line is accepted on either stream.
    const QString found = searched.out + searched.err;
    for (const char* line : {"label = Mail", "secret = hunter2", "attribute.user = joe", "attribute.port = 587"})
        EXPECT_TRUE(found.contains(QLatin1String(line))) << line << "\n" << found.toStdString();
    // Chat is service=xmpp, so a search for smtp must not list it.
    EXPECT_FALSE(found.contains("Chat"));

    // The items are cards of the category, which the views follow.
    CCategory* category = secretsCategory();
    ASSERT_NE(category, nullptr);
    EXPECT_TRUE(category->isEncrypted());
    ASSERT_EQ(category->getCards().size(), 2u);
    const auto& mail = static_cast<const CCardPassword&>(*category->getCards().back());
    EXPECT_EQ(mail.getName().str(), "Mail");
    // user=joe becomes the username field, and port, which has no field of its own, becomes the
    // notes "port=587".
    EXPECT_EQ(mail.text(CCardPassword::field("username")).str(), "joe");
    EXPECT_EQ(mail.getNotes().str(), "port=587");

    EXPECT_EQ(secretTool({"clear", "service", "smtp"}).status, 0);
    // No processEvents is needed: the service handled clear while runClient waited.
    EXPECT_EQ(category->getCards().size(), 1u);
    const ToolResult gone = secretTool({"lookup", "service", "smtp"});
    // A lookup that matches nothing fails and prints nothing.
    EXPECT_NE(gone.status, 0);
    EXPECT_TRUE(gone.out.isEmpty());
    EXPECT_EQ(secretTool({"lookup", "service", "xmpp"}).out, "pass2");
}

TEST_F(SecretServiceClientTest, TheClientNegotiatesTheDiffieHellmanSession)
{
    openAndServe();
    ASSERT_EQ(secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2").status, 0);
    // The match rule passes only OpenSession method calls, so the output holds little besides
    // them.
    QProcess monitor;
    monitor.start("dbus-monitor", {"--address", QString::fromStdString(bus.address()), "type='method_call',member='OpenSession'"});
    // The monitor has taken its place on the bus when it tells of losing its own name.
    QString seen;
    // Appends whatever output is ready until the text appears or 30 seconds pass without new
    // output. seen keeps growing, so a later wait still sees what an earlier one read.
    const auto waitFor = [&](const char* text) {
        while (!(seen += QString::fromUtf8(monitor.readAllStandardOutput())).contains(text) && monitor.waitForReadyRead(30000)) {
        }
    };
    waitFor("NameLost");
    ASSERT_TRUE(seen.contains("NameLost")) << seen.toStdString();

    // The lookup opens a session to carry the secret, and that call reaches the monitor.
    EXPECT_EQ(secretTool({"lookup", "service", "smtp"}).out, "hunter2");
    waitFor("OpenSession");
    monitor.kill();
    monitor.waitForFinished();
    const qsizetype call = seen.indexOf("member=OpenSession");
    ASSERT_GE(call, 0) << seen.toStdString();
    // Only text after the call counts, so the algorithm name must be an argument of that call.
    EXPECT_TRUE(seen.mid(call).contains("string \"dh-ietf1024-sha256-aes128-cbc-pkcs7\"")) << seen.toStdString();
}

TEST_F(SecretServiceClientTest, ALookupWhileLockedAsksForThePasswordAndAnswersAfterIt)
{
    openAndServe();
    ASSERT_EQ(secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2").status, 0);
    // Made after the store, so only signals caused by locking are recorded.
    SignalRecorder recorder(bus.address());
    lockWallet();
    ASSERT_FALSE(doc->isUnlocked());
    const QStringList lockSignals = {"/org/freedesktop/secrets/collection/wallet PropertiesChanged", "/org/freedesktop/secrets CollectionChanged"};
    // qWaitFor runs events and polls until the list matches or its timeout passes; the list must
    // be exactly these two, in this order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.heardSignals == lockSignals; })) << recorder.heardSignals.join(", ").toStdString();

    // The person cancels the dialog: the client gets nothing.
    ui.passwordModes.clear();
    ToolResult looked = secretTool({"lookup", "service", "smtp"});
    EXPECT_NE(looked.status, 0);
    EXPECT_TRUE(looked.out.isEmpty());
    // The lookup asked once, and refusing the dialog leaves the wallet locked.
    EXPECT_EQ(ui.passwordModes, std::vector<PasswordMode>{PasswordMode::Enter});
    EXPECT_FALSE(doc->isUnlocked());

    // Two clients wait at once; the person is asked once and both get their answer.
    ui.passwordAnswers.push_back({true, "pw", "", ""});
    QProcess other;
    // Started without waiting, so it is still asking while the lookup below runs.
    other.start("secret-tool", {"lookup", "user", "joe"});
    looked = secretTool({"lookup", "service", "smtp"});
    // The lookup's event loop may already have seen it through; otherwise wait for it here.
    if (other.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&other, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_EQ(looked.out, "hunter2") << looked.err.toStdString();
    EXPECT_EQ(other.readAllStandardOutput(), "hunter2");
    // The list still holds the cancelled Enter, so two means one dialog served both clients.
    EXPECT_EQ(ui.passwordModes.size(), 2u) << "one more password dialog";
    EXPECT_TRUE(doc->isUnlocked());

    // Storing while locked: the client unlocks first, through the same prompt.
    lockWallet();
    ui.passwordAnswers.push_back({true, "pw", "", ""});
    // The queued answer unlocks the wallet; the store goes through, and the category then holds
    // Mail and Chat.
    EXPECT_EQ(secretTool({"store", "--label=Chat", "service", "xmpp"}, "pass2").status, 0);
    EXPECT_EQ(secretsCategory()->getCards().size(), 2u);
}

TEST_F(SecretServiceStrongTest, AStrongWalletAnswersALockedLookupAfterItsPassword)
{
    // The Set answer is taken by createWalletFile.
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    ASSERT_TRUE(doc->createWalletFile(walletPath(), "Test", WalletFormat::Strong));
    // makeFrame, not openFrame: the wallet is already created.
    makeFrame();
    serve();
    ASSERT_EQ(secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2").status, 0);
    ASSERT_NE(secretsCategory(), nullptr);
    // In a strong wallet the whole file is sealed, so the category itself is plain.
    EXPECT_FALSE(secretsCategory()->isEncrypted());

    lockWallet();
    ASSERT_FALSE(doc->isUnlocked());
    // Only this lookup's dialogs are counted below.
    ui.passwordModes.clear();
    ui.passwordAnswers.push_back({true, "pw", "", ""});
    const ToolResult looked = secretTool({"lookup", "service", "smtp"});
    EXPECT_EQ(looked.out, "hunter2") << looked.err.toStdString();
    EXPECT_EQ(ui.passwordModes, std::vector<PasswordMode>{PasswordMode::Enter});
    EXPECT_TRUE(doc->isUnlocked());
}

TEST_F(SecretServiceClientTest, TheFirstItemOfAWalletWithoutPasswordAsksForOne)
{
    // No setPassword: the wallet has no password when the service starts.
    openFrame();
    serve();
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    const ToolResult stored = secretTool({"store", "--label=Mail", "service", "smtp"}, "hunter2");
    EXPECT_EQ(stored.status, 0) << stored.err.toStdString();
    // One dialog, in Set mode, for the first secret.
    EXPECT_EQ(ui.passwordModes, std::vector<PasswordMode>{PasswordMode::Set});
    ASSERT_NE(secretsCategory(), nullptr);
    EXPECT_TRUE(secretsCategory()->isEncrypted()) << "a secret never lies in clear in a classic wallet";
    EXPECT_EQ(secretTool({"lookup", "service", "smtp"}).out, "hunter2");
}

TEST_F(SecretServiceClientTest, TheCardAClientMadeIsInTheFileAndItsSecretIsNot)
{
    openAndServe();
    ASSERT_EQ(secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2-in-the-file").status, 0);
    // The service goes first: it was built on the document and calls into the frame to lock.
    service.reset();
    frame.reset();
    doc.reset();

    const std::string file = readFile(base.file("wallet.wal"));
    // The second form is the first seven characters as UTF-16 little-endian: each letter, then a
    // zero byte. "\0002" is a zero byte followed by '2', and the length 14 takes the literal's
    // closing zero as the last byte.
    for (const std::string& clear : {std::string("hunter2-in-the-file"), std::string("h\0u\0n\0t\0e\0r\0002", 14)})
        EXPECT_EQ(file.find(clear), std::string::npos) << "the secret is sealed";
    // The command line opens the file on its own, with the password from standard input; the card
    // is found under the category's name.
    const CliResult shown = runCli({"show", base.file("wallet.wal"), "Secret Service/Mail", "--password-stdin"}, "pw\n");
    EXPECT_EQ(shown.status, 0) << shown.err;
    // The service attribute comes back as System, and the secret as Password.
    for (const char* line : {"Card Name : Mail\n", "System : smtp\n", "Username : joe\n", "Password : hunter2-in-the-file\n", "Notes : port=587\n"})
        EXPECT_NE(shown.out.find(line), std::string::npos) << line << shown.out;
}

TEST_F(SecretServiceClientTest, AClientSeesNothingOutsideTheCollection)
{
    openAndServe();
    CCategory& elsewhere = addCategory(doc->getRoot(), "Elsewhere");
    // The same name and system as Mail, but outside the collection.
    auto outside = std::make_unique<CCardPassword>("Mail", "port=587", "smtp", "joe", "not-for-clients", "");
    outside->setParent(&elsewhere);
    ASSERT_TRUE(doc->addCard(elsewhere, std::move(outside)));
    // The collection is not empty, so the empty lookup below is not merely an empty wallet.
    ASSERT_EQ(secretTool({"store", "--label=Chat", "service", "xmpp"}, "pass2").status, 0);

    // The outside card has system smtp, yet the lookup finds nothing.
    const ToolResult looked = secretTool({"lookup", "service", "smtp"});
    EXPECT_NE(looked.status, 0);
    EXPECT_TRUE(looked.out.isEmpty());
    const ToolResult searched = secretTool({"search", "--all", "user", "joe"});
    EXPECT_FALSE((searched.out + searched.err).contains("not-for-clients"));

    // Asked by path, an object that is no item of the collection does not exist.
    const ToolResult asked = runClient("gdbus", {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                                                 "/org/freedesktop/secrets/collection/wallet/999", "--method",
                                                 "org.freedesktop.DBus.Properties.GetAll", "org.freedesktop.Secret.Item"});
    // Item paths are the collection's path followed by a number; 999 names none of its items.
    EXPECT_NE(asked.status, 0);
    EXPECT_TRUE(asked.err.contains("org.freedesktop.Secret.Error.NoSuchObject")) << asked.err.toStdString();
}

TEST_F(SecretServiceClientTest, ASecondProviderOnTheBusIsNamedOnceAndTheProgramGoesOn)
{
    // The rival takes the name before the service starts, so the switch cannot own it.
    QDBusConnection rival = QDBusConnection::connectToBus(QString::fromStdString(bus.address()), "rival");
    ASSERT_TRUE(rival.registerService("org.freedesktop.secrets"));
    openFrame();
    serve();
    EXPECT_EQ(service->provider(), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string told = ui.messages[0];
    // The rival lives in this same process, so the message names the test program and its own
    // process id.
    EXPECT_NE(told.find("Another program, uiSecretsTests (process " + std::to_string(getpid()) + ")"), std::string::npos) << told;
    EXPECT_NE(told.find("Secret Service"), std::string::npos) << told;

    // Trying again while the name is still taken adds no message.
    service->follow();
    EXPECT_EQ(ui.messages.size(), 1u) << "the person is told once";
    // The document still takes changes.
    EXPECT_TRUE(doc->addCategory(doc->getRoot(), std::make_unique<CCategory>("Still working", 1, 0, false)));

    // Once the other program has gone, the wallet serves when asked again.
    rival.unregisterService("org.freedesktop.secrets");
    QDBusConnection::disconnectFromBus("rival");
    // This retry now gets the provider, and it tells the person nothing.
    service->follow();
    EXPECT_NE(service->provider(), nullptr);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(SecretServiceClientTest, WithoutASessionBusThePersonIsToldOnce)
{
    // Nested inside the fixture's own override: the address points to a socket file that does not
    // exist.
    EnvScope nowhere("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + base.file("no-bus"));
    openFrame();
    serve();
    // A second attempt adds no second message.
    service->follow();
    EXPECT_EQ(service->provider(), nullptr);
    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               "Keldra cannot reach the desktop's session bus, so it cannot keep the desktop's passwords (Secret Service)."});
}

TEST_F(SecretServiceClientTest, TurningTheSettingOffLeavesTheNameToOthers)
{
    openAndServe();
    // A separate connection, to see who holds the name from outside.
    QDBusConnection watcher = QDBusConnection::connectToBus(QString::fromStdString(bus.address()), "watcher");
    EXPECT_TRUE(watcher.interface()->isServiceRegistered("org.freedesktop.secrets").value());
    options.setServesSecrets(false);
    // follow applies the changed setting and gives up the name.
    service->follow();
    EXPECT_EQ(service->provider(), nullptr);
    EXPECT_FALSE(watcher.interface()->isServiceRegistered("org.freedesktop.secrets").value());
    // Dropped by the name given at connection.
    QDBusConnection::disconnectFromBus("watcher");
}

TEST_F(SecretServiceClientTest, AWalletOpenedAgainAsksForItsPasswordSoThatLookupsFindItsSealedItems)
{
    openAndServe();
    ASSERT_EQ(secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2").status, 0);
    // Run once with the dialog refused and once answered.
    for (const bool given : {false, true}) {
        doc->deleteContents();
        ui.passwordModes.clear();
        if (given)
            ui.passwordAnswers.push_back({true, "pw", "", ""});
        // Opening asks for the password once events have run, whether or not it is given.
        ASSERT_TRUE(doc->openWalletFile(walletPath()));
        QApplication::processEvents();
        EXPECT_EQ(ui.passwordModes, std::vector<PasswordMode>{PasswordMode::Enter}) << "asked once the wallet is open";
        const ToolResult looked = secretTool({"lookup", "service", "smtp"});
        // false: the sealed card's attributes are unknown, so out is "" and the size stays 1.
        // true: "hunter2", and still one dialog.
        EXPECT_EQ(looked.out, given ? "hunter2" : "") << "a sealed card's attributes are known once it was opened";
        EXPECT_EQ(ui.passwordModes.size(), 1u) << "a lookup of unknown attributes finds nothing and asks nothing";
    }
}

TEST_F(SecretServiceClientTest, ChangesAreRefusedWhileADialogOfTheProgramIsOpen)
{
    openAndServe();
    ASSERT_EQ(secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2").status, 0);
    {
        // A modal dialog owned by the main window, as an editor of the program would be.
        QDialog editor(frame.get());
        editor.setModal(true);
        editor.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &editor);
        const ToolResult stored = secretTool({"store", "--label=Chat", "service", "xmpp"}, "pass2");
        // The store fails, and the error names the open dialog as its reason.
        EXPECT_NE(stored.status, 0);
        EXPECT_TRUE(stored.err.contains("dialog open")) << stored.err.toStdString();
        EXPECT_NE(secretTool({"clear", "service", "smtp"}).status, 0);
        // Lookups are still answered while changes are refused.
        EXPECT_EQ(secretTool({"lookup", "service", "smtp"}).out, "hunter2") << "reading changes nothing";
    }
    // The editor is gone by now, and one card means neither the store nor the clear took effect.
    EXPECT_EQ(secretsCategory()->getCards().size(), 1u);
    EXPECT_EQ(secretTool({"store", "--label=Chat", "service", "xmpp"}, "pass2").status, 0);
}

TEST_F(SecretServiceClientTest, ClientsRenameAndRetagItemsThroughTheirProperties)
{
    openAndServe();
    ASSERT_EQ(secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2").status, 0);
    // An item's path is the collection's path followed by the item's number.
    const QString item = QString::fromStdString(std::string("/org/freedesktop/secrets/collection/wallet/") +
                                                std::to_string(service->provider()->collection().items().at(0)));
    // The value is in GVariant text form; <...> wraps it as the variant that Properties.Set takes.
    const auto set = [&](const char* property, const char* value) {
        return runClient("gdbus", {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path", item, "--method",
                                   "org.freedesktop.DBus.Properties.Set", "org.freedesktop.Secret.Item", property, value});
    };
    EXPECT_EQ(set("Label", "<'Work mail'>").status, 0);
    // The map replaces the attributes whole, which drops port.
    EXPECT_EQ(set("Attributes", "<{'service': 'imap', 'user': 'ann'}>").status, 0);
    // An integer where a string map belongs is refused as InvalidArgs.
    const ToolResult wrong = set("Attributes", "<42>");
    EXPECT_NE(wrong.status, 0);
    EXPECT_TRUE(wrong.err.contains("InvalidArgs")) << wrong.err.toStdString();

    // secret-tool and gdbus meet the bounds and the types too.
    const ToolResult tooLong = secretTool({"store", "--label=" + QString(4097, 'x'), "service", "smtp"}, "pw");
    EXPECT_NE(tooLong.status, 0);
    EXPECT_TRUE(tooLong.err.contains("The label is longer than 4096 bytes.")) << tooLong.err.toStdString();
    const ToolResult collectionLabel = runClient("gdbus", {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
                                                           "/org/freedesktop/secrets/collection/wallet", "--method",
                                                           "org.freedesktop.DBus.Properties.Set", "org.freedesktop.Secret.Collection", "Label", "<42>"});
    // A collection label of the wrong type is refused in the same way.
    EXPECT_TRUE(collectionLabel.err.contains("org.freedesktop.DBus.Error.InvalidArgs")) << collectionLabel.err.toStdString();

    ASSERT_EQ(secretsCategory()->getCards().size(), 1u);
    const auto& card = static_cast<const CCardPassword&>(*secretsCategory()->getCards().at(0));
    EXPECT_EQ(card.getName().str(), "Work mail");
    // service=imap becomes the system and user=ann the username.
    EXPECT_EQ(card.text(CCardPassword::field("system")).str(), "imap");
    EXPECT_EQ(card.text(CCardPassword::field("username")).str(), "ann");
    EXPECT_TRUE(card.getNotes().IsEmpty()) << "the port went with the attributes";
    // The new attribute finds the item, with its secret unchanged.
    EXPECT_EQ(secretTool({"lookup", "user", "ann"}).out, "hunter2");
}

// Python programs keep their passwords through python3-secretstorage: the
// operations of its own test suite, the collection's label among them.
TEST_F(SecretServiceClientTest, SecretStoragesOwnOperationsPass)
{
    // The test is skipped when python3-secretstorage does not import.
    KELDRA_SKIP_IF_MISSING(missingSecretStorage());
    openAndServe();
    const ToolResult ran = runPythonClient("secretstorage_operations.py");
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    // One line per operation, compared as a whole, so order counts too.
    EXPECT_EQ(ran.out.toStdString(), "collection label: ok\n"
                                     "all collections: ok\n"
                                     "default collection: ok\n"
                                     "empty item: ok\n"
                                     "items differ: ok\n"
                                     "searchable: ok\n"
                                     "in all items: ok\n"
                                     "attributes: ok\n"
                                     "label: ok\n"
                                     "secret: ok\n"
                                     "content type: ok\n"
                                     "modified: ok\n"
                                     "created: ok\n"
                                     "unlock: ok\n"
                                     "delete: ok\n"
                                     "delete twice: ok\n"
                                     "no such item: ok\n"
                                     "no such alias: ok\n");
    // The label was set and put back: the category keeps its name and no notes.
    ASSERT_NE(secretsCategory(), nullptr);
    // The category is left with no notes and no cards.
    EXPECT_TRUE(secretsCategory()->getNotes().IsEmpty());
    EXPECT_TRUE(secretsCategory()->getCards().empty());
}

// What one client connection may send and hold is bounded, and a value of
// the wrong type is refused as gnome-keyring refuses it: nothing of a refused
// call reaches the wallet.
TEST_F(SecretServiceStrongTest, EveryInputIsBoundedAndWrongTypesAreInvalidArgs)
{
    // The test is skipped when python3-secretstorage does not import.
    KELDRA_SKIP_IF_MISSING(missingSecretStorage());
    ui.passwordAnswers.push_back({true, "pw", "pw", ""});
    ASSERT_TRUE(doc->createWalletFile(walletPath(), "Test", WalletFormat::Strong));
    makeFrame();
    serve();
    const char* const kLimits = "org.freedesktop.DBus.Error.LimitsExceeded";
    const char* const kInvalid = "org.freedesktop.DBus.Error.InvalidArgs";
    // Expected output lines in the script's order, each ending in ok, a count or the D-Bus error
    // name the call got.
    const std::string answers[] = {
        "a session: ok",
        "sessions opened: 64",
        std::string("one session more: ") + kLimits,
        std::string("attributes of the wrong type: ") + kInvalid,
        std::string("a label of the wrong type: ") + kInvalid,
        std::string("a label too long: ") + kLimits,
        std::string("too many attributes: ") + kLimits,
        std::string("an attribute too long: ") + kLimits,
        std::string("a secret too long: ") + kLimits,
        "an item at every bound: ok",
        std::string("a search with too many attributes: ") + kLimits,
        std::string("the collection searched with too many attributes: ") + kLimits,
        std::string("too many paths to unlock: ") + kLimits,
        "as many paths as taken: ok",
        "objects unlocked: 1",
        std::string("too many secrets asked for: ") + kLimits,
        std::string("an alias too long: ") + kLimits,
        std::string("a public key of the wrong type: ") + kInvalid,
        std::string("item attributes set to a number: ") + kInvalid,
        std::string("item label set to a number: ") + kInvalid,
        std::string("collection label set to a number: ") + kInvalid,
        std::string("collection label set too long: ") + kLimits,
        "item deleted: ok",
    };
    std::string expected;
    for (const std::string& answer : answers)
        expected += answer + "\n";
    // The wallet is unlocked for this run.
    const ToolResult unlocked = runPythonClient("hostile_calls.py");
    EXPECT_EQ(unlocked.status, 0) << unlocked.err.toStdString();
    EXPECT_EQ(unlocked.out.toStdString(), expected);
    // Only the item at the bounds was made, and it is gone again.
    ASSERT_NE(secretsCategory(), nullptr);
    // The only item made is deleted again by the script.
    EXPECT_TRUE(secretsCategory()->getCards().empty());
    // The script's label calls leave the collection's label as the category's name.
    EXPECT_EQ(service->provider()->collection().label(), CSecretCollection::kCategoryName);

    lockWallet();
    // The script's "locked" run counts prompts only: 64 wait, and the next is refused.
    const ToolResult locked = runPythonClient("hostile_calls.py", {"locked"});
    EXPECT_EQ(locked.status, 0) << locked.err.toStdString();
    EXPECT_EQ(locked.out.toStdString(), std::string("prompts waiting: 64\none prompt more: ") + kLimits + "\n");
}

TEST_F(SecretServiceClientTest, EachObjectTellsAClientItsInterfaces)
{
    openAndServe();
    ASSERT_EQ(secretTool(QStringList(std::begin(kStoreMail), std::end(kStoreMail)), "hunter2").status, 0);
    const QString item = QStringLiteral("/org/freedesktop/secrets/collection/wallet/%1").arg(service->provider()->collection().items().at(0));
    const struct {
        QString path;
        const char* interface;
    } objects[] = {{"/org/freedesktop/secrets", "org.freedesktop.Secret.Service"},
                   {"/org/freedesktop/secrets/aliases/default", "org.freedesktop.Secret.Collection"},
                   {item, "org.freedesktop.Secret.Item"}};
    for (const auto& object : objects) {
        // Introspection lists each interface an object serves.
        const ToolResult told = runClient("gdbus", {"introspect", "--session", "--dest", "org.freedesktop.secrets", "--object-path", object.path});
        EXPECT_EQ(told.status, 0) << told.err.toStdString();
        // gdbus prints each interface as "interface NAME {".
        EXPECT_TRUE(told.out.contains(QStringLiteral("interface %1 {").arg(QLatin1String(object.interface)))) << told.out.toStdString();
    }
}

TEST(SecretServiceDialogTest, TheProgramsPasswordDialogAnswersAClientsPrompt)
{
    KELDRA_SKIP_IF_MISSING(missingClient());
    // Everything here is local to the test, with no fixture: a registry, a folder, a bus and the
    // real user interface.
    RegistryScope registryScope;
    TempDir dir;
    PrivateBus bus;
    EnvScope busAddress("DBUS_SESSION_BUS_ADDRESS", bus.address());
    CKeldraOptions options;
    options.setServesSecrets(true);
    CKeldraRegistry registry;
    ASSERT_EQ(registry.Create(), 1);
    // The real dialog, offscreen: its picture goes to KELDRA_SHOTS, then it is filled in as the person would.
    CQtUserInterface ui;
    std::vector<QString> titles;
    // Stands in for running each dialog: shows it, saves its picture, fills in every field and
    // accepts. dynamic_cast on a reference throws std::bad_cast if another dialog comes.
    ui.setDialogRunner([&titles](QDialog& dialog) {
        auto& password = dynamic_cast<CEnterPasswordDlg&>(dialog);
        dialog.show();
        QApplication::processEvents();
        titles.push_back(dialog.windowTitle());
        // The first dialog is the one that sets the password; each later one is a client's prompt.
        saveShot(dialog, titles.size() == 1 ? "password-set.png" : "password-asked-by-a-client.png");
        for (int i = 0; i < CEnterPasswordDlg::kFieldCount; ++i)
            password.field(i).setText("pw");
        dialog.accept();
        return dialog.result();
    });
    CWalletDoc doc(ui, options, registry);
    ASSERT_TRUE(doc.createWalletFile(fromNativePath(dir.file("wallet.wal")), "Test"));
    // The first dialog, to set the password.
    ASSERT_TRUE(doc.setPassword());
    // The lock callback locks the document directly, with no frame.
    CSecretServiceSwitch service(doc, options, ui, [&doc] { doc.lock(); });
    ASSERT_EQ(runClient("secret-tool", {"store", "--label=Mail", "service", "smtp"}, "hunter2").status, 0);
    // The lookup below must unlock through the dialog.
    doc.lock();

    const ToolResult looked = runClient("secret-tool", {"lookup", "service", "smtp"});
    EXPECT_EQ(looked.out, "hunter2") << looked.err.toStdString();
    // Both dialogs carry the same title.
    EXPECT_EQ(titles, (std::vector<QString>{"Enter password", "Enter password"})) << "the password set, then the client's prompt";
    EXPECT_TRUE(doc.isUnlocked());
}

#include "SecretServiceTest.moc"
