/*
 * The main window builds one QAction per command from the command table, and the menus, toolbar
 * and context menus share it. It lays out the tree, the list or its find-as-you-type hits, the
 * card view and the notes. Each triggered id goes to the active view, then to each document target
 * in order, then to the frame's own table, then to the application. The selection is kept as node
 * ids and looked up in the document on each read, so a node that is gone reads as null; document
 * events clear ids that no longer resolve. Locking goes through CLockAfterDialogs, and the
 * inactivity timer locks the wallet or quits.
 */
#include "frame/MainFrame.h"

#include "cards/CardType.h"
#include "cards/show/CardDisplayFactory.h"
#include "cards/show/ShowCardDialog.h"
#include "clipboard/CardCopyCommands.h"
#include "clipboard/CardFieldMenu.h"
#include "clipboard/NodeClipboard.h"
#include "clipboard/SecretClipboard.h"
#include "frame/CommandIds.h"
#include "frame/CommandTable.h"
#include "frame/DocumentCommands.h"
#include "frame/FrameDialogs.h"
#include "frame/LockAfterDialogs.h"
#include "frame/LockKeyPanes.h"
#include "frame/ToolbarIcons.h"
#include "frame/WalletSplitter.h"
#include "health/HealthCommands.h"
#include "help/HelpWindow.h"
#include "images/qt/QtImageLists.h"
#include "importexport/ImportExportCommands.h"
#include "model/Category.h"
#include "model/SearchResult.h"
#include "model/WalletDoc.h"
#include "otp/OtpCommands.h"
#include "platform/NativePath.h"
#include "print/PrintCommands.h"
#include "search/QuickSearch.h"
#include "search/SearchCommands.h"
#include "security/LockedPage.h"
#include "security/SecurityCommands.h"
#include "security/SecurityHint.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "views/CardView.h"
#include "views/NotesView.h"
#include "views/WalletListView.h"
#include "views/WalletTreeView.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"
#include "zenthoLib/Ui/UrlOpener.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace {

// Fits a 1366 x 768 screen with its panels.
constexpr QSize kInitialSize(1024, 680);
// The tree's starting width; the column gets the rest of kInitialSize's width: 1024 - 260 = 764.
constexpr int kTreeWidth = 260;
// Side in pixels of the square icon given to a card's display.
constexpr int kCardIconSize = 32;
// Only marked for translation here; uiText translates it in the "CMainFrame" context each time it
// is shown.
const char* const kReady = QT_TRANSLATE_NOOP("CMainFrame", "Ready");
// How long the status bar keeps what a command told.
constexpr int kToldForMs = 8000;
// Asked by closeEvent, and only while CLockAfterDialogs holds hidden dialogs.
const char* const kCloseWhileKeeping = QT_TRANSLATE_NOOP(
    "Messages", "What you had open over the wallet waits for its password and would be lost.\nClose anyway?");

} // namespace

