// The trace log's header names a member `emit`: it comes before Qt's macro of that name.
#include "zenthoLib/Base/TraceLog.h"

#include "app/WalletApp.h"

#include "app/AppDialogs.h"
#include "app/ProgramIcon.h"
#include "app/WalletFileWatcher.h"
#include "dialogs/DialogTexts.h"
#include "dialogs/NewWalletPath.h"
#include "frame/CommandIds.h"
#include "frame/MainFrame.h"
#include "importexport/ImportChoice.h"
#include "importexport/ImportExportDialogs.h"
#include "interchange/ImportIntoWallet.h"
#include "interchange/ImportSummaryText.h"
#include "model/Category.h"
#include "model/LibraryMessages.h"
#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "platform/UserFolders.h"
#include "secrets/SecretServiceSwitch.h"
#include "session/SessionLock.h"
#include "zenthoLib/Base/RegistryKey.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

namespace {

const char* const kLogPath = "c:\\Keldra.log";
// Only marks the text for extraction; the English stays in the pointer, and the message box
// translates it in the context "Messages".
const char* const kNotInstalled = QT_TRANSLATE_NOOP("Messages", "Application is not installed properly!");
// The about box's link when the application key names no reseller.
const char* const kMakerSite = "www.quorvex.com";
// The longest reseller link shown; a longer value is cut to this many characters.
constexpr int kResellerSiteLength = 63;

} // namespace

// Only stores the collaborators; the document, frame and services are made later, by
// createDocumentAndFrame during initInstance.
CWalletApp::CWalletApp(IUserInterface& ui, IAppDialogs& dialogs, ICardEditorChoosers& choosers, ICardSoundPlayer& sound,
                       IFrameDialogs* frameDialogs, IImportExportDialogs* importDialogs)
    : m_ui(ui), m_dialogs(dialogs), m_choosers(choosers), m_sound(sound), m_frameDialogs(frameDialogs), m_importDialogs(importDialogs),
      m_images(ui)
{
}

// The watcher, session lock and secret-service switch were built on references to the document and
// frame, so they go first. The frame goes before the document it shows. The library's message
// route is cleared before DeInitLib.
CWalletApp::~CWalletApp()
{
    m_fileWatcher.reset();
    m_sessionLock.reset();
    m_secrets.reset();
    m_frame.reset();
    m_document.reset();
    routeLibraryMessages(nullptr);
    DeInitLib();
}

void CWalletApp::showMessage(const char* text, MessageKind kind) { m_ui.messageBox(CString(text), kind); }

// The library and its message route come first so that the messages of the later steps reach the
// person. A false from any check ends start-up.
bool CWalletApp::initInstance(const CString& namedWallet)
{
    InitLib(kLogPath);
    routeLibraryMessages(&m_ui);
    if (!readSettings() || !passLockoutCheck() || !loadIconCatalogue())
        return false;
    m_recentFiles.load();
    QApplication::setWindowIcon(programIcon());
    // A wallet named on the command line replaces the remembered last file.
    if (!namedWallet.IsEmpty())
        m_lastFile = namedWallet;
    // The document and frame exist before either the welcome page or the wallet is shown in them.
    createDocumentAndFrame();
    // No wallet yet: the person chooses on the welcome page, and no file is made before.
    if (m_lastFile.IsEmpty())
        m_frame->showWelcomePage(new CWelcomePage(*this, QString::fromStdString(userDocumentsFolder())));
    else
        openLastWallet();
    if (!m_frame)
        return false;
    // A screen too small for the window's first size (a large scale on a
    // small screen) gets the window maximized, within its panels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the frame's own size is taken as the space available, so the size
    // test passes and the centring below moves the window by nothing.
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), m_frame->size());
    if (m_frame->width() > available.width() || m_frame->height() > available.height()) {
        m_frame->showMaximized();
    } else {
        m_frame->show();
        // Centres the window: with 1920x1040 available at the origin and a 1000x700 window, the
        // centre (959,519) minus (499,349) moves it to (460,170).
        m_frame->move(available.center() - m_frame->rect().center());
    }
    // Starts only after the window is shown.
    m_images.startBackgroundLoading();
    return true;
}

bool CWalletApp::readSettings()
{
    // The program never makes its key: the installer (on Linux the launcher) does.
    if (!m_registry.init()) {
        showMessage(kNotInstalled, MessageButtons::Ok | MessageIcon::Error);
        return false;
    }
    // Code 0 means everything was read, 1 means the key is unusable, and any other code means only
    // the base part was read.
    switch (m_registry.readOptions(&m_options)) {
    case 0:
        break;
    case 1:
        showMessage(kNotInstalled, MessageButtons::Ok | MessageIcon::Error);
        return false;
    default:
        // Only the base part could be read: the defaults are stored and read back.
        m_options = CKeldraOptions();
        // A failed store or read-back ends start-up without a message of its own.
        if (m_registry.saveOptions(&m_options) != 0 || m_registry.readOptions(&m_options) != 0)
            return false;
        break;
    }
    // With no last file recorded, m_lastFile stays empty, which later leads to the welcome page.
    if (!m_registry.getLastFile(m_lastFile))
        m_lastFile.Empty();
    return true;
}

