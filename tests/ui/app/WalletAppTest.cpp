/*
 * Drives the whole application object through its start-up and its commands, with the registry,
 * the environment and every dialog scripted. Each test writes the application key the way an
 * installation would, through install and setKeyValue, then builds a fresh CWalletApp with start.
 * It then reads back what the program showed, through ScriptedAppDialogs, the frame and
 * import-export dialogs and the fixture's ui. Scripted answers must be queued before the start or
 * command that reads them, because an empty queue answers Cancel. WelcomeTest adds a private home
 * with a documents folder, so the welcome page's defaults and the files it makes can be checked.
 */
#include "ui/frame/FrameFixture.h"

#include "cli/CliRun.h"

#include "app/AppDialogs.h"
#include "app/WalletApp.h"
#include "zenthoLib/Base/RegKey.h"
#include "support/EnvScope.h"
#include "frame/CommandIds.h"
#include "support/CheapKdfScope.h"
#include "app/WelcomePage.h"
#include "views/WalletTreeView.h"
#include "interchange/ImportIntoWallet.h"
#include "secrets/SecretServiceSwitch.h"
#include "support/PrivateBus.h"
#include "ui/importexport/ScriptedImportExportDialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QFileDialog>

#include <fstream>

#include <filesystem>

namespace {

// Answers the application's dialogs from a script; an empty queue is Cancel.
class ScriptedAppDialogs : public IAppDialogs {
public:
    // Paths handed to chooseWalletToOpen, front first; each Open consumes one, and none left means
    // the Open dialog cancels.
    std::deque<QString> filesToOpen;
    // Every folder the Open dialog was asked to start in, in call order, recorded even when it
    // cancels.
    std::vector<QString> openFolders;
    // Answers for chooseFolder, which the welcome page's folder button reaches.
    std::deque<QString> folders;
    // Names given to the New dialog; a name without an extension gets one from the program, as
    // "Fresh" becoming Fresh.wal shows.
    std::deque<QString> newFiles;
    // Start folder of each New dialog, one entry per call, cancelled calls included.
    std::vector<QString> newFileFolders;
    // Answer to the missing-last-wallet prompt: true goes on to chooseWalletToOpen, false to
    // chooseNewWalletFile.
    bool opensExisting = true;
    // The New command's format box as it was shown, and as the person leaves it.
    std::vector<bool> newFileStrongShown;
    // Written back into the in-out flag on every New, whatever state the box was shown in.
    bool newFileStrong = false;
    // Counted so tests can prove the prompt comes only when the last wallet is missing.
    int missingLastFilePrompts = 0;
    // The link passed on each showAbout call, in order.
    std::vector<QString> aboutLinks;

