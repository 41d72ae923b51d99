/*
 * Tests of the main window as the person meets it: the menus, toolbar and command table; the
 * column's layouts; which commands are enabled; the keyboard and Tab order; the commands that add,
 * edit and delete; locking and inactivity; options; and a merge that removes the card on show.
 * Each test builds on FrameTest: openFrame() makes a new wallet and the shown window, the queues
 * of ScriptedFrameDialogs and ui answer whatever a command asks, and an empty queue is Cancel.
 * run() dispatches a command and then processes events, so its effects have landed before the next
 * expectation. enabled() refreshes the command states before reading an action, so it sees the
 * current selection.
 */
#include "FrameFixture.h"

#include "frame/CommandIds.h"
#include "frame/CommandTable.h"
#include "frame/WalletSplitter.h"
#include "help/HelpWindow.h"
#include "model/DocumentTexts.h"
#include "search/QuickSearch.h"
#include "support/FaultyFileApi.h"
#include "views/CardView.h"
#include "views/NotesView.h"
#include "views/WalletListView.h"
#include "views/WalletTreeView.h"

#include "zenthoLib/Ui/UrlOpener.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <optional>
#include <set>
#include <string>
#include <QMenuBar>
#include <QToolBar>

namespace {

using namespace CommandId;

// One menu as the bar must show it: its title, then its items in order, each a command id and its
// caption with the mnemonic mark.
struct ExpectedMenu {
    const char* title;
    std::vector<std::pair<int, const char*>> items; // id 0: a separator
};

// A separator reads as an empty caption, whatever text Qt keeps on it.
QString captionOf(const QAction* action) { return action->isSeparator() ? QString() : action->text(); }

} // namespace

TEST_F(FrameTest, MenusAndToolbarShowTheCommandsInTheirOrder)
{
    openFrame();
    const std::vector<ExpectedMenu> expected = {
        {"&File",
         {{New, "&New"},
          {Open, "&Open"},
          {0, ""},
          {ImportFrom, "&Import..."},
          {ExportTo, "&Export..."},
          {0, ""},
          {Print, "&Print..."},
          {PrintSetup, "P&rint Setup..."},
          {0, ""},
          {Exit, "E&xit"}}},
        {"&Tools",
         {{Export, "&Export "},
          {Lock, "&Lock"},
          {0, ""},
          {Options, "&Options ..."},
          {Password, "&Password ..."},
          {0, ""},
          {HealthReport, "&Health Report..."}}},
        {"&Wallet", {{Security, "&Security..."}}},
        {"&Edit",
         {{DeleteCategory, "&Delete Category"},
          {DeleteCard, "Delete C&ard"},
          {0, ""},
          {EditCategory, "Edit ca&tegory"},
          {EditCard, "&Edit Card"},
          {0, ""},
          {NewCategory, "New Cate&gory"},
          {NewCard, "&New Card"},
          {0, ""},
          {Find, "&Find"},
          {FindPrev, "Find P&rev ..."},
          {FindNext, "Find Ne&xt ..."},
          {0, ""},
          {QuickSearch, "&Search"},
          {CopyOneTimeCode, "Copy One-Time C&ode"},
          {CopySecret, "Copy Se&cret"},
          {CopyUserName, "Copy &User Name"},
          {OpenUrl, "Open UR&L"}}},
        {"&Help", {{HelpTopics, "&Help Topics"}, {About, "&About"}}},
    };
    // The bar holds one action per menu, in the order of `expected`; each action's menu() holds
    // the items.
    const QList<QAction*> menus = frame->menuBar()->actions();
    // Asserted rather than expected: a bar with fewer menus would otherwise index past its end
    // below.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(menus[m]->text(), expected[m].title);
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].items.size())) << expected[m].title;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& [id, caption] = expected[m].items[static_cast<std::size_t>(i)];
            // Position matters: a separator must stand exactly where id 0 stands, and a command
            // must not stand there.
            EXPECT_EQ(items[i]->isSeparator(), id == 0) << expected[m].title << " " << i;
            if (id != 0) {
                EXPECT_EQ(items[i]->data().toInt(), id);
                EXPECT_EQ(captionOf(items[i]), caption);
                // The menu item is the very action the frame returns for the id, so the menu, the
                // toolbar and the shortcut all trigger and enable one object.
                EXPECT_EQ(items[i], frame->commandAction(id)) << "one action per command";
            }
        }
    }
    // Each toolbar entry becomes its command id, 0 for a separator, or -1 for an action that
    // carries no id.
    std::vector<int> toolbar;
    // The search field of find as you type ends the toolbar (-1).
    for (const QAction* action : frame->findChild<QToolBar*>()->actions())
        toolbar.push_back(action->isSeparator() ? 0 : action->data().isValid() ? action->data().toInt() : -1);
    // New, Open, then the card and category tools, Lock, the find group, and the search field
    // last.
    EXPECT_EQ(toolbar, (std::vector<int>{New, Open, 0, NewCategory, NewCard, Delete, 0, Lock, 0, Find, FindPrev, FindNext, 0, -1}));
}