// A null `dialogs` makes the frame own a CQtFrameDialogs parented to itself and route through it;
// otherwise the given dialogs are used and not owned.
CMainFrame::CMainFrame(UiServices& services, ICommandTarget& application, IFrameDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_application(application),
      m_ownDialogs(dialogs ? nullptr : std::make_unique<CQtFrameDialogs>(services, this)), m_dialogs(dialogs ? *dialogs : *m_ownDialogs)
{
    // This order is the order in which dispatch and updateCommandStates ask the targets: the first
    // one that takes an id wins, so a command that two targets answer goes to the earlier one.
    m_documentCommands.push_back(std::make_unique<CDocumentCommands>(services, *this, m_dialogs));
    m_documentCommands.push_back(std::make_unique<CSearchCommands>(services, *this));
    m_documentCommands.push_back(std::make_unique<CPrintCommands>(services, *this));
    m_documentCommands.push_back(std::make_unique<CNodeClipboard>(services, *this));
    m_documentCommands.push_back(std::make_unique<CSecurityCommands>(services, *this));
    m_documentCommands.push_back(std::make_unique<CImportExportCommands>(services, *this));
    // A reference to the one-time code commands is kept before ownership moves into the list, so
    // their clipboard's status messages can be connected below.
    auto otp = std::make_unique<COtpCommands>(services, *this);
    COtpCommands& codes = *otp;
    m_documentCommands.push_back(std::move(otp));
    m_documentCommands.push_back(std::make_unique<CHealthCommands>(services, *this));
    // The frame hears of a change before the views, so that its selection
    // never names a removed node when a view reports a new one.
    m_services.document.addObserver(this);
    resize(kInitialSize);
    // Made before createToolbar and createPanes, which put its field and its hits view into the
    // window.
    m_quickSearch = new CQuickSearch(services, *this, this);
    // Actions come first: the menus, the toolbar and the security hint look them up by id in
    // m_actions.
    createActions();
    createMenus();
    createToolbar();
    createStatusBar();
    createPanes();
    // The shortcuts copy through the clipboard of the card display's menu: one countdown for both.
    CSecretClipboard& secrets = m_cardView->fieldMenu().clipboard();
    // Added last because it needs the card view's clipboard, which exists only after createPanes;
    // it is therefore asked after every other document target.
    m_documentCommands.push_back(std::make_unique<CCardCopyCommands>(*this, secrets));
    for (CSecretClipboard* clipboard : {&secrets, &codes.clipboard()})
        connect(clipboard, &CSecretClipboard::statusChanged, this, [this](const QString& text) {
            // An empty text, as when a countdown ends, puts the idle Ready message back.
            statusBar()->showMessage(text.isEmpty() ? uiText("CMainFrame", kReady) : text);
        });
    titleFromDocument();
    // Named after kInactivityTimerId, so the timer can be found by its object name.
    m_inactivity.setObjectName(QString("timer%1").arg(kInactivityTimerId));
    connect(&m_inactivity, &QTimer::timeout, this, &CMainFrame::inactivityElapsed);
    // The lock itself runs only through here: CLockAfterDialogs calls lockNow once the event loops
    // of the dialogs it closed have ended.
    m_lockAfterDialogs = new CLockAfterDialogs([this] { lockNow(); }, this);
    // While dialogs wait hidden, the locked page says so, and availableNow narrows the commands to
    // kWhileKeeping.
    connect(m_lockAfterDialogs, &CLockAfterDialogs::holdingChanged, this, [this](bool holding) {
        m_lockedPage->setKeeping(holding);
        scheduleCommandUpdate();
    });
    // Kept as a connection so the destructor can cut it before the child widgets pass the focus
    // around as they are destroyed.
    m_focusFollowing = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        followFocus(now);
        scheduleCommandUpdate();
    });
    restartInactivityTimer();
    // Computed at once rather than scheduled, so the actions are right before the first turn of
    // the event loop.
    updateCommandStates();
}

CMainFrame::~CMainFrame()
{
    // The widgets below still hand the focus around while they go.
    disconnect(m_focusFollowing);
    // Pairs with addObserver in the constructor, so the document stops notifying this frame before
    // it goes.
    m_services.document.removeObserver(this);
}

void CMainFrame::createActions()
{
    // Each action carries its id as data and as the object name "command<id>". Its icon shows on
    // the toolbar but not in menus. Adding the action to the window lets its shortcut work even
    // when no visible menu or toolbar holds it.
    for (const CommandInfo& command : commandTable()) {
        auto* action = new QAction(commandCaption(command), this);
        action->setData(command.id);
        action->setObjectName(QString("command%1").arg(command.id));
        action->setStatusTip(statusPrompt(command));
        if (const QString tip = toolTipText(command); !tip.isEmpty())
            action->setToolTip(tip);
        if (command.shortcut)
            action->setShortcuts(commandShortcuts(command));
        action->setIcon(toolbarIcon(command.id));
        action->setIconVisibleInMenu(false);
        // Every trigger, whether from a menu, the toolbar, a key or a context menu, enters
        // dispatch with the command's id.
        connect(action, &QAction::triggered, this, [this, id = command.id] { dispatch(id); });
        addAction(action);
        m_actions.insert(command.id, action);
    }
}

void CMainFrame::createMenus()
{
    for (const MenuInfo& info : menuTable()) {
        QMenu* menu = menuBar()->addMenu(menuTitle(info));
        for (int id : info.entries) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(m_actions.value(id));
        }
        // Each menu refreshes the enabled states just before it opens, without waiting for a
        // scheduled update.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
    }
}

void CMainFrame::createToolbar()
{
    QToolBar* toolbar = addToolBar(tr("Toolbar"));
    // A fixed object name lets QMainWindow save and restore where the toolbar stands.
    toolbar->setObjectName(QStringLiteral("toolbar242"));
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : toolbarTable()) {
        if (id == 0)
            toolbar->addSeparator();
        else
            toolbar->addAction(m_actions.value(id));
    }
    toolbar->addSeparator();
    // The find-as-you-type field sits after the table's buttons, behind its own separator.
    toolbar->addWidget(&m_quickSearch->field());
}