    std::optional<QString> chooseWalletToOpen(QWidget*, const QString& startFolder) override
    {
        openFolders.push_back(startFolder);
        return take(filesToOpen);
    }
    bool opensExistingForMissingLastFile(QWidget*) override
    {
        ++missingLastFilePrompts;
        return opensExisting;
    }
    // Records the flag as the program set it before overwriting it with the scripted choice, so a
    // test can check both what was offered and what was chosen.
    std::optional<QString> chooseNewWalletFile(QWidget*, const QString& startFolder, bool& strong) override
    {
        newFileFolders.push_back(startFolder);
        newFileStrongShown.push_back(strong);
        strong = newFileStrong;
        return take(newFiles);
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&) override { return take(folders); }
    void printSetup(QWidget*, QPrinter&) override {}
    void showAbout(QWidget*, const QString& link) override { aboutLinks.push_back(link); }

private:
    // Pops the front answer; std::nullopt stands for the person cancelling, so a dialog with
    // nothing queued never blocks a run.
    static std::optional<QString> take(std::deque<QString>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        QString value = queue.front();
        queue.pop_front();
        return value;
    }
};

// The key setKeyValue and the raw options write open under HKEY_LOCAL_MACHINE; CKeldraRegistry
// reads these same values back, as the options test shows.
const char* const kAppKey = "SOFTWARE\\Quorvex\\Keldra";

class WalletAppTest : public CatalogueTest {
protected:
    // The application key as the installer leaves it.
    void install(const CString& lastFile = CString(), CKeldraOptions options = CKeldraOptions())
    {
        // ASSERT_EQ in a void helper ends only the helper on failure and the test goes on, so a
        // failed install also shows up as later failures; lastFile is written only when one is
        // given.
        CKeldraRegistry registry;
        ASSERT_EQ(registry.Create(), 1);
        ASSERT_EQ(registry.saveOptions(&options), 0);
        // defaultWalletDir is where start looks for its icon folders; the first test later points
        // it at a missing folder to get "Cannot read Wallet Images".
        ASSERT_EQ(registry.SetString("defaultWalletDir", baseDir()), 1);
        ASSERT_EQ(registry.SetString("home", fromNativePath(base.path().string())), 1);
        if (!lastFile.IsEmpty()) {
            ASSERT_EQ(registry.SetString("lastFile", lastFile), 1);
        }
    }
    void setKeyValue(const char* name, const char* text)
    {
        RegKey key;
        ASSERT_EQ(key.Create(HKEY_LOCAL_MACHINE, kAppKey), ERROR_SUCCESS);
        ASSERT_EQ(key.SetValue(text, name), ERROR_SUCCESS);
    }
    // Builds a new CWalletApp over the fixture's scripted collaborators on each call and returns
    // initInstance's result. The assignment destroys any earlier app only after the new one
    // exists, which is why tests that need the old window gone call app.reset() first.
    bool start()
    {
        app = std::make_unique<CWalletApp>(ui, appDialogs, choosers, sound, &frameDialogs, &importDialogs);
        return app->initInstance();
    }
    // The same file twice: as a native std::string for the filesystem and as a CString in the
    // program's path form, for registry values and document paths.
    std::string nativeFile(const char* name) const { return base.file(name); }
    CString walletFile(const char* name) const { return fromNativePath(base.file(name)); }
    // A wallet made beside the program, with one category.
    void makeWallet(const char* name)
    {
        // Its own options, registry and silent interface keep the fixture's ui free of messages;
        // the root is named "Made", which later tests use to tell this wallet from one made by
        // New.
        CKeldraOptions options;
        CKeldraRegistry registry;
        ScriptedUserInterface quiet;
        CWalletDoc doc(quiet, options, registry);
        ASSERT_TRUE(doc.createWalletFile(walletFile(name), "Made"));
        ASSERT_TRUE(doc.addCategory(doc.getRoot(), std::make_unique<CCategory>("Bank", 1, 0, false)));
    }

    // Declared first, so it is destroyed last, after the app and all the scripted dialogs below
    // it.
    RegistryScope registryScope;
    EnvScope drive{"KELDRA_DRIVE_C", base.file("drive_c")};
    ScriptedAppDialogs appDialogs;
    ScriptedChoosers choosers;
    SilentSound sound;
    ScriptedFrameDialogs frameDialogs;
    ScriptedImportExportDialogs importDialogs;
    // Declared last, so it is destroyed first, before the scripted dialogs it was handed.
    std::unique_ptr<CWalletApp> app;
};

// A first start: no last wallet, a home with its documents folder, and new
// strong files that take cheap key-derivation parameters.
class WelcomeTest : public WalletAppTest {
protected:
    // The documents folder has to exist before any start, because the welcome page proposes it as
    // the new wallet's folder.
    WelcomeTest()
    {
        std::filesystem::create_directories(documents());
    }

    std::string documents() const { return base.file("home/Documents"); }
    // Names of everything in the documents folder, used to check that Back, Cancel and a failed
    // import leave it empty.
    std::vector<std::string> documentsFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // Looked up again on each call, so it returns null once the page has been deleted.
    CWelcomePage* page() const { return app->mainFrame()->findChild<CWelcomePage*>(); }
    // The welcome page once it has gone (it goes when the event loop deletes it).
    bool pageGone() const
    {
        // Runs the pending deferred deletions at once, because no event loop turns between the
        // test's steps.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return page() == nullptr;
    }
    // The page reacts to these texts: the create button, the problem label and the strength meter
    // all follow them.
    void typePasswords(const char* password, const char* confirm)
    {
        page()->passwordField().setText(QString::fromLatin1(password));
        page()->confirmField().setText(QString::fromLatin1(confirm));
    }
    // Returns the byte at offset 60 of the file, which the tests expect to be 3 for a classic
    // wallet and 4 for a strong one, as NewMakesAClassicOrAStrongWallet pairs them. A file shorter
    // than that gives EOF, -1.
    int fileVersion(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        in.seekg(60);
        return in.get();
    }