// One command per id and one per key: two commands that share either would
// run each other. Every menu item has a mnemonic of its own in its menu.
TEST(CommandTable, EveryIdAndEveryKeyBelongsToOneCommandAndEveryMenuItemHasItsOwnMnemonic)
{
    // Every id may appear once; a second insert returns false and fails with the id.
    std::set<int> ids;
    // Keys are compared in PortableText form, so one key written two ways still counts as one.
    std::map<QString, int> keys;
    for (const CommandInfo& command : commandTable()) {
        EXPECT_TRUE(ids.insert(command.id).second) << "id " << command.id << " twice";
        for (const QKeySequence& key : commandShortcuts(command)) {
            ASSERT_FALSE(key.isEmpty()) << command.shortcut;
            // On a clash, emplace leaves the entry in place and `at` points at it, so the message
            // names both commands.
            const auto [at, added] = keys.emplace(key.toString(QKeySequence::PortableText), command.id);
            EXPECT_TRUE(added) << key.toString().toStdString() << " means " << at->second << " and " << command.id;
        }
    }
    for (const MenuInfo& menu : menuTable()) {
        std::set<QChar> mnemonics;
        for (int id : menu.entries) {
            // Id 0 is a separator and has no caption.
            if (id == 0)
                continue;
            const QString caption = QString::fromLatin1(findCommand(id)->caption);
            // The mnemonic is the character after the first '&'; a caption without one, or ending
            // in '&', fails here.
            const qsizetype mark = caption.indexOf(u'&');
            ASSERT_TRUE(mark >= 0 && mark + 1 < caption.size())
                << menu.title << ": " << caption.toStdString() << " has no mnemonic";
            // Compared in lower case: "&E" and "&e" in one menu open the same item.
            EXPECT_TRUE(mnemonics.insert(caption[mark + 1].toLower()).second)
                << menu.title << ": " << caption.toStdString() << " shares its mnemonic";
        }
    }
}

TEST_F(FrameTest, PromptsTooltipsAndAcceleratorsComeWithTheActions)
{
    openFrame();
    struct Expected {
        int id;
        const char* prompt;
        const char* tip;
        const char* keys;
    };
    // Each row: the command, its status bar prompt, its tooltip, and its keys as QKeySequence
    // reads them.
    const Expected table[] = {
        {New, "Create a new document", "New", "Ctrl+N"},
        {Open, "Open an existing document", "Open", "Ctrl+O"},
        {Save, "", "", "Ctrl+S"},
        {Exit, "Quit the application; prompts to save documents", "Exit", "Ctrl+Q"},
        {Undo, "", "", "Ctrl+Z"},
        {Cut, "Cut the selection and put it on the Clipboard", "Cut", "Ctrl+X"},
        {Copy, "Copy the selection and put it on the Clipboard", "Copy", "Ctrl+C"},
        {Paste, "Insert Clipboard contents", "Paste", "Ctrl+V"},
        {NewCard, "Create New Card\\New Card", "", "Ctrl+Shift+N"},
        {Delete, "Delete Category/Card", "Delete", "Del"},
        {Edit, "Edit the selected card or category", "Edit", "Ctrl+E"},
        {Options, "Change Options", "", "Ctrl+,"},
        {Lock, "Lock Wallet", "Lock", "Ctrl+L"},
        {ImportFrom, "Add the passwords exported by another password manager", "Import", "Ctrl+I"},
        {CopyOneTimeCode, "Copy the card's one-time code", "Copy One-Time Code", "Ctrl+T"},
        {CopySecret, "Copy the card's password or PIN to the clipboard", "Copy Secret", "Ctrl+Shift+C"},
        {CopyUserName, "Copy the card's user name or number to the clipboard", "Copy User Name", "Ctrl+B"},
        {OpenUrl, "Open the card's web or mail address", "Open URL", "Ctrl+U"},
        {QuickSearch, "Find cards as you type", "Search", "Ctrl+F"},
    };
    for (const Expected& row : table) {
        const QAction* action = frame->commandAction(row.id);
        ASSERT_NE(action, nullptr) << row.id;
        EXPECT_EQ(action->statusTip(), row.prompt) << row.id;
        // An empty tip leaves the tooltip unchecked; the prompt is always checked, so Save and
        // Undo must have none.
        if (*row.tip) {
            EXPECT_EQ(action->toolTip(), row.tip) << row.id;
        }
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.keys))) << row.id;
    }
}