bool CWalletApp::passLockoutCheck()
{
    // A running lock-out refuses start-up. An expired one is cleared and saved, so it is not found
    // again at the next start.
    switch (m_options.lockoutStateAt(CKeldraOptions::currentTime())) {
    case LockoutState::Running:
        showMessage(QT_TRANSLATE_NOOP("Messages", "Wallet is locked!"), MessageButtons::Ok | MessageIcon::Error);
        return false;
    case LockoutState::Expired:
        m_options.clearLockout();
        m_registry.saveSettings(m_options, m_ui);
        return true;
    case LockoutState::None:
        return true;
    }
    // Reached only for a value outside the three enumerators.
    return true;
}

bool CWalletApp::loadIconCatalogue()
{
    CString folder;
    // The catalogue is read from the default wallet folder that the registry names; either failure
    // gives the same message.
    if (!m_registry.getDefaultWalletDir(folder) || !m_images.init(folder)) {
        showMessage(QT_TRANSLATE_NOOP("Messages", "Cannot read Wallet Images"),
                    MessageButtons::Ok | MessageIcon::Error);
        return false;
    }
    return true;
}

void CWalletApp::createDocumentAndFrame()
{
    // openDocument and newWallet call this again; once the frame exists, these calls do nothing.
    if (m_frame)
        return;
    CString home;
    m_registry.getProgramDir(home);
    // The build order follows the references: the document, then the services bundle that refers
    // to it, the frame on the services, and last the objects built on the frame and document.
    m_document = std::make_unique<CWalletDoc>(m_ui, m_options, m_registry);
    m_document->setIconIndex(&m_images);
    m_services = std::make_unique<UiServices>(
        UiServices{*m_document, m_ui, m_images, m_options, m_registry, m_choosers, m_sound, toQString(home), m_printer});
    m_frame = std::make_unique<CMainFrame>(*m_services, *this, m_frameDialogs);
    // Without injected import dialogs, the real ones are made here and owned, parented to the
    // frame.
    if (!m_importDialogs) {
        m_ownImportDialogs = std::make_unique<CQtImportExportDialogs>(m_frame.get());
        m_importDialogs = m_ownImportDialogs.get();
    }
    // When the switch needs the wallet locked, it runs the frame's Lock command.
    m_secrets = std::make_unique<CSecretServiceSwitch>(*m_document, m_options, m_ui,
                                                       [frame = m_frame.get()] { frame->dispatch(CommandId::Lock); });
    // Queued: by then the Options dialog has closed and the settings are stored.
    QObject::connect(m_frame->commandAction(CommandId::Options), &QAction::triggered, m_secrets.get(), &CSecretServiceSwitch::follow,
                     Qt::QueuedConnection);
    m_sessionLock = std::make_unique<CSessionLock>(*m_services, *m_frame);
    m_fileWatcher = std::make_unique<CWalletFileWatcher>(*m_document);
}

void CWalletApp::openLastWallet()
{
    // A readable last file is opened, and if it does not open as a wallet the Open dialog follows.
    // A missing or unreadable one makes the person choose between opening another wallet and
    // creating a new one.
    if (QFile(QString::fromStdString(toNativePath(m_lastFile))).open(QIODevice::ReadOnly)) {
        if (!openDocument(m_lastFile))
            openWallet();
        return;
    }
    if (m_dialogs.opensExistingForMissingLastFile(m_frame.get()))
        openWallet();
    else
        newWallet();
}

bool CWalletApp::openDocument(const CString& path)
{
    createDocumentAndFrame();
    // The wait cursor covers only the file read, and it is restored whether or not the open
    // succeeds; only a successful open is added to the recent files.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = m_document->openWalletFile(path);
    QApplication::restoreOverrideCursor();
    if (opened)
        m_recentFiles.add(path);
    return opened;
}

QString CWalletApp::walletStartFolder() const
{
    if (m_document && m_document->isFileOpen()) {
        const std::string& open = m_document->getPathName().str();
        // The folder is everything before the last backslash: "C:\Wallets\home.wal" gives
        // "C:\Wallets". A path without a backslash is kept whole.
        return toQString(CString(toNativePath(CString(open.substr(0, open.rfind('\\'))))));
    }
    return toQString(CString(toNativePath(newWalletStartFolder())));
}

void CWalletApp::openWallet()
{
    if (const auto path = m_dialogs.chooseWalletToOpen(m_frame.get(), walletStartFolder()))
        openDocument(fromNativePath(path->toStdString()));
}