    CheapKdfScope cheapKdf;
    // HOME decides where the documents folder is looked for, the same place documents() builds
    // from.
    EnvScope home{"HOME", base.file("home")};
    EnvScope config{"XDG_CONFIG_HOME", base.file("config")};
};

} // namespace

TEST_F(WalletAppTest, StartUpStopsWithItsMessage)
{
    // No application key: the program does not make one.
    EXPECT_FALSE(start());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Application is not installed properly!"});
    EXPECT_EQ(app->mainFrame(), nullptr);

    // A lock-out that is still running.
    CKeldraOptions locked;
    // A lock-out begun now has not run out, so start refuses to go on.
    locked.startLockout(CKeldraOptions::currentTime());
    install(CString(), locked);
    // Each step clears the messages first, so a check sees only that start's message.
    ui.messages.clear();
    EXPECT_FALSE(start());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Wallet is locked!"});

    // No icon folders below "defaultWalletDir".
    install();
    // install has set defaultWalletDir to the test folder; overriding it afterwards leaves start
    // with no icon folders. Only the last message is checked, because others may come before it.
    setKeyValue("defaultWalletDir", "c:\\nowhere\\");
    ui.messages.clear();
    EXPECT_FALSE(start());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), "Cannot read Wallet Images");
}

// Wrong passwords count in every process: the tool's runs and the window's
// entries add up to the lock-out, and a lock-out the tool starts stops a
// window that runs already at its next password, and every new start.
TEST_F(WalletAppTest, TheToolsWrongPasswordsLockTheWindowOutAndTheWindowsCountWithThem)
{
    // Three wrong passwords in all, from any process, start a ten-minute lock-out.
    CKeldraOptions options;
    options.setLockoutEnabled(true);
    options.setAttempts(3);
    options.setLockoutMinutes(10);
    const EnvScope cheapKdf("KELDRA_STRONG_KDF", "3,65536");
    const std::string vaultPassword = base.file("vault-pw"), wrongPassword = base.file("wrong-pw");
    // The tool reads its passwords from these files; the window takes its password from
    // ui.passwordAnswers instead.
    std::ofstream(vaultPassword) << "pw\n";
    std::ofstream(wrongPassword) << "not it\n";
    // The window's wallet has a sealed category; the tool works on another wallet (the window holds its own).
    const std::string windowWallet = nativeFile("window.wal"), toolWallet = nativeFile("tool.wal");
    // Each setup run of the tool must succeed, and a failure prints the name of the command that
    // failed.
    for (const std::vector<std::string>& made : {std::vector<std::string>{"create", windowWallet, "--classic"},
                                                 {"add-category", windowWallet, "Vault", "--encrypt", "on", "--new-password-file", vaultPassword},
                                                 {"create", toolWallet, "--password-file", vaultPassword}})
        ASSERT_EQ(runCli(made).status, 0) << made[0];
    // Every run gives the tool's own wallet a wrong password, so the shared count is the only
    // thing that changes.
    const auto toolRun = [&] { return runCli({"tree", toolWallet, "--password-file", wrongPassword}); };
    install(walletFile("window.wal"), options);
    ASSERT_TRUE(start());
    CWalletDoc& doc = *app->document();

    // Two wrong passwords in two runs of the tool, the third in the window.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(toolRun().err, "Password is incorrect!\n");
    // Third failure overall: the window reports it, then reports the block, and asks to quit with
    // -1.
    ui.passwordAnswers.push_back({true, "not it", "", ""});
    EXPECT_EQ(doc.obtainDocumentKey(), CWalletDoc::kKeyRefused);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Password is incorrect!", "Wallet is blocked!"}));
    EXPECT_EQ(ui.quitRequests, std::vector<int>{-1});
    EXPECT_EQ(toolRun().err, "Wallet is locked!\n");
    app.reset();

    // The lock-out is over; a new window runs. Three wrong passwords in three runs of the tool.
    options.setLockoutEnabled(true);
    // The options written here carry no running lock-out, so install ends the earlier one, and
    // start shows nothing.
    install(walletFile("window.wal"), options);
    // A fresh ui drops the first window's messages, answers and quit requests.
    ui = ScriptedUserInterface();
    ASSERT_TRUE(start());
    EXPECT_TRUE(ui.messages.empty());
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(toolRun().err, "Password is incorrect!\n");
    // The third run blocks on its own. The count of three had to start again when the lock-out
    // ended, or the first run would already have blocked.
    EXPECT_EQ(toolRun().err, "Password is incorrect!\nWallet is blocked!\n");
    // The running window takes no password any more.
    EXPECT_EQ(app->document()->obtainDocumentKey(), CWalletDoc::kKeyRefused);
    // No dialog appears, because the window sees the shared lock-out before asking and goes
    // straight to the message and the quit request.
    EXPECT_TRUE(ui.passwordModes.empty()) << "no password dialog";
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Wallet is locked!"});
    EXPECT_EQ(ui.quitRequests, std::vector<int>{-1});
    app.reset();
    // Nor does it start.
    ui.messages.clear();
    EXPECT_FALSE(start());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Wallet is locked!"});
}