TEST_F(FrameTest, TheColumnShowsTheListTheCardOrTheNotesAlone)
{
    openFrame();
    // Kind 0 shows the card with its notes; kind 10 is expected to show the notes alone.
    CCard& bank = addCard(doc->getRoot(), 0, "Bank");
    CCard& note = addCard(doc->getRoot(), 10, "Note");
    CWalletSplitter& column = frame->column();
    // With nothing chosen the column shows the card list.
    EXPECT_EQ(column.currentLayout(), CWalletSplitter::ListLayout);

    frame->select(nullptr, &doc->getRoot(), &bank, nullptr);
    EXPECT_EQ(column.currentLayout(), CWalletSplitter::CardLayout);
    EXPECT_TRUE(frame->cardView().isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->notesView().isVisibleTo(frame.get()));
    // The second pane of the splitter is the card view, set to its fixed height.
    EXPECT_EQ(column.sizes().at(1), CWalletSplitter::kCardViewHeight);
    CShowCardDialog* display = frame->cardView().display();
    ASSERT_NE(display, nullptr);
    frame->select(nullptr, &doc->getRoot(), &bank, nullptr);
    // Choosing the card already on show again keeps the same display object, so nothing is
    // rebuilt.
    EXPECT_EQ(frame->cardView().display(), display) << "the same card keeps its display";

    frame->select(nullptr, &doc->getRoot(), &note, nullptr);
    EXPECT_EQ(column.currentLayout(), CWalletSplitter::NotesOnlyLayout);
    EXPECT_FALSE(frame->cardView().isVisibleTo(frame.get()));
    // A card of kind 10 hides the card view but is still the card the window shows.
    EXPECT_EQ(frame->shownCard(), &note);

    frame->select(nullptr, &doc->getRoot(), nullptr, nullptr);
    EXPECT_EQ(column.currentLayout(), CWalletSplitter::ListLayout);
    // Going back to the list keeps the last card as the shown one.
    EXPECT_EQ(frame->shownCard(), &note) << "the list hides the card without dropping it";
}

TEST_F(FrameTest, CommandsAreEnabledBySelectionAndActiveView)
{
    openFrame();
    // Reopening the file checks where an opened wallet starts: its root, both in the frame and in
    // the tree's current index.
    doc->deleteContents();
    ASSERT_TRUE(doc->openWalletFile(walletPath()));
    QApplication::processEvents();
    EXPECT_EQ(frame->selectedCategory(), &doc->getRoot()) << "an opened wallet starts at its root";
    EXPECT_EQ(frame->treeView().currentIndex(), frame->treeView().indexOf(&doc->getRoot()));
    CCategory& bank = addCategory(doc->getRoot(), "Bank");
    CCard& card = addCard(bank, 0, "Visa");

    // On the root with the tree active: new items and editing the root are allowed; deleting it,
    // editing a card and locking are not.
    frame->select(nullptr, &doc->getRoot(), nullptr, nullptr);
    EXPECT_TRUE(frame->treeIsActive());
    EXPECT_TRUE(enabled(NewCard));
    EXPECT_TRUE(enabled(NewCategory));
    EXPECT_TRUE(enabled(EditCategory));
    EXPECT_FALSE(enabled(DeleteCategory)) << "the root cannot be deleted";
    EXPECT_FALSE(enabled(Delete));
    EXPECT_FALSE(enabled(EditCard));
    EXPECT_TRUE(enabled(Exit));
    EXPECT_FALSE(enabled(Lock)) << "a wallet without a password has nothing to lock";
    // Save stays disabled because each edit is written when it is made.
    EXPECT_FALSE(enabled(Save)) << "every edit is stored at once";

    // With a card chosen, the card commands take over and the category commands go off.
    frame->select(nullptr, &bank, &card, nullptr);
    EXPECT_TRUE(enabled(EditCard));
    EXPECT_TRUE(enabled(DeleteCard));
    EXPECT_TRUE(enabled(Delete));
    EXPECT_FALSE(enabled(EditCategory));
    EXPECT_FALSE(enabled(DeleteCategory));

    // In the card list a chosen sub-category is what the category commands act on.
    frame->select(nullptr, &doc->getRoot(), nullptr, &bank);
    // The list can only take the keyboard once the window is active, so the test waits for that
    // first.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->listView().setFocus();
    QApplication::processEvents();
    // From here the list, not the tree, is the active view, which changes what the category
    // commands act on.
    ASSERT_FALSE(frame->treeIsActive());
    EXPECT_TRUE(enabled(DeleteCategory));
    EXPECT_EQ(frame->commandAction(EditCategory)->text(), "Edit ca&tegory");
    frame->select(nullptr, &doc->getRoot(), nullptr, nullptr);
    EXPECT_FALSE(enabled(DeleteCategory));
    EXPECT_TRUE(enabled(EditCategory));
    // With no sub-category chosen in the list, Edit category acts on the category the list shows,
    // and its caption says so.
    EXPECT_EQ(frame->commandAction(EditCategory)->text(), "Edit parent ca&tegory");
}

