// The program: it reads the settings, refuses to start during a lock-out,
// loads the icon catalogue, makes the one document and its main window and
// opens the last wallet, or shows the welcome page when there is none yet.
// It answers the commands New, Open, Print Setup and About and the welcome
// page's choices, and owns what the windows share for the whole run.
#pragma once

#include "app/RecentFileList.h"
#include "app/WelcomePage.h"
#include "frame/ICommandTarget.h"
#include "frame/SharedPrinter.h"
#include "frame/UiServices.h"
#include "images/ImageServer.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "zenthoLib/Base/UserInterface.h"

#include <memory>

class CMainFrame;
class CSecretServiceSwitch;
class CSessionLock;
class CWalletFileWatcher;
class CWalletDoc;
class IAppDialogs;
class ICardEditorChoosers;
class ICardSoundPlayer;
class IFrameDialogs;
class IImportExportDialogs;
class IUserInterface;
struct ImportChoice;

class CWalletApp : public ICommandTarget, public IWelcomeActions {
public:
    // The person's answers, the choosers and the sound player outlive the
    // application; without `frameDialogs` and `importDialogs` the main window
    // and the welcome page run the real dialogs.
    CWalletApp(IUserInterface& ui, IAppDialogs& dialogs, ICardEditorChoosers& choosers, ICardSoundPlayer& sound,
               IFrameDialogs* frameDialogs = nullptr, IImportExportDialogs* importDialogs = nullptr);
    ~CWalletApp() override;
    CWalletApp(const CWalletApp&) = delete;
    CWalletApp& operator=(const CWalletApp&) = delete;

    // Start-up; false when the program is to end (the person was told why).
    // A wallet named on the command line (a ".wal" file opened from the
    // desktop) is opened in place of the last one.
    bool initInstance(const CString& namedWallet = CString());

    bool runCommand(int id) override;
    std::optional<bool> commandEnabled(int id) override;

    // Opens `path` (Windows form) as the one document and records it among the recent files.
    bool openDocument(const CString& path);
    // The New command: a new wallet file in the folder the person chooses.
    void newWallet();
    // The Open command: the file-open dialog, then the document.
    void openWallet();

    // The welcome page's choices.
    void openExistingWallet() override;
    std::optional<QString> chooseImportFile() override;
    std::optional<QString> chooseFolder(const QString& folder) override;
    bool createWallet(const QString& path, const QString& name, const CString& password, bool withImport) override;

    CMainFrame* mainFrame() const { return m_frame.get(); }
    CWalletDoc* document() const { return m_document.get(); }
    // What keeps the desktop's passwords while the settings say so.
    CSecretServiceSwitch* secretService() const { return m_secrets.get(); }
    CKeldraOptions& options() { return m_options; }
    CKeldraRegistry& registry() { return m_registry; }
    const CRecentFileList& recentFiles() const { return m_recentFiles; }
    // The about box's link: "ResellerSite" of the application key, or the maker's site.
    QString aboutLink();

private:
    bool readSettings();
    bool passLockoutCheck();
    bool loadIconCatalogue();
    void createDocumentAndFrame();
    // Where New and Open start: the open wallet's folder, else the New
    // command's start folder (native path).
    QString walletStartFolder() const;
    void openLastWallet();
    void showMessage(const char* text, MessageKind kind);

    IUserInterface& m_ui;
    IAppDialogs& m_dialogs;
    ICardEditorChoosers& m_choosers;
    ICardSoundPlayer& m_sound;
    IFrameDialogs* m_frameDialogs;
    IImportExportDialogs* m_importDialogs;
    std::unique_ptr<IImportExportDialogs> m_ownImportDialogs;
    // The file the welcome page's import chose, read, until the new wallet takes it.
    std::unique_ptr<ImportChoice> m_import;
    CImageServer m_images;
    CString m_lastFile;
    CKeldraOptions m_options;
    CKeldraRegistry m_registry;
    CRecentFileList m_recentFiles;
    CSharedPrinter m_printer;
    std::unique_ptr<CWalletDoc> m_document;
    std::unique_ptr<UiServices> m_services;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CWalletFileWatcher> m_fileWatcher;
    std::unique_ptr<CSecretServiceSwitch> m_secrets;
    std::unique_ptr<CSessionLock> m_sessionLock;
};