void CMainFrame::createStatusBar()
{
    statusBar()->showMessage(uiText("CMainFrame", kReady));
    // Parented to the status bar through its QObject constructor, so the frame keeps no member for
    // it.
    new CLockKeyPanes(*statusBar());
}

void CMainFrame::createPanes()
{
    m_tree = new CWalletTreeView(m_services, *this);
    m_list = new CWalletListView(m_services, *this);
    m_cardView = new CCardView(m_services, *this);
    // Read-only: the notes are shown here, not edited.
    m_notesView = new CNotesView;
    m_notesView->setReadOnly(true);
    m_cardView->setNotesView(m_notesView);
    // What a screen reader calls the panes.
    nameControl(*m_tree, tr("Categories"));
    nameControl(*m_list, tr("Cards"));
    nameControl(*m_notesView, tr("Notes"));
    m_notesView->setCardView(m_cardView);
    // The list and the find-as-you-type hits share one place, and showSearchHits switches between
    // them.
    m_listPlace = new QStackedWidget;
    m_listPlace->addWidget(m_list);
    m_listPlace->addWidget(&m_quickSearch->hitsView());
    connect(m_quickSearch, &CQuickSearch::hitsWanted, this, &CMainFrame::showSearchHits);
    connect(m_quickSearch, &CQuickSearch::left, this, [this] { m_tree->setFocus(Qt::OtherFocusReason); });
    connect(m_quickSearch, &CQuickSearch::wentToCard, this, [this] { m_cardView->setFocus(Qt::OtherFocusReason); });
    m_column = new CWalletSplitter(m_listPlace, m_cardView, m_notesView);
    m_outer = new QSplitter(Qt::Horizontal, this);
    m_outer->addWidget(m_tree);
    m_outer->addWidget(m_column);
    m_outer->setStretchFactor(1, 1);
    // At the initial size this is 260 for the tree and 764 for the column; stretch factor 1 gives
    // the column any later growth.
    m_outer->setSizes({kTreeWidth, kInitialSize.width() - kTreeWidth});
    m_outer->setChildrenCollapsible(false);
    // The security hint, when it shows, stands above the panes.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Given the shared Security and Password actions, the same objects the menus hold.
    m_securityHint =
        new CSecurityHint(m_services.document, *m_actions.value(CommandId::Security), *m_actions.value(CommandId::Password), central);
    layout->addWidget(m_securityHint);
    layout->addWidget(m_outer, 1);
    // The locked page shares the layout with the panes and is told of m_outer; coveringChanged
    // below says when it stands over them.
    m_lockedPage = new CLockedPage(m_services.document, *m_outer, central);
    layout->addWidget(m_lockedPage, 1);
    connect(m_lockedPage, &CLockedPage::coveringChanged, this, [this](bool covers) {
        // While the page covers the panes, the search field takes no typing; when it uncovers
        // them, the focus goes back to the tree.
        m_quickSearch->field().setEnabled(!covers);
        if (!covers)
            m_tree->setFocus(Qt::OtherFocusReason);
        scheduleCommandUpdate();
    });
    setCentralWidget(central);
    // The tree starts as the active view, so the first commands reach it before any focus change.
    m_activeView = m_tree;
}