// Alt and a title's letter open its menu; Delete, F2 and Return act on the
// selection from whichever pane has the keyboard.
TEST_F(FrameTest, TheKeyboardOpensTheMenusAndEditsAndDeletesTheSelection)
{
    openFrame();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    const QList<QAction*> menus = frame->menuBar()->actions();
    // Letters in the order of the bar: File, Tools, Wallet, Edit, Help.
    const Qt::Key letters[] = {Qt::Key_F, Qt::Key_T, Qt::Key_W, Qt::Key_E, Qt::Key_H};
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(std::size(letters)));
    for (qsizetype m = 0; m < menus.size(); ++m) {
        QTest::keyClick(frame.get(), letters[m], Qt::AltModifier);
        // Alt with the letter must open that menu's popup; Escape closes it before the next
        // letter.
        EXPECT_EQ(QApplication::activePopupWidget(), menus[m]->menu()) << menus[m]->text().toStdString();
        QTest::keyClick(menus[m]->menu(), Qt::Key_Escape);
    }
    // Closing the last popup can leave the window inactive, so it is activated again before the
    // panes take keys.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    CCategory& bank = addCategory(doc->getRoot(), "Bank");
    CCard& card = addCard(bank, 0, "Visa");
    CCard& spare = addCard(bank, 0, "Spare");
    const struct {
        QWidget* pane;
        Qt::Key key;
    } edits[] = {{&frame->treeView(), Qt::Key_F2}, {&frame->cardView(), Qt::Key_F2}, {&frame->cardView(), Qt::Key_Return},
                 {&frame->notesView(), Qt::Key_Enter}};
    // Four panes and keys, each answered by an edit that appends "+": "Visa" becomes "Visa++++"
    // only if every one of them opened the editor once.
    for (const auto& edit : edits) {
        frame->select(nullptr, &bank, &card, nullptr);
        edit.pane->setFocus();
        QApplication::processEvents();
        dialogs.cardEdits.push_back(editedCopy([](CCard& edited) { edited.setName(edited.getName() + "+"); }));
        QTest::keyClick(edit.pane, edit.key);
        // An edit still queued means the key opened no editor.
        EXPECT_TRUE(dialogs.cardEdits.empty()) << edit.pane->metaObject()->className() << " " << edit.key;
        // Cleared so an unused edit cannot answer the next key.
        dialogs.cardEdits.clear();
    }
    EXPECT_EQ(card.getName(), "Visa++++");

    // With only the category chosen, F2 in the tree edits the category instead of a card.
    frame->select(nullptr, &bank, nullptr, nullptr);
    frame->treeView().setFocus();
    QApplication::processEvents();
    QTest::keyClick(&frame->treeView(), Qt::Key_F2);
    EXPECT_EQ(dialogs.categoriesEdited, std::vector<CCategory*>{&bank});

    frame->select(nullptr, &bank, &spare, nullptr);
    QApplication::processEvents();
    // Yes confirms the delete; the card chosen is "Spare", so "Visa" is what remains.
    ui.messageAnswers.push_back(MessageAnswer::Yes);
    QTest::keyClick(&frame->treeView(), Qt::Key_Delete);
    EXPECT_EQ(ui.messages.back(), "Delete 'Spare'.\n Are you sure?");
    EXPECT_EQ(bank.getCards().size(), 1u);
}

