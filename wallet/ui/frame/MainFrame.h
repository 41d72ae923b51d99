// The one top-level window: menus, toolbar and status bar, the category tree
// beside a column of the card list, the card view and the notes view, the
// selection, the card and category commands and the inactivity timer.
#pragma once

#include "frame/ICommandTarget.h"
#include "frame/IWalletFrame.h"
#include "frame/NodeLookup.h"
#include "frame/UiServices.h"
#include "model/DocumentEvents.h"
#include "zenthoLib/Base/UserInterface.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class CHelpWindow;
class CLockAfterDialogs;
class CLockedPage;
class CQuickSearch;
class CSecurityHint;
class CWalletListView;
class CWalletSplitter;
class CWalletTreeView;
class IFrameDialogs;
class QSplitter;
class QStackedWidget;

class CMainFrame : public QMainWindow, public IWalletFrame, public ICommandTarget, public IDocumentObserver {
    Q_OBJECT
public:
    static constexpr int kInactivityTimerId = 1001;

    // `application` answers the commands the frame, the views and the
    // document's commands leave (New, Open, Print Setup, About). Without
    // `dialogs` the frame runs the real dialogs.
    CMainFrame(UiServices& services, ICommandTarget& application, IFrameDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // --- What the views ask of the frame ---
    void select(ISelectionFollower* sender, CCategory* category, CCard* card, CCategory* listCategory) override;
    void showCard(CCard& card) override;
    CCard* selectedCard() const override;
    CCategory* selectedCategory() const override;
    CCategory* listCategory() const override;
    CCard* shownCard() const override;
    CCard* currentCard() const override;
    void tellStatus(const QString& text) override;
    void setContextNode(CNode* node) override { m_contextNode = nodeIdOf(node); }
    CNode* contextNode() const override;
    QAction* commandAction(int id) const override { return m_actions.value(id); }
    void runContextMenu(const std::vector<std::pair<int, const char*>>& items, QPoint globalPos) override;
    void restartInactivityTimer() override;
    // The system slept for `slept`, which the timer's clock did not count:
    // that time counts as inactivity.
    void countSleepAsInactivity(std::chrono::milliseconds slept);
    void showSearchResult(SearchResult* results) override;
    // The set last shown, while the document still holds it: a new search
    // replaces the document's set.
    SearchResult* searchResult() const override;
    bool refreshAfterDecrypting() override;

    // --- The command chain ---
    // Runs command `id` through the focused view, the document's commands,
    // the frame and the application, in that order.
    void dispatch(int id);
    // Asks the same chain whether each command is enabled; a command nobody
    // answers for is disabled.
    void updateCommandStates();
    bool runCommand(int id) override;
    std::optional<bool> commandEnabled(int id) override;

    void onEvent(const DocumentEvent& event) override;
    void onLocking() override;
    void onUnlocked() override;
    void onContentsDeleting() override;

    // Locks the wallet (Tools > Lock, the inactivity, the session's lock, the
    // keyring's): the dialogs kept over a lock wait hidden behind the locked
    // page until the password is given, the others close first. `locked`
    // runs once the wallet is locked, at once when it is not unlocked.
    void lockWallet(std::function<void()> locked);
    void lockWallet() { lockWallet({}); }
    // Whether dialogs wait hidden for the password.
    bool keepsDialogs() const;

    // Shows `page` (taken over) in place of the panes until a wallet is loaded.
    void showWelcomePage(QWidget* page);
    QWidget* welcomePage() const { return m_welcome; }

    CWalletTreeView& treeView() const { return *m_tree; }
    CWalletListView& listView() const { return *m_list; }
    CCardView& cardView() const { return *m_cardView; }
    CNotesView& notesView() const { return *m_notesView; }
    CSecurityHint& securityHint() const { return *m_securityHint; }
    CLockedPage& lockedPage() const { return *m_lockedPage; }
    CQuickSearch& quickSearch() const { return *m_quickSearch; }
    // The help window, once Help Topics has shown it.
    CHelpWindow* helpWindow() const { return m_help; }
    CWalletSplitter& column() const { return *m_column; }
    const QTimer& inactivityTimer() const { return m_inactivity; }
    // Whether the tree is the active view (the last of the views to have had the focus).
    bool treeIsActive() const;

protected:
    bool event(QEvent* event) override;
    // A window closed while dialogs wait for the password would take what they hold: the person is asked first.
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab go round the panes in the order they stand, passing over hidden ones.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolbar();
    void createStatusBar();
    void createPanes();
    void followFocus(QWidget* now);
    // The hits of find as you type stand in the card list's place, or the list again.
    void showSearchHits(bool shown);
    void scheduleCommandUpdate();
    // False for the commands that must wait while a locked wallet is hidden.
    bool availableNow(int id) const;
    void titleFromDocument();
    void showManual();
    void focusQuickSearch();
    void closeFrame();
    void inactivityElapsed();
    // Seals the cards and drops the key; every view starts again from the root.
    void lockNow();

    void setSelectedCard(CCard* card);
    void setSelectedCategory(CCategory* category);
    void showCardLayout(const CCard& card);
    // Forgets the selection, the shown card and the context node that no
    // longer exist after a delete or a new tree.
    void forgetRemovedNodes(const DocumentEvent& event);
    void forgetSelection();

    // The card and category commands.
    // The category of node id `id` with its sealed cards opened (the
    // password asked for when no key is held), ready for new cards; null
    // when that is refused or the category went meanwhile.
    CCategory* categoryReadyForCards(std::uint32_t id);
    // The category of node id `id`, or the top one when it is gone.
    CCategory& categoryAgain(std::uint32_t id);
    void newCard();
    void newCategory();
    void editCard();
    void editCategory();
    void deleteCard();
    void deleteCategory();
    // Delete: the selected card, else the category.
    void deleteSelection();
    // Edit: the selected card, else the category.
    void editSelection();
    CCategory* editCategoryTarget() const;
    CCategory* deleteCategoryTarget() const;
    bool canDeleteCategory() const;
    void showMessage(const char* text, MessageKind kind);

    UiServices& m_services;
    ICommandTarget& m_application;
    std::unique_ptr<IFrameDialogs> m_ownDialogs;
    IFrameDialogs& m_dialogs;
    // The commands the document answers for, asked in order.
    std::vector<std::unique_ptr<ICommandTarget>> m_documentCommands;
    QHash<int, QAction*> m_actions;

    QSplitter* m_outer = nullptr;
    CWalletSplitter* m_column = nullptr;
    CWalletTreeView* m_tree = nullptr;
    CWalletListView* m_list = nullptr;
    // The card list, or the hits of find as you type in its place.
    QStackedWidget* m_listPlace = nullptr;
    CQuickSearch* m_quickSearch = nullptr;
    CCardView* m_cardView = nullptr;
    CNotesView* m_notesView = nullptr;
    CSecurityHint* m_securityHint = nullptr;
    CLockedPage* m_lockedPage = nullptr;
    // Every lock, once the dialogs that may hold a card are put aside.
    CLockAfterDialogs* m_lockAfterDialogs = nullptr;
    QPointer<QWidget> m_welcome;
    // Help > Help Topics, made when first asked for.
    CHelpWindow* m_help = nullptr;
    QWidget* m_activeView = nullptr;

    SearchResult* m_searchResult = nullptr;
    // The shown card, the selection and the context menu's node by their
    // node ids (0: none), found in the document's tree when used.
    std::uint32_t m_shownCard = 0;
    std::uint32_t m_selectedCard = 0;
    std::uint32_t m_selectedCategory = 0;
    std::uint32_t m_listCategory = 0;
    std::uint32_t m_contextNode = 0;
    QTimer m_inactivity;
    QMetaObject::Connection m_focusFollowing;
    bool m_updateScheduled = false;
};