TEST_F(WalletAppTest, AnEndedLockoutIsClearedAndShortOptionsAreRepaired)
{
    CKeldraOptions expired;
    // A lock-out begun 3600 before now has run out, so start clears it both in the options it
    // holds and in the stored ones.
    expired.startLockout(CKeldraOptions::currentTime() - 3600);
    install(CString(), expired);
    ASSERT_TRUE(start());
    EXPECT_FALSE(app->options().isLockedOut());
    CKeldraRegistry registry;
    ASSERT_EQ(registry.init(), 1);
    CKeldraOptions stored;
    ASSERT_EQ(registry.readOptions(&stored), 0);
    EXPECT_FALSE(stored.isLockedOut());
    app.reset();

    // An options value that holds only the base part gets the defaults.
    RegKey key;
    ASSERT_EQ(key.Create(HKEY_LOCAL_MACHINE, kAppKey), ERROR_SUCCESS);
    // Only four bytes are written; start completes them with the defaults, three attempts among
    // them, and shows no message.
    BYTE basePart[] = {0, 0, 0, 0};
    ASSERT_EQ(key.SetValue(basePart, sizeof basePart, "options"), ERROR_SUCCESS);
    ASSERT_TRUE(start());
    EXPECT_EQ(registry.readOptions(&stored), 0);
    EXPECT_EQ(stored.attempts(), 3);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WelcomeTest, WithoutALastWalletTheWindowOpensOnTheWelcomePageAndMakesNothing)
{
    install();
    ASSERT_TRUE(start());
    ASSERT_NE(app->mainFrame(), nullptr);
    // The page shows without its form, and the tree stays hidden until a wallet is open.
    EXPECT_TRUE(app->mainFrame()->isVisible());
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->isVisible());
    EXPECT_FALSE(page()->showsForm());
    EXPECT_FALSE(app->mainFrame()->treeView().isVisible());
    EXPECT_FALSE(app->document()->isFileOpen());
    EXPECT_TRUE(ui.passwordModes.empty());
    EXPECT_EQ(appDialogs.missingLastFilePrompts, 0);
    EXPECT_EQ(app->mainFrame()->windowTitle(), "Keldra");
    EXPECT_TRUE(documentsFiles().empty());
    // Each of the three choices has its visible text as its accessible name.
    for (QAbstractButton* choice : {&page()->createChoice(), &page()->openChoice(), &page()->importChoice()})
        EXPECT_EQ(choice->accessibleName(), choice->text());
}