// Tab and Shift+Tab go round the panes that show: the tree, the search
// field, then the list or the card and its notes.
TEST_F(FrameTest, TabGoesRoundThePanesThatShow)
{
    openFrame();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CCard& card = addCard(doc->getRoot(), 0, "Visa");
    QWidget* const tree = &frame->treeView();
    QWidget* const search = &frame->quickSearch().field();
    // The panes that Tab may stop at; a focus inside any of them counts as that pane.
    const std::set<QWidget*> panes{tree, search, &frame->listView(), &frame->cardView(), &frame->notesView()};
    // The panes Tab stops at from the tree until it is back there.
    const auto round = [&](Qt::KeyboardModifiers modifiers) {
        // Every round starts from the tree.
        tree->setFocus();
        QApplication::processEvents();
        std::vector<QWidget*> visited;
        // At most twelve presses, and no more once five panes are counted, so a broken order ends
        // the loop instead of cycling for ever.
        for (int step = 0; step < 12 && visited.size() < panes.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            QWidget* now = QApplication::focusWidget();
            // A pane is recorded when it has the focus or holds the widget that has it.
            for (QWidget* pane : panes)
                if (pane == now || pane->isAncestorOf(now))
                    visited.push_back(pane);
            // Back at the tree the round is complete; the tree itself is the last entry recorded.
            if (now == tree)
                break;
        }
        return visited;
    };

    // Every pane carries an accessible name for screen readers.
    for (QWidget* pane : panes)
        EXPECT_FALSE(pane->accessibleName().isEmpty()) << pane->metaObject()->className();

    // With no card chosen the card view and notes are hidden, so Tab goes tree, search, list and
    // back.
    frame->select(nullptr, &doc->getRoot(), nullptr, nullptr);
    EXPECT_EQ(round(Qt::NoModifier), (std::vector<QWidget*>{search, &frame->listView(), tree}));
    EXPECT_EQ(round(Qt::ShiftModifier), (std::vector<QWidget*>{&frame->listView(), search, tree}));

    // With a card chosen the list gives way to the card and its notes, in both directions.
    frame->select(nullptr, &doc->getRoot(), &card, nullptr);
    EXPECT_EQ(round(Qt::NoModifier), (std::vector<QWidget*>{search, &frame->cardView(), &frame->notesView(), tree}));
    EXPECT_EQ(round(Qt::ShiftModifier), (std::vector<QWidget*>{&frame->notesView(), &frame->cardView(), search, tree}));
}

// A screen reader tells the lock keys' panes by name, lit or not.
TEST_F(FrameTest, TheLockKeyPanesAreNamedAfterTheirKeys)
{
    openFrame();
    QStringList names;
    // Only direct children of the status bar with an accessible name count, in the order they were
    // added.
    for (const QLabel* pane : frame->statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!pane->accessibleName().isEmpty())
            names << pane->accessibleName();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Caps Lock"), QStringLiteral("Num Lock"), QStringLiteral("Scroll Lock")}));
}

TEST_F(FrameTest, CommandsRunAlongTheChainToTheApplication)
{
    openFrame();
    // These commands are not handled by the window; each reaches the application target at the end
    // of the chain, in order.
    for (int id : {New, Open, PrintSetup, About})
        run(id);
    EXPECT_EQ(application.ran, (std::vector<int>{New, Open, PrintSetup, About}));

    // Help Topics shows the help inside the program; the desktop's viewer
    // opens the manual page only when asked, or the window says that it cannot.
    std::vector<QUrl> opened;
    bool opens = true;
    // The opener is replaced for the test; setUrlOpener returns the one before, which is put back
    // afterwards.
    const UrlOpener previous = setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return opens;
    });
    run(HelpTopics);
    ASSERT_NE(frame->helpWindow(), nullptr);
    EXPECT_TRUE(frame->helpWindow()->isVisible());
    // Help Topics opened the window inside the program and no URL.
    EXPECT_TRUE(opened.empty());
    auto* desktop = frame->helpWindow()->findChild<QPushButton*>(QStringLiteral("desktopHelpViewer"));
    ASSERT_NE(desktop, nullptr);
    // The first click opens the manual page; then the opener reports failure and the second click
    // must show a message.
    desktop->click();
    opens = false;
    desktop->click();
    setUrlOpener(previous);
    // Both attempts reached the opener, the failed one too.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toString(), "man:keldra(1)");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Failed to launch help."});
}