void CWalletApp::newWallet()
{
    // New wallets are strong unless the person unticks the box.
    bool strong = true;
    const CString startFolder = fromNativePath(walletStartFolder().toStdString());
    // strong is captured by reference so that the file dialog can untick it before the format is
    // picked below.
    const auto path = askNewWalletPath(m_ui, m_frame.get(), startFolder, [this, &strong](const QString& folder) {
        return m_dialogs.chooseNewWalletFile(m_frame.get(), folder, strong);
    });
    // A cancelled dialog leaves everything as it was.
    if (!path)
        return;
    createDocumentAndFrame();
    // The wallet's name is the file name after the last backslash, without its last extension:
    // "C:\W\Family.v2.wal" gives "Family.v2". A name without a dot is kept whole.
    const QString name = toQString(*path).section('\\', -1);
    const CString walletName = fromQString(name.contains('.') ? name.section('.', 0, -2) : name);
    if (m_document->createWalletFile(*path, walletName, strong ? WalletFormat::Strong : WalletFormat::Classic))
        m_recentFiles.add(*path);
}

void CWalletApp::openExistingWallet() { openWallet(); }

std::optional<QString> CWalletApp::chooseImportFile()
{
    std::optional<ImportChoice> choice = chooseImport(*m_importDialogs, m_ui);
    // A cancelled choice keeps any import file chosen earlier.
    if (!choice)
        return std::nullopt;
    // The line the welcome page shows: the file's name followed by the format's source in
    // parentheses.
    const QString line = QFileInfo(QString::fromStdString(choice->file.path())).fileName() + QStringLiteral(" (") +
                         QString::fromLatin1(Interchange::formatInfo(choice->format).source) + QStringLiteral(")");
    m_import = std::make_unique<ImportChoice>(std::move(*choice));
    return line;
}

std::optional<QString> CWalletApp::chooseFolder(const QString& folder) { return m_dialogs.chooseFolder(m_frame.get(), folder); }

bool CWalletApp::createWallet(const QString& path, const QString& name, const CString& password, bool withImport)
{
    // An existing file is replaced only after a Yes; any other answer cancels.
    if (QFileInfo::exists(path) && m_ui.messageBox(CString(DialogTexts::kOverwriteQuestion),
                                                   MessageButtons::YesNo | MessageIcon::Question) != MessageAnswer::Yes)
        return false;
    const CString walletPath = fromNativePath(path.toStdString());
    if (!m_document->createStrongWalletFile(walletPath, fromQString(name), password))
        return false;
    m_recentFiles.add(walletPath);
    // The chosen import is moved out only when importing, so it cannot be imported twice. Without
    // an import, it stays for a later attempt.
    const std::unique_ptr<ImportChoice> choice = withImport ? std::move(m_import) : nullptr;
    if (!choice)
        return true;
    // A strong wallet takes every entry whole: the import asks nothing more.
    using namespace Interchange;
    // The import goes into a new category, which is then selected and summarised. A failed import
    // still returns true, because the wallet itself was made.
    if (const auto imported = importAsNewCategory(*m_document, m_ui, choice->file, choice->format, FormatAnswer::Strong)) {
        m_frame->select(nullptr, imported->category, nullptr, imported->category);
        m_importDialogs->showImportSummary(QString::fromStdString(
            importSummaryText(imported->summary, formatInfo(choice->format).source, imported->place, uiTextUtf8)));
    }
    return true;
}

QString CWalletApp::aboutLink()
{
    // Read from the application key under the local machine.
    const auto key = CRegistryKey::HK_LOCAL_MACHINE->OpenKey(m_registry.getKeyPath(), KEY_READ);
    CRegistryValue site = key->GetVals("ResellerSite");
    if (!site.IsPresent())
        return QString::fromLatin1(kMakerSite);
    return toQString(static_cast<CString>(site)).left(kResellerSiteLength);
}

// false tells the caller that the id is not handled here.
bool CWalletApp::runCommand(int id)
{
    switch (id) {
    case CommandId::New:
        newWallet();
        return true;
    case CommandId::Open:
        openWallet();
        return true;
    case CommandId::PrintSetup:
        m_dialogs.printSetup(m_frame.get(), m_printer.printer());
        return true;
    case CommandId::About:
        m_dialogs.showAbout(m_frame.get(), aboutLink());
        return true;
    default:
        return false;
    }
}

// nullopt gives no opinion on ids that are not handled here.
std::optional<bool> CWalletApp::commandEnabled(int id)
{
    switch (id) {
    case CommandId::New:
    case CommandId::Open:
    case CommandId::About:
        return true;
    case CommandId::PrintSetup: {
        const CCategory* category = m_frame ? m_frame->selectedCategory() : nullptr;
        // Print Setup is enabled only when a category is selected and it holds at least one card.
        return category && !category->getCards().empty();
    }
    default:
        return std::nullopt;
    }
}