// A new wallet: its name, its folder and its password typed twice; it is
// strong, and Back makes nothing.
TEST_F(WelcomeTest, CreatingTakesANameAFolderAndThePasswordTwiceAndMakesAStrongWallet)
{
    install();
    ASSERT_TRUE(start());
    page()->createChoice().click();
    ASSERT_TRUE(page()->showsForm());
    EXPECT_EQ(page()->nameField().text(), "My Wallet");
    EXPECT_EQ(page()->walletPath(), QString::fromStdString(documents() + "/My Wallet.wal"));
    EXPECT_FALSE(page()->createButton().isEnabled()) << "no wallet without a password";
    typePasswords("Tr0ub4dor&3", "Tr0ub4dor&4");
    EXPECT_FALSE(page()->createButton().isEnabled()) << "the two differ";
    EXPECT_EQ(page()->findChild<QLabel*>("problem")->text(), "The two passwords differ.");
    // The meter rates the typed password even while the two fields differ.
    EXPECT_GT(page()->findChild<QProgressBar*>("strengthMeter")->value(), 40);
    // Back returns to the choices and writes no file.
    page()->backButton().click();
    EXPECT_FALSE(page()->showsForm());
    EXPECT_TRUE(documentsFiles().empty());

    // Another folder, another name, the same password twice.
    std::filesystem::create_directories(base.file("wallets"));
    // The folder button takes this answer, and the file becomes the typed name plus .wal inside
    // it.
    appDialogs.folders.push_back(QString::fromStdString(base.file("wallets")));
    page()->createChoice().click();
    EXPECT_TRUE(page()->passwordField().text().isEmpty()) << "Back wiped the fields";
    page()->folderButton().click();
    page()->nameField().setText("Family");
    typePasswords("Tr0ub4dor&3", "Tr0ub4dor&3");
    ASSERT_TRUE(page()->createButton().isEnabled());
    page()->createButton().click();
    const std::string made = base.file("wallets/Family.wal");
    ASSERT_TRUE(std::filesystem::exists(made));
    EXPECT_EQ(fileVersion(made), 4);
    EXPECT_TRUE(app->document()->isFileOpen());
    EXPECT_EQ(app->document()->getRoot().getName(), "Family");
    EXPECT_TRUE(ui.passwordModes.empty()) << "the page's password, asked nowhere else";
    EXPECT_TRUE(pageGone());
    EXPECT_TRUE(app->mainFrame()->treeView().isVisible());
    EXPECT_TRUE(documentsFiles().empty());
    app.reset();

    // The next start opens it, with its password.
    ui.passwordAnswers.push_back({true, "Tr0ub4dor&3", "", ""});
    // The wallet made above became the last file, so this start opens it and uses the queued
    // password.
    ASSERT_TRUE(start());
    EXPECT_EQ(app->document()->getPathName(), fromNativePath(made));
    EXPECT_EQ(page(), nullptr);
}

TEST_F(WelcomeTest, OpeningTakesTheChosenWalletAndCancelStaysOnThePage)
{
    install();
    ASSERT_TRUE(start());
    // With no file queued, the Open dialog starts in the documents folder and cancels, so the page
    // stays and nothing opens.
    page()->openChoice().click();
    EXPECT_EQ(appDialogs.openFolders, std::vector<QString>{QString::fromStdString(documents())});
    EXPECT_FALSE(app->document()->isFileOpen());
    EXPECT_FALSE(pageGone());
    EXPECT_TRUE(documentsFiles().empty());

    makeWallet("Made.wal");
    appDialogs.filesToOpen.push_back(QString::fromStdString(nativeFile("Made.wal")));
    page()->openChoice().click();
    EXPECT_EQ(app->document()->getRoot().getName(), "Made");
    EXPECT_TRUE(pageGone());
}