// The daily keys: Ctrl+L locks, Ctrl+E edits (as F2 does), Ctrl+Shift+N
// makes a card; Tools > Export asks before it writes the wallet in clear,
// as File > Export does.
TEST_F(FrameTest, TheDailyKeysLockEditAndMakeACardAndTheTextExportAsksFirst)
{
    openFrameWithPassword();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CCategory& bank = addCategory(doc->getRoot(), "Bank");
    CCard& card = addCard(bank, 0, "Visa");
    frame->select(nullptr, &bank, &card, nullptr);
    // The shortcuts are tried with the tree holding the keyboard.
    frame->treeView().setFocus();
    QApplication::processEvents();
    dialogs.cardEdits.push_back(editedCopy([](CCard& edited) { edited.setName(edited.getName() + "+"); }));
    // Ctrl+E runs the same queued edit F2 would, so the name gains one "+".
    QTest::keyClick(&frame->treeView(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(card.getName(), "Visa+");

    // A kind is queued, but no new card: the chooser is asked, yet no card is created from it.
    dialogs.cardTypes.push_back(0);
    QTest::keyClick(&frame->treeView(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.cardTypePresets.size(), 1u) << "Ctrl+Shift+N asks for the new card's kind";
    // Ctrl+Shift+N stays inside the window: nothing reached the application's New.
    EXPECT_TRUE(application.ran.empty()) << "Ctrl+N stays the new wallet";

    ui.messages.clear();
    // No at the warning, so nothing is exported; the warning is the only message.
    ui.messageAnswers.push_back(MessageAnswer::No);
    run(Export);
    EXPECT_EQ(
        ui.messages,
        std::vector<std::string>{
            "The exported file is not encrypted: anyone who can read it can read every password in it. Continue?"});

    ASSERT_TRUE(doc->isUnlocked());
    frame->treeView().setFocus();
    // Ctrl+L needs a wallet with a password, which openFrameWithPassword gives.
    QTest::keyClick(&frame->treeView(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(doc->isUnlocked());
}

TEST_F(FrameTest, NewCardAndNewCategoryGoIntoTheSelectedCategory)
{
    openFrame();
    CCategory& bank = addCategory(doc->getRoot(), "Bank");
    // The category's default kind is what the kind chooser must be given as its preset.
    bank.setDefaultCardType(7);
    frame->select(nullptr, &bank, nullptr, nullptr);

    dialogs.cardTypes.push_back(3);
    // The scripted dialog ignores the kind passed to createCard and returns the queued card, so
    // the card's kind need not match the chosen 3.
    auto card = createCard(CardType::CarInfo);
    card->setName("Cheque");
    dialogs.newCards.push_back(std::move(card));
    run(NewCard);
    EXPECT_EQ(dialogs.cardTypePresets, std::vector<int>{7}) << "the chooser starts at the category's default kind";
    ASSERT_EQ(bank.getCards().size(), 1u);
    EXPECT_EQ(bank.getCards()[0]->getName(), "Cheque");

    // Name, default kind and icon of the new category, as read back below.
    dialogs.categoryChoices.push_back({"Savings", 2, 20, false});
    run(NewCategory);
    ASSERT_EQ(bank.getSubcategories().size(), 1u);
    const CCategory& savings = *bank.getSubcategories()[0];
    EXPECT_EQ(savings.getName(), "Savings");
    EXPECT_EQ(savings.getDefaultCardType(), 2);
    EXPECT_EQ(savings.getIconIndex(), 20);
    // A new category opens the category dialog with null, where editing passes the category.
    EXPECT_EQ(dialogs.categoriesEdited, std::vector<CCategory*>{nullptr});

    // Cancel anywhere adds nothing.
    run(NewCard);
    dialogs.cardTypes.push_back(3);
    run(NewCard);
    run(NewCategory);
    EXPECT_EQ(bank.getCards().size(), 1u);
    EXPECT_EQ(bank.getSubcategories().size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrameTest, EditCardAndEditCategoryStoreWhatTheDialogsChanged)
{
    openFrame();
    CCategory& bank = addCategory(doc->getRoot(), "Bank");
    CCard& card = addCard(bank, 0, "Visa");
    frame->select(nullptr, &bank, &card, nullptr);
    // The edit answers with a changed clone, and the frame stores it into the card it had.
    dialogs.cardEdits.push_back(editedCopy([](CCard& edited) { edited.setName("Amex"); }));
    run(EditCard);
    EXPECT_EQ(card.getName(), "Amex");
    // After the edit the window still shows the same card object.
    EXPECT_EQ(frame->shownCard(), &card);

    frame->select(nullptr, &bank, nullptr, nullptr);
    dialogs.categoryChoices.push_back({"Banks", 5, 9, false});
    run(EditCategory);
    EXPECT_EQ(dialogs.categoriesEdited, std::vector<CCategory*>{&bank});
    EXPECT_EQ(bank.getName(), "Banks");
    EXPECT_EQ(bank.getDefaultCardType(), 5);
    EXPECT_EQ(bank.getIconIndex(), 9);

    // What was stored comes back with the wallet.
    frame.reset();
    doc->deleteContents();
    ASSERT_TRUE(doc->openWalletFile(walletPath()));
    const CCategory& again = *doc->getRoot().getSubcategories().at(0);
    EXPECT_EQ(again.getName(), "Banks");
    EXPECT_EQ(again.getCards().at(0)->getName(), "Amex");
}

TEST_F(FrameTest, DeletesAskFirstAndReturnTheColumnToTheList)
{
    openFrame();
    CCategory& bank = addCategory(doc->getRoot(), "Bank");
    CCard& card = addCard(bank, 0, "Visa");
    frame->select(nullptr, &bank, &card, nullptr);

    ui.messageAnswers.push_back(MessageAnswer::No);
    run(Delete);
    EXPECT_EQ(ui.messages.back(), "Delete 'Visa'.\n Are you sure?");
    EXPECT_EQ(bank.getCards().size(), 1u);

    ui.messageAnswers.push_back(MessageAnswer::Yes);
    run(DeleteCard);
    EXPECT_TRUE(bank.getCards().empty());
    EXPECT_EQ(frame->selectedCard(), nullptr);
    EXPECT_EQ(frame->shownCard(), nullptr);
    EXPECT_EQ(frame->column().currentLayout(), CWalletSplitter::ListLayout);

    frame->select(nullptr, &bank, nullptr, nullptr);
    ui.messageAnswers.push_back(MessageAnswer::Yes);
    run(Delete);
    EXPECT_EQ(ui.messages.back(), "Delete category 'Bank'. Are you sure?");
    EXPECT_TRUE(doc->getRoot().getSubcategories().empty());
    EXPECT_NE(frame->selectedCategory(), &bank) << "the frame forgets the deleted category";
}

TEST_F(FrameTest, EditsTheDocumentRefusesShowTheirMessages)
{
    ASSERT_TRUE(doc->createWalletFile(walletPath(), "Test"));
    addCategory(doc->getRoot(), "Bank");
    addCard(doc->getRoot(), 0, "Visa");
    // Contents are dropped so the wallet can be reopened only for viewing, where every edit is
    // refused.
    doc->deleteContents();
    // A wallet only viewed refuses every edit.
    ASSERT_TRUE(doc->viewWalletFile(walletPath()));
    makeFrame();
    CCategory& root = doc->getRoot();
    CCategory& bank = *root.getSubcategories().at(0);
    CCard& card = *root.getCards().at(0);

    struct Case {
        int id;
        CCard* card;
        const char* message;
    };
    // Each command with the message it must end with when storing fails.
    const Case cases[] = {
        {NewCard, nullptr, "Cant save the card"},
        {NewCategory, nullptr, "Cant save the category"},
        {EditCard, &card, "Warning!\nCannot update card in storage!"},
        {DeleteCard, &card, "Warning!\nCannot delete card in storage"},
    };
    for (const Case& c : cases) {
        frame->select(nullptr, &root, c.card, nullptr);
        // Every queue gets an answer, so whatever dialog the command asks is answered OK, and Yes
        // confirms a delete.
        dialogs.cardTypes.push_back(0);
        dialogs.newCards.push_back(createCard(CardType::BankAccount));
        dialogs.categoryChoices.push_back({"New", 0, 5, false});
        dialogs.cardEdits.push_back(editedCopy([](CCard&) {}));
        ui.messageAnswers.push_back(MessageAnswer::Yes);
        ui.messages.clear();
        run(c.id);
        ASSERT_FALSE(ui.messages.empty()) << c.id;
        EXPECT_EQ(ui.messages.back(), c.message);
        // Fresh dialogs and answers, so what one case left queued cannot answer the next.
        dialogs = ScriptedFrameDialogs();
        ui.messageAnswers.clear();
    }
    // The category edits run last, on "Bank", which the card cases did not choose.
    frame->select(nullptr, &bank, nullptr, nullptr);
    dialogs.categoryChoices.push_back({"Banks", 0, 5, false});
    run(EditCategory);
    EXPECT_EQ(ui.messages.back(), "Warning!\nCannot update category in storage!");
    ui.messageAnswers.push_back(MessageAnswer::Yes);
    run(DeleteCategory);
    EXPECT_EQ(ui.messages.back(), "Warning!\nCannot delete category in storage");
}

TEST_F(FrameTest, InactivityLocksOrClosesAfterItsMinutes)
{
    options.setInactivityEnabled(true);
    options.setInactivityMinutes(2);
    openFrameWithPassword();
    ASSERT_TRUE(doc->isUnlocked());
    const QTimer& timer = frame->inactivityTimer();
    frame->select(nullptr, &doc->getRoot(), nullptr, nullptr);
    EXPECT_TRUE(timer.isActive());
    // Two minutes is 2 × 60000 = 120000 milliseconds.
    EXPECT_EQ(timer.interval(), 2 * 60000);
    EXPECT_EQ(timer.objectName(), "timer1001");

    // Invoking the signal fires the timer at once; the reference is const, hence the cast.
    QMetaObject::invokeMethod(const_cast<QTimer*>(&timer), "timeout");
    EXPECT_FALSE(doc->isUnlocked()) << "inactivity locks the wallet";
    EXPECT_TRUE(ui.quitRequests.empty());

    // With closing on, the same timeout asks the program to quit instead.
    options.setInactivityCloses(true);
    QMetaObject::invokeMethod(const_cast<QTimer*>(&timer), "timeout");
    EXPECT_EQ(ui.quitRequests, std::vector<int>{0});

    options.setInactivityEnabled(false);
    // Restarting with inactivity off leaves the timer stopped.
    frame->restartInactivityTimer();
    EXPECT_FALSE(timer.isActive());
}

TEST_F(FrameTest, LockingDropsTheOpenCardsOfEncryptedCategories)
{
    openFrameWithPassword();
    CCategory& sealed = addCategory(doc->getRoot(), "Sealed", true);
    CCard& card = addCard(sealed, 0, "Visa");
    frame->select(nullptr, &sealed, &card, nullptr);
    ASSERT_EQ(frame->shownCard(), &card);
    // The wallet has a password and is open, so Lock is offered.
    ASSERT_TRUE(enabled(Lock));

    run(Lock);
    EXPECT_FALSE(doc->isUnlocked());
    // Locking drops the cards of the sealed category; the selection, the shown card and its
    // display go with them, and the window returns to the root.
    EXPECT_TRUE(sealed.getCards().empty());
    EXPECT_EQ(frame->selectedCard(), nullptr);
    EXPECT_EQ(frame->shownCard(), nullptr);
    EXPECT_EQ(frame->cardView().display(), nullptr);
    EXPECT_EQ(frame->selectedCategory(), &doc->getRoot());
    // A locked wallet offers no second Lock.
    EXPECT_FALSE(enabled(Lock));
}

TEST_F(FrameTest, OptionsAreStoredOnOkWithTheLanguageAndRestartTheTimer)
{
    openFrame();
    // The stored language is what the options dialog must receive.
    ASSERT_TRUE(registry.setLanguage("de"));
    QString shown;
    dialogs.optionEdits.push_back([&shown](CKeldraOptions& edited, QString& language) {
        shown = language;
        language = QStringLiteral("pt_BR");
        edited.setInactivityEnabled(true);
        edited.setInactivityMinutes(5);
    });
    // OK stores the language and the options, and restarts the timer at the new five minutes.
    run(Options);
    EXPECT_EQ(shown, QStringLiteral("de"));
    EXPECT_EQ(registry.language(), CString("pt_BR"));
    EXPECT_TRUE(frame->inactivityTimer().isActive());
    EXPECT_EQ(frame->inactivityTimer().interval(), 5 * 60000);
    CKeldraOptions stored;
    // The options read back from the registry, 0 meaning read without error, carry the new
    // minutes.
    ASSERT_EQ(registry.readOptions(&stored), 0);
    EXPECT_EQ(stored.inactivityMinutes(), 5);
}

// Another copy of the wallet that deleted the selected and shown card is
// renamed over it and merged in: whatever the window draws or is asked
// meanwhile names no removed card, also while it is told that the merged
// wallet could not be written.
TEST_F(FrameTest, ACardSelectedAndShownThatAMergeRemovesLeavesTheWindowSound)
{
    for (const bool writeFails : {false, true}) {
        SCOPED_TRACE(writeFails ? "the merged wallet cannot be written" : "the merged wallet is written");
        openFrameWithLaptopCopy();
        // Before the merge the card view shows "Shop".
        ASSERT_EQ(frame->cardView().card(), cardNamed(web(), "Shop"));
        bringLaptopCopy();

        // In the failing case a FaultyFileApi is in place only until disk.reset(), so the merge's
        // writes meet it and the reread does not.
        std::optional<FaultyFileApi> disk;
        if (writeFails)
            disk.emplace().failWritesAfter = 0;
        std::vector<bool> soundWhileTold;
        // Called while each message shows: the window is drawn, and it must then hold no selected,
        // shown or displayed card.
        ui.whileMessageShows = [&] {
            // Every pane draws what it lists and shows.
            frame->grab();
            soundWhileTold.push_back(!frame->selectedCard() && !frame->shownCard() && !frame->cardView().card());
        };
        ui.messages.clear();
        // followFileOnDisk reports whether the merged wallet could be written.
        EXPECT_EQ(doc->followFileOnDisk(), !writeFails);
        ui.whileMessageShows = nullptr;
        disk.reset();

        // The laptop copy deleted one card, "Shop", hence "1 card deleted." when the write
        // succeeds.
        EXPECT_EQ(ui.messages.back(), writeFails ? std::string(DocumentTexts::kFileReplaced)
                                                 : std::string(DocumentTexts::kMergedReplaced) + "1 card deleted.");
        // One entry per message shown, each of them true.
        EXPECT_EQ(soundWhileTold, std::vector<bool>(ui.messages.size(), true));
        EXPECT_EQ(cardNamed(web(), "Shop"), nullptr);
        EXPECT_NE(cardNamed(web(), "Forum"), nullptr);
        QApplication::processEvents();
        EXPECT_EQ(frame->selectedCard(), nullptr);
        // With its card gone the selection falls back to the root, and Edit Card goes off.
        EXPECT_EQ(frame->selectedCategory(), &doc->getRoot());
        EXPECT_FALSE(enabled(EditCard));
        // A last draw, once the events have settled, must name no removed card either.
        frame->grab();
    }
}