// Walks a fixed round of panes. For example, Tab from the list (index 2) tries the hits view (3)
// and skips it when it is hidden, then goes to the card view (4). Shift+Tab from the tree (0) goes
// to the notes (5). Focus outside every pane falls back to Qt's chain. When no other pane can take
// the focus, true is still returned, so the key is swallowed.
bool CMainFrame::focusNextPrevChild(bool next)
{
    // The card pane hands the keyboard to the display it shows, made after the
    // panes: the round is kept here rather than in Qt's chain of focus.
    QWidget* const round[] = {m_tree, &m_quickSearch->field(), m_list, &m_quickSearch->hitsView(), m_cardView, m_notesView};
    constexpr std::size_t kPanes = std::size(round);
    QWidget* const focused = focusWidget();
    std::size_t at = kPanes;
    // A pane matches when it holds the focus or contains the focused widget, such as the display
    // inside the card view.
    for (std::size_t i = 0; i < kPanes; ++i)
        if (focused && (round[i] == focused || round[i]->isAncestorOf(focused)))
            at = i;
    if (at == kPanes)
        return QMainWindow::focusNextPrevChild(next);
    for (std::size_t step = 1; step < kPanes; ++step) {
        // Going backwards is a forward step of kPanes - step, which keeps the index unsigned: from
        // 0, one step back gives (0 + 5) % 6 = 5.
        QWidget* pane = round[(at + (next ? step : kPanes - step)) % kPanes];
        if (pane->isVisible() && pane->isEnabled() && (pane->focusPolicy() & Qt::TabFocus)) {
            pane->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool CMainFrame::event(QEvent* event)
{
    // The status bar falls back to the idle message when a prompt ends.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
        statusBar()->showMessage(uiText("CMainFrame", kReady));
        // Consumed, so QMainWindow's default handling of the empty tip does not clear the message
        // again.
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::keyPressEvent(QKeyEvent* event)
{
    // Return that no pane took (on the card or its notes) edits the selection.
    QAction* edit = m_actions.value(CommandId::Edit);
    // Only when Edit is enabled; otherwise Return goes on to QMainWindow as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && edit->isEnabled()) {
        edit->trigger();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The notes view counts as the card view, so the card view's handlers serve both. Focus moving to
// a widget outside the four views keeps the last active view, and a null `now` changes nothing.
void CMainFrame::followFocus(QWidget* now)
{
    if (!now)
        return;
    const std::pair<QWidget*, QWidget*> views[] = {{m_tree, m_tree}, {m_list, m_list}, {m_cardView, m_cardView}, {m_notesView, m_cardView}};
    for (const auto& [view, active] : views)
        if (view == now || view->isAncestorOf(now))
            m_activeView = active;
}

void CMainFrame::showSearchHits(bool shown)
{
    // The static_cast gives both branches of the conditional the type QWidget*.
    m_listPlace->setCurrentWidget(shown ? static_cast<QWidget*>(&m_quickSearch->hitsView()) : m_list);
    // With the hits shown, or with no selected card once they close, the column takes the list
    // layout; otherwise the selected card's layout comes back.
    if (shown)
        m_column->setWalletLayout(CWalletSplitter::ListLayout, m_outer->height());
    else if (const CCard* selected = selectedCard())
        showCardLayout(*selected);
    else
        m_column->setWalletLayout(CWalletSplitter::ListLayout, m_outer->height());
}

// True for the tree and for the card view, which also stands for the notes; false for the list and
// before any view is active.
bool CMainFrame::treeIsActive() const { return m_activeView && m_activeView != m_list; }

void CMainFrame::closeFrame() { close(); }

void CMainFrame::focusQuickSearch() { m_quickSearch->focusField(); }

// The help window is made once and afterwards only shown and raised. When no default wallet folder
// is known, its folder list holds an empty path.
void CMainFrame::showManual()
{
    // The help lies beside the icons, in the program's data folder.
    if (!m_help) {
        CString data;
        const QString folder = m_services.registry.getDefaultWalletDir(data)
                                   ? QDir(QString::fromStdString(toNativePath(data))).filePath(QStringLiteral("help"))
                                   : QString();
        m_help = new CHelpWindow({folder}, this);
        connect(m_help, &CHelpWindow::desktopViewerWanted, this, [this] {
            // Asks the desktop to open the manual page, and reports in a warning box when that
            // fails.
            if (!openUrl(QUrl(QStringLiteral("man:keldra(1)"))))
                showMessage(QT_TRANSLATE_NOOP("Messages", "Failed to launch help."),
                            MessageButtons::Ok | MessageIcon::Warning);
        });
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void CMainFrame::titleFromDocument()
{
    // The name is the text after the last backslash, so "C:\x\w.kwl" gives "w.kwl". A path without
    // a backslash is used whole, and an empty path gives the bare program title.
    const QString path = toQString(m_services.document.getPathName());
    const QString name = path.section('\\', -1);
    setWindowTitle(name.isEmpty() ? QStringLiteral("Keldra") : name + QStringLiteral(" - Keldra"));
}

// --- The command chain ------------------------------------------------------

void CMainFrame::dispatch(int id)
{
    // Ids that the locked page does not allow are dropped here as well, since a key can trigger an
    // action before its enabled state is refreshed.
    if (!availableNow(id))
        return;
    // The active view is asked first, then each document target in order; the first to return true
    // ends the search, and the states are refreshed on the next turn of the event loop.
    auto* view = dynamic_cast<ICommandTarget*>(m_activeView);
    if (view && view->runCommand(id))
        return scheduleCommandUpdate();
    for (const auto& target : m_documentCommands)
        if (target->runCommand(id))
            return scheduleCommandUpdate();
    // The frame's own table comes before the application; the application is the last target, so
    // its answer is not checked.
    if (!runCommand(id))
        m_application.runCommand(id);
    scheduleCommandUpdate();
}

// Asks the same chain as dispatch. The first target that returns a value, not nullopt, decides;
// when no target answers, the action is disabled; and availableNow can still refuse while the
// locked page covers the panes.
void CMainFrame::updateCommandStates()
{
    auto* view = dynamic_cast<ICommandTarget*>(m_activeView);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const int id = it.key();
        std::optional<bool> enabled = view ? view->commandEnabled(id) : std::nullopt;
        for (auto target = m_documentCommands.cbegin(); !enabled && target != m_documentCommands.cend(); ++target)
            enabled = (*target)->commandEnabled(id);
        if (!enabled)
            enabled = commandEnabled(id);
        if (!enabled)
            enabled = m_application.commandEnabled(id);
        it.value()->setEnabled(enabled.value_or(false) && availableNow(id));
    }
}

bool CMainFrame::availableNow(int id) const
{
    using namespace CommandId;
    // A locked strong wallet shows nothing: only what needs nothing of it runs.
    static const int kWhileLocked[] = {New, Open, Exit, Options, PrintSetup, HelpTopics, About};
    // Another wallet would come under the dialogs that wait for this one's password.
    static const int kWhileKeeping[] = {Exit, Options, PrintSetup, HelpTopics, About};
    // When nothing covers the panes, or the locked page is not made yet during construction, every
    // command is allowed.
    if (!m_lockedPage || !m_lockedPage->covers())
        return true;
    // For example, New and Open run on a plain locked wallet but are refused while dialogs wait
    // hidden for its password.
    const std::span<const int> allowed =
        keepsDialogs() ? std::span<const int>(kWhileKeeping) : std::span<const int>(kWhileLocked);
    return std::find(allowed.begin(), allowed.end(), id) != allowed.end();
}

void CMainFrame::scheduleCommandUpdate()
{
    // Any number of calls within one turn of the event loop lead to one update: the flag stays set
    // until the zero-delay timer runs.
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_updateScheduled = false;
        updateCommandStates();
    });
}

// Looks `id` up in a static table of member functions. A match restarts the inactivity timer and
// then runs the function; any other id returns false, so the application is asked next.
bool CMainFrame::runCommand(int id)
{
    using namespace CommandId;
    struct FrameCommand {
        int id;
        void (CMainFrame::*run)();
    };
    static const FrameCommand kFrameCommands[] = {
        {NewCard, &CMainFrame::newCard},        {NewCategory, &CMainFrame::newCategory},
        {EditCard, &CMainFrame::editCard},      {EditCategory, &CMainFrame::editCategory},
        {DeleteCard, &CMainFrame::deleteCard},  {DeleteCategory, &CMainFrame::deleteCategory},
        {Delete, &CMainFrame::deleteSelection}, {Edit, &CMainFrame::editSelection},
        {Exit, &CMainFrame::closeFrame},        {Lock, &CMainFrame::lockWallet},
        {HelpTopics, &CMainFrame::showManual},  {QuickSearch, &CMainFrame::focusQuickSearch},
    };
    for (const FrameCommand& command : kFrameCommands) {
        if (command.id != id)
            continue;
        restartInactivityTimer();
        (this->*command.run)();
        return true;
    }
    return false;
}

std::optional<bool> CMainFrame::commandEnabled(int id)
{
    using namespace CommandId;
    switch (id) {
    case NewCard:
    case NewCategory:
        // A new card or category goes into the selected category, so these commands need one.
        return selectedCategory() != nullptr;
    case EditCard:
    case DeleteCard:
        return selectedCard() != nullptr;
    case EditCategory: {
        // The caption says which category the command edits.
        const bool listed = listCategory() != nullptr;
        const bool parent = !treeIsActive() && !listed;
        // Set on each state update, so the caption is current whenever a menu opens.
        m_actions.value(EditCategory)->setText(parent ? tr("Edit parent ca&tegory") : tr("Edit ca&tegory"));
        // From the tree, or with no list category, the command needs a selected category and no
        // selected card; from the list showing a category, it is always on.
        return treeIsActive() || !listed ? selectedCategory() && !selectedCard() : true;
    }
    case DeleteCategory:
        return canDeleteCategory();
    case Delete:
        return selectedCard() || canDeleteCategory();
    case Edit:
        // Both inner calls return a value for these ids, so the dereferences hold; the
        // EditCategory call also sets that command's caption.
        return *commandEnabled(EditCard) || *commandEnabled(EditCategory);
    case Lock:
        return m_services.document.isUnlocked();
    case Exit:
    case HelpTopics:
    case QuickSearch:
        return true;
    default:
        return std::nullopt;
    }
}

// Borrows the shared actions. For the modal run their captions are swapped for the context menu's
// own, translated in the "NodeMenus" context, and the original captions are put back afterwards,
// so the menu bar keeps its wording. States are updated at once rather than scheduled, because the
// menu shows immediately.
void CMainFrame::runContextMenu(const std::vector<std::pair<int, const char*>>& items, QPoint globalPos)
{
    // The menu shows the shared actions under the context menu's captions.
    struct Caption {
        QAction* action;
        QString own;
        QString context;
    };
    std::vector<Caption> captions;
    QMenu menu(this);
    for (const auto& [id, caption] : items) {
        if (id == 0) {
            menu.addSeparator();
            continue;
        }
        // `items` may name only ids from the command table, since m_actions.value gives null for
        // any other.
        QAction* action = m_actions.value(id);
        captions.push_back({action, action->text(), uiText("NodeMenus", caption)});
        menu.addAction(action);
    }
    updateCommandStates();
    for (const Caption& caption : captions)
        caption.action->setText(caption.context);
    menu.exec(globalPos);
    for (const Caption& caption : captions)
        caption.action->setText(caption.own);
    // The captions put back were read before the update above, so the scheduled update sets again
    // any caption that a state update changes, such as Edit Category's.
    scheduleCommandUpdate();
}

// --- Selection --------------------------------------------------------------

void CMainFrame::select(ISelectionFollower* sender, CCategory* category, CCard* card, CCategory* listCategory)
{
    // Choosing in the tree leaves the hits of find as you type for the category's list.
    if (sender == m_tree)
        m_quickSearch->clear();
    // Only the tree and the list follow. The sender already shows the choice, and a null sender,
    // as from a search hit, the lock or a new tree, makes both of them follow.
    for (ISelectionFollower* pane :
         {static_cast<ISelectionFollower*>(m_tree), static_cast<ISelectionFollower*>(m_list)})
        if (pane != sender)
            pane->followSelection(category, card, listCategory);
    // The card is set before the category because setSelectedCategory checks m_selectedCard and
    // keeps a card's layout rather than switching to the list layout.
    setSelectedCard(card);
    setSelectedCategory(category);
    m_listCategory = nodeIdOf(listCategory);
    scheduleCommandUpdate();
}

void CMainFrame::setSelectedCard(CCard* card)
{
    restartInactivityTimer();
    // With no card, the column falls back to the list layout; nothing here clears the card view.
    m_selectedCard = nodeIdOf(card);
    if (card)
        showCard(*card);
    else
        m_column->setWalletLayout(CWalletSplitter::ListLayout, m_outer->height());
}

void CMainFrame::setSelectedCategory(CCategory* category)
{
    restartInactivityTimer();
    // The list layout comes back only when the category changes and no card is selected; selecting
    // the same category again leaves the layout as it is.
    if (nodeIdOf(category) != m_selectedCategory && !m_selectedCard)
        m_column->setWalletLayout(CWalletSplitter::ListLayout, m_outer->height());
    m_selectedCategory = nodeIdOf(category);
}

// Each getter looks its id up in the document, so a node that has been deleted since reads as
// null.
CCard* CMainFrame::selectedCard() const { return findCard(m_services.document, m_selectedCard); }

CCategory* CMainFrame::selectedCategory() const { return findCategory(m_services.document, m_selectedCategory); }

CCategory* CMainFrame::listCategory() const { return findCategory(m_services.document, m_listCategory); }

CCard* CMainFrame::shownCard() const { return findCard(m_services.document, m_shownCard); }

CNode* CMainFrame::contextNode() const { return findNodeById(m_services.document, m_contextNode); }

void CMainFrame::showSearchResult(SearchResult* results)
{
    // A null `results` keeps the set already remembered and only selects its current hit again.
    if (results)
        m_searchResult = results;
    // The hit's parent becomes the selected category, and the null sender makes both the tree and
    // the list follow.
    if (CCard* hit = searchResult() ? m_searchResult->getCurrent() : nullptr)
        select(nullptr, hit->getParent(), hit, nullptr);
}

CCard* CMainFrame::currentCard() const
{
    // While the hits view shows, its highlighted hit wins; with no hit highlighted, the selected
    // card is used.
    if (m_listPlace->currentWidget() == &m_quickSearch->hitsView())
        if (CCard* hit = m_quickSearch->currentHit())
            return hit;
    return selectedCard();
}

void CMainFrame::tellStatus(const QString& text) { statusBar()->showMessage(text, kToldForMs); }

SearchResult* CMainFrame::searchResult() const
{
    // The remembered set counts only while the document still holds that same object; any other
    // set is treated as gone.
    return m_searchResult && m_searchResult == m_services.document.getSearchResult() ? m_searchResult : nullptr;
}

bool CMainFrame::refreshAfterDecrypting() { return m_tree->refreshAfterDecrypting(); }

void CMainFrame::showCard(CCard& card)
{
    // Showing the same card again does not rebuild its display; it only restores the card's layout
    // when the column had fallen back to the list layout.
    if (card.getNodeId() == m_shownCard) {
        if (m_column->currentLayout() == CWalletSplitter::ListLayout)
            showCardLayout(card);
        return;
    }
    m_shownCard = card.getNodeId();
    // The display may be null; the card view still receives the card.
    CShowCardDialog* display = createCardDisplay(card, m_services.sound, fromQString(m_services.programDir), nullptr);
    if (display)
        display->setIcon(nodeIcon(m_services.images, card).pixmap(kCardIconSize, kCardIconSize));
    m_cardView->showDisplay(display, &card);
    // The card pane takes the height of the display it holds.
    showCardLayout(card);
}

void CMainFrame::showCardLayout(const CCard& card)
{
    // A free-form card has only notes, so its layout gives the column to the notes view.
    const bool freeForm = card.getTypeId() == typeIdOf(CardType::FreeForm);
    const auto layout = freeForm ? CWalletSplitter::NotesOnlyLayout : CWalletSplitter::CardLayout;
    m_column->setWalletLayout(layout, m_outer->height());
}

// --- Following the document -------------------------------------------------

void CMainFrame::showWelcomePage(QWidget* page)
{
    // The welcome page stands in the central layout while the panes are hidden, and TreeLoaded
    // removes it.
    m_welcome = page;
    centralWidget()->layout()->addWidget(page);
    m_outer->hide();
}

void CMainFrame::onEvent(const DocumentEvent& event)
{
    // Stale ids are cleared before anything below looks them up.
    forgetRemovedNodes(event);
    if (std::holds_alternative<DocumentEvents::TreeLoaded>(event)) {
        // The page may be running the command that loaded the tree.
        if (m_welcome) {
            m_welcome->hide();
            // deleteLater rather than delete, because the page may still be inside the command
            // that loaded the tree.
            m_welcome->deleteLater();
            m_welcome = nullptr;
            m_outer->show();
        }
        titleFromDocument();
        // A new tree starts with its root selected, once every view has it.
        QTimer::singleShot(0, this, [this] {
            // Skipped when a view has chosen a category in the meantime.
            if (!selectedCategory())
                select(nullptr, &m_services.document.getRoot(), nullptr, nullptr);
        });
    }
    scheduleCommandUpdate();
}

void CMainFrame::forgetRemovedNodes(const DocumentEvent& event)
{
    // A new tree makes every remembered id stale at once.
    if (std::holds_alternative<DocumentEvents::TreeLoaded>(event))
        return forgetSelection();
    const bool categoryGone = std::holds_alternative<DocumentEvents::CategoryDeleted>(event);
    if (!categoryGone && !std::holds_alternative<DocumentEvents::CardDeleted>(event))
        return;
    // The hits point at cards: after a delete they may name one that is gone.
    m_searchResult = nullptr;
    // The deleted node (a category with its subtree) is out of the tree already: its ids find nothing.
    for (std::uint32_t* id : {&m_selectedCategory, &m_selectedCard, &m_listCategory, &m_shownCard, &m_contextNode})
        if (!findNodeById(m_services.document, *id))
            *id = 0;
    // The shown card survived the delete, but no card is selected: the card view empties so that
    // it does not show a card outside the selection.
    if (categoryGone && m_shownCard && !m_selectedCard) {
        m_shownCard = 0;
        m_cardView->showDisplay(nullptr, nullptr);
    }
}

void CMainFrame::onContentsDeleting()
{
    // The document's nodes are about to go, so every id is dropped before any lookup can run.
    forgetSelection();
    // An open that fails leaves no wallet: the title follows once the document is done.
    QTimer::singleShot(0, this, &CMainFrame::titleFromDocument);
}

void CMainFrame::forgetSelection()
{
    // Drops every remembered id and the search set, empties the card view and puts the column in
    // the list layout; the caller decides what is selected next.
    m_searchResult = nullptr;
    m_selectedCard = 0;
    m_shownCard = 0;
    m_selectedCategory = 0;
    m_listCategory = 0;
    m_contextNode = 0;
    m_cardView->showDisplay(nullptr, nullptr);
    m_column->setWalletLayout(CWalletSplitter::ListLayout, m_outer->height());
}

void CMainFrame::onUnlocked()
{
    // Once the locked page has gone: the dialogs come back over the wallet.
    QTimer::singleShot(0, m_lockAfterDialogs, [this] {
        // Checked again when the timer fires, because a lock in between must leave the dialogs
        // hidden.
        if (m_services.document.isUnlocked())
            m_lockAfterDialogs->giveBack();
    });
}

void CMainFrame::onLocking()
{
    // The cards of encrypted categories are sealed and deleted: the
    // selection goes back to the root, as the tree's does.
    forgetSelection();
    // Only the root's id is set here; the root stays through the lock, and lockNow's select that
    // follows tells the panes.
    m_selectedCategory = m_services.document.getRoot().getNodeId();
    scheduleCommandUpdate();
}

// --- Inactivity -------------------------------------------------------------

void CMainFrame::restartInactivityTimer()
{
    // Stopped first, so turning the option off leaves no timer running. Minutes times 60000 gives
    // milliseconds: 5 minutes arm 300000 ms.
    m_inactivity.stop();
    if (m_services.options.inactivityEnabled())
        m_inactivity.start(m_services.options.inactivityMinutes() * 60000);
}

// A sleep counts against the running period. With 120000 ms left and 90000 slept, the timer
// restarts with 30000 ms; with 200000 slept, the period ends now and locks or quits as inactivity
// does. A stopped timer ignores the sleep.
void CMainFrame::countSleepAsInactivity(std::chrono::milliseconds slept)
{
    if (!m_inactivity.isActive())
        return;
    const std::chrono::milliseconds left = std::chrono::milliseconds(m_inactivity.remainingTime()) - slept;
    if (left > std::chrono::milliseconds::zero())
        return m_inactivity.start(left);
    inactivityElapsed();
}

void CMainFrame::inactivityElapsed()
{
    // The next period is a whole one again, also after a sleep cut this one short.
    restartInactivityTimer();
    // Checked after the restart: when the option is off, the timer stays stopped and nothing more
    // happens.
    if (!m_services.options.inactivityEnabled())
        return;
    if (m_services.options.inactivityCloses())
        m_services.ui.requestQuit(0);
    else
        lockWallet();
}

// --- Locking ----------------------------------------------------------------

void CMainFrame::lockWallet(std::function<void()> locked)
{
    // An already locked wallet runs `locked` at once, so the caller's follow-up happens either
    // way.
    if (!m_services.document.isUnlocked()) {
        if (locked)
            locked();
        return;
    }
    m_lockAfterDialogs->request(std::move(locked));
}

void CMainFrame::lockNow()
{
    // The request may have waited for dialogs to end; if the wallet was locked meanwhile, nothing
    // is left to do.
    if (!m_services.document.isUnlocked())
        return;
    m_services.document.lock();
    // Every view starts again from the root, as the tree does.
    select(nullptr, &m_services.document.getRoot(), nullptr, nullptr);
    restartInactivityTimer();
}

bool CMainFrame::keepsDialogs() const { return m_lockAfterDialogs->holding(); }

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Declining keeps the window open; with no dialogs held, or on Yes, the close goes on as
    // usual.
    if (keepsDialogs() && m_services.ui.messageBox(kCloseWhileKeeping, MessageButtons::YesNo | MessageIcon::Question) !=
                              MessageAnswer::Yes) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