// An import makes a new strong wallet holding what it read, whole; a file
// that cannot be read, Cancel or Back make nothing.
TEST_F(WelcomeTest, ImportingMakesANewStrongWalletWithEverythingTheFileHolds)
{
    install();
    ASSERT_TRUE(start());
    page()->importChoice().click();
    EXPECT_FALSE(page()->showsForm()) << "no file chosen";
    importDialogs.importFile = QString::fromStdString(nativeFile("broken.json"));
    // A user name given as a list cannot be read; the reader's message is the only message, and no
    // form appears.
    std::ofstream(nativeFile("broken.json")) << R"({"encrypted": false, "folders": [], "items": [{"type": 1, "name": "x", "login": {"username": ["not", "a", "text"]}}]})";
    page()->importChoice().click();
    EXPECT_FALSE(page()->showsForm());
    ASSERT_EQ(ui.messages.size(), 1u) << "the reader's message";

    // A readable KeePass 2 XML export; the form names its file and format before anything is made.
    importDialogs.importFile = QStringLiteral(KELDRA_TESTDATA "/interchange/keepassxc-large.xml");
    page()->importChoice().click();
    ASSERT_TRUE(page()->showsForm());
    EXPECT_EQ(page()->findChild<QLabel*>("importSource")->text(), "Import: keepassxc-large.xml (KeePass 2 XML)");
    page()->backButton().click();
    EXPECT_TRUE(documentsFiles().empty());

    // Imports the same scripted file again, this time through to Create.
    page()->importChoice().click();
    typePasswords("moving-in", "moving-in");
    page()->createButton().click();
    const std::string made = documents() + "/My Wallet.wal";
    ASSERT_TRUE(std::filesystem::exists(made));
    EXPECT_EQ(fileVersion(made), 4);
    EXPECT_EQ(ui.messages.size(), 1u) << "a strong wallet takes everything without a question";
    const std::string name = "keepassxc-large";
    // The whole import becomes one category, named after the file without its extension, holding
    // its four cards.
    ASSERT_EQ(app->document()->getRoot().getSubcategories().size(), 1u);
    const CCategory& imported = *app->document()->getRoot().getSubcategories().front();
    EXPECT_EQ(imported.getName().str(), name);
    EXPECT_FALSE(imported.isEncrypted());
    // The database's root group ("Large") is the new category itself.
    EXPECT_TRUE(imported.getSubcategories().empty());
    EXPECT_EQ(imported.getCards().size(), 4u);
    ASSERT_EQ(importDialogs.summaries.size(), 1u);
    EXPECT_TRUE(importDialogs.summaries[0].startsWith(QString::fromStdString("Imported from KeePass 2 XML into the new category \"" + name + "\":")));
    // The frame selects the imported category once the page has gone.
    EXPECT_EQ(app->mainFrame()->selectedCategory(), &imported);
    EXPECT_TRUE(pageGone());
}

TEST_F(WalletAppTest, TheLastWalletOpensAndJoinsTheRecentFiles)
{
    makeWallet("Mine.wal");
    install(walletFile("Mine.wal"));
    ASSERT_TRUE(start());
    EXPECT_TRUE(app->document()->isFileOpen());
    EXPECT_EQ(app->document()->getRoot().getSubcategories().size(), 1u);
    EXPECT_EQ(app->mainFrame()->windowTitle(), "Mine.wal - Keldra");
    ASSERT_EQ(app->recentFiles().files().size(), 1u);
    EXPECT_EQ(app->recentFiles().files()[0], walletFile("Mine.wal"));
    app.reset();

    // The list is kept for the next run, newest first, four at most.
    for (const char* name : {"a.wal", "b.wal", "c.wal", "d.wal"})
        makeWallet(name);
    install(walletFile("Mine.wal"));
    ASSERT_TRUE(start());
    for (const char* name : {"a.wal", "b.wal", "c.wal", "d.wal"})
        ASSERT_TRUE(app->openDocument(walletFile(name)));
    // Five wallets were opened: Mine at start, then a to d. Mine, the oldest, falls off the
    // four-entry list, and d leads it.
    const std::vector<CString> expected = {walletFile("d.wal"), walletFile("c.wal"), walletFile("b.wal"), walletFile("a.wal")};
    EXPECT_EQ(app->recentFiles().files(), expected);
}

TEST_F(WalletAppTest, AMissingLastWalletAsksWhetherToOpenOrCreate)
{
    install(walletFile("Gone.wal"));
    // The prompt answers Create New, and the New dialog gets "Fresh" without an extension.
    appDialogs.opensExisting = false;
    appDialogs.newFiles.push_back(QString::fromStdString(nativeFile("Fresh")));
    ASSERT_TRUE(start());
    EXPECT_EQ(appDialogs.missingLastFilePrompts, 1);
    // "Create New": the name gets its extension and becomes the wallet's name.
    EXPECT_TRUE(std::filesystem::exists(nativeFile("Fresh.wal")));
    EXPECT_TRUE(app->document()->isFileOpen());
    EXPECT_EQ(app->document()->getRoot().getName(), "Fresh");
    app.reset();

    makeWallet("Other.wal");
    // Puts the missing wallet back as the last file; otherwise the wallet made by the first run
    // would simply open.
    setKeyValue("lastFile", walletFile("Gone.wal"));
    appDialogs.opensExisting = true;
    appDialogs.filesToOpen.push_back(QString::fromStdString(nativeFile("Other.wal")));
    ASSERT_TRUE(start());
    EXPECT_EQ(app->document()->getRoot().getName(), "Made");
}

// The New command's box chooses the format, strong unless the person
// unticks it; a strong wallet gets its password at once.
TEST_F(WalletAppTest, NewMakesAClassicOrAStrongWallet)
{
    const CheapKdfScope cheapKdf;
    install();
    ASSERT_TRUE(start());
    // Each case answers the format box and a password typed twice, then checks the document's
    // format and byte 60 of the file.
    const struct {
        const char* name;
        bool strong;
        WalletFormat format;
        int version;
    } cases[] = {{"Plain", false, WalletFormat::Classic, 3}, {"Sealed", true, WalletFormat::Strong, 4}};
    for (const auto& c : cases) {
        appDialogs.newFiles.push_back(QString::fromStdString(nativeFile(c.name)));
        appDialogs.newFileStrong = c.strong;
        // Cleared after each case, so an answer left unused cannot serve the next one.
        ui.passwordAnswers.push_back({true, "secret", "secret", ""});
        app->runCommand(CommandId::New);
        EXPECT_EQ(app->document()->getFileFormat(), c.format) << c.name;
        std::ifstream in(nativeFile((std::string(c.name) + ".wal").c_str()), std::ios::binary);
        in.seekg(60);
        EXPECT_EQ(in.get(), c.version) << c.name;
        ui.passwordAnswers.clear();
    }
    // The box was offered ticked both times, although the first case left it unticked, so New does
    // not carry the last choice over.
    EXPECT_EQ(appDialogs.newFileStrongShown, std::vector<bool>({true, true}));

    // The real dialog shows the box under its fields, ticked as asked.
    for (const bool strong : {true, false}) {
        // The dialog is built without being shown, and the box is found by its object name.
        const auto dialog = makeNewWalletDialog(nullptr, QString::fromStdString(base.path().string()), strong);
        auto* box = dialog->findChild<QCheckBox*>("strongFormat");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), strong);
        EXPECT_EQ(box->text(), "Strong format (recommended): the whole wallet encrypted\n"
                               "Unchecked: the classic format the Windows program reads");
    }
}

// New and Open start in the documents folder, or in the open wallet's.
TEST_F(WalletAppTest, NewAndOpenStartInTheDocumentsOrTheOpenWalletsFolder)
{
    const EnvScope home("HOME", base.file("home"));
    const EnvScope config("XDG_CONFIG_HOME", base.file("config"));
    std::filesystem::create_directories(base.file("home/Documents"));
    std::filesystem::create_directories(base.file("wallets"));
    install();
    ASSERT_TRUE(start());
    // Both dialogs cancel on their empty queues, and both start in the documents folder.
    app->runCommand(CommandId::New);
    app->runCommand(CommandId::Open);
    appDialogs.newFiles.push_back(QString::fromStdString(nativeFile("wallets/Mine")));
    // A classic New gets no queued password answer, yet the wallet opens.
    appDialogs.newFileStrong = false;
    app->runCommand(CommandId::New);
    ASSERT_TRUE(app->document()->isFileOpen());
    // With Mine open, both dialogs now start in its folder.
    app->runCommand(CommandId::New);
    app->runCommand(CommandId::Open);
    const QString documents = QString::fromStdString(base.file("home/Documents"));
    const QString wallets = QString::fromStdString(base.file("wallets"));
    EXPECT_EQ(appDialogs.newFileFolders, std::vector<QString>({documents, documents, wallets}));
    EXPECT_EQ(appDialogs.openFolders, std::vector<QString>({documents, wallets}));
}

// The main window wears the program's icon and fits the screen: its first
// size where it can, maximized where the screen is smaller.
TEST_F(WalletAppTest, TheMainWindowHasTheProgramsIconAndFitsTheScreen)
{
    install();
    ASSERT_TRUE(start());
    const QIcon icon = app->mainFrame()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // The window fits when the available area holds 1024 by 680; it then has exactly that size,
    // and otherwise it is maximized and its size is left to the window system.
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const bool fits = available.width() >= 1024 && available.height() >= 680;
    EXPECT_EQ(app->mainFrame()->isMaximized(), !fits) << "the window system sizes a maximized window";
    if (fits) {
        EXPECT_EQ(app->mainFrame()->size(), QSize(1024, 680));
    }
}

TEST_F(WalletAppTest, TheAboutLinkIsTheResellerSiteOrTheMakers)
{
    install();
    ASSERT_TRUE(start());
    // With no ResellerSite value, the first showAbout call gets the built-in link.
    app->runCommand(57664);
    // An 85-character value: a 25-character prefix and 60 x's. It is cut to its first 63
    // characters, which keeps 38 of the x's.
    setKeyValue("ResellerSite", ("https://reseller.example/" + std::string(60, 'x')).c_str());
    app->runCommand(57664);
    ASSERT_EQ(appDialogs.aboutLinks.size(), 2u);
    EXPECT_EQ(appDialogs.aboutLinks[0], "www.quorvex.com");
    EXPECT_EQ(appDialogs.aboutLinks[1], QString("https://reseller.example/") + QString(38, 'x')) << "63 characters at most";
}

TEST_F(WalletAppTest, PrintSetupNeedsCardsInTheSelectedCategory)
{
    makeWallet("Mine.wal");
    install(walletFile("Mine.wal"));
    ASSERT_TRUE(start());
    CMainFrame& frame = *app->mainFrame();
    CCategory& root = app->document()->getRoot();
    // With the root selected and no card in it, command 57606 is off; adding one card to the root
    // turns it on.
    frame.select(nullptr, &root, nullptr, nullptr);
    EXPECT_EQ(app->commandEnabled(57606), false);
    auto card = createCard(CardType::BankAccount);
    card->setParent(&root);
    ASSERT_TRUE(app->document()->addCard(root, std::move(card)));
    EXPECT_EQ(app->commandEnabled(57606), true);
}

TEST_F(WalletAppTest, TheOptionsBoxStartsAndStopsKeepingTheDesktopsPasswords)
{
    // Needs dbus-daemon to run a private session bus, so the secret service here runs on a bus of
    // its own.
    KELDRA_SKIP_IF_MISSING(missingProgram({"dbus-daemon"}));
    PrivateBus bus;
    EnvScope busAddress("DBUS_SESSION_BUS_ADDRESS", bus.address());
    install();
    ASSERT_TRUE(start());
    ASSERT_NE(app->secretService(), nullptr);
    EXPECT_EQ(app->secretService()->provider(), nullptr) << "off by default";
    for (const bool on : {true, false}) {
        // Each Options run applies the next queued edit: here it switches secret serving on, then
        // off.
        frameDialogs.optionEdits.push_back([on](CKeldraOptions& options, QString&) { options.setServesSecrets(on); });
        app->mainFrame()->commandAction(CommandId::Options)->trigger();
        // Handles the events queued by the Options command before the provider is checked.
        QApplication::processEvents();
        EXPECT_EQ(app->secretService()->provider() != nullptr, on);
        CKeldraRegistry registry;
        CKeldraOptions stored;
        ASSERT_EQ(registry.init(), 1);
        ASSERT_EQ(registry.readOptions(&stored), 0);
        EXPECT_EQ(stored.servesSecrets(), on) << "the setting is kept";
    }
    EXPECT_TRUE(ui.messages.empty());
}
