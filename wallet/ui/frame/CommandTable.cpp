#include "frame/CommandTable.h"

#include "frame/CommandIds.h"
#include "zenthoLib/Ui/UiText.h"

#include <QtGlobal>

namespace {

using namespace CommandId;

// Printing shows Ctrl+P in its caption; the accelerator is given with it, so
// that the key does what the menu says. The desktop's usual keys reach the
// daily commands (Ctrl+L locks, Ctrl+E edits, Ctrl+I imports, Ctrl+, opens
// the options); Ctrl+N stays the new wallet it always was, so a new card
// takes Ctrl+Shift+N. No key belongs to two commands.
const CommandInfo kCommands[] = {
    {New, QT_TRANSLATE_NOOP("Commands", "&New"), QT_TRANSLATE_NOOP("Commands", "Create a new document\nNew"), "Ctrl+N"},
    {Open, QT_TRANSLATE_NOOP("Commands", "&Open"), QT_TRANSLATE_NOOP("Commands", "Open an existing document\nOpen"),
     "Ctrl+O"},
    {Save, QT_TRANSLATE_NOOP("Commands", "Save"), nullptr, "Ctrl+S"},
    {Print, QT_TRANSLATE_NOOP("Commands", "&Print..."),
     QT_TRANSLATE_NOOP("Commands", "Print the active document\nPrint"), "Ctrl+P"},
    {PrintSetup, QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."),
     QT_TRANSLATE_NOOP("Commands", "Change the printer and printing options\nPrint Setup"), nullptr},
    {ImportFrom, QT_TRANSLATE_NOOP("Commands", "&Import..."),
     QT_TRANSLATE_NOOP("Commands", "Add the passwords exported by another password manager\nImport"), "Ctrl+I"},
    {ExportTo, QT_TRANSLATE_NOOP("Commands", "&Export..."),
     QT_TRANSLATE_NOOP("Commands", "Write the cards in another password manager's format\nExport"), nullptr},
    {Exit, QT_TRANSLATE_NOOP("Commands", "E&xit"),
     QT_TRANSLATE_NOOP("Commands", "Quit the application; prompts to save documents\nExit"), "Ctrl+Q"},
    {Export, QT_TRANSLATE_NOOP("Commands", "&Export "), QT_TRANSLATE_NOOP("Commands", "Export Contents to Text File"),
     nullptr},
    {Lock, QT_TRANSLATE_NOOP("Commands", "&Lock"), QT_TRANSLATE_NOOP("Commands", "Lock Wallet\nLock"), "Ctrl+L"},
    {Options, QT_TRANSLATE_NOOP("Commands", "&Options ..."), QT_TRANSLATE_NOOP("Commands", "Change Options"), "Ctrl+,"},
    {Password, QT_TRANSLATE_NOOP("Commands", "&Password ..."), nullptr, nullptr},
    {HealthReport, QT_TRANSLATE_NOOP("Commands", "&Health Report..."),
     QT_TRANSLATE_NOOP("Commands", "Find weak, reused and breached passwords and cards that expire\nHealth Report"),
     nullptr},
    {CopyOneTimeCode, QT_TRANSLATE_NOOP("Commands", "Copy One-Time C&ode"),
     QT_TRANSLATE_NOOP("Commands", "Copy the card's one-time code\nCopy One-Time Code"), "Ctrl+T"},
    {Security, QT_TRANSLATE_NOOP("Commands", "&Security..."),
     QT_TRANSLATE_NOOP("Commands", "Choose how the wallet file is encrypted\nSecurity"), nullptr},
    {DeleteCategory, QT_TRANSLATE_NOOP("Commands", "&Delete Category"), nullptr, nullptr},
    {DeleteCard, QT_TRANSLATE_NOOP("Commands", "Delete C&ard"), nullptr, nullptr},
    {EditCategory, QT_TRANSLATE_NOOP("Commands", "Edit Ca&tegory"), nullptr, nullptr},
    {EditCard, QT_TRANSLATE_NOOP("Commands", "&Edit Card"), nullptr, nullptr},
    {NewCategory, QT_TRANSLATE_NOOP("Commands", "New Cate&gory"),
     QT_TRANSLATE_NOOP("Commands", "Create New Category\nNew Category"), nullptr},
    // The string table's prompt, kept as the original wrote it: a backslash where the others break the line.
    {NewCard, QT_TRANSLATE_NOOP("Commands", "&New Card"), QT_TRANSLATE_NOOP("Commands", "Create New Card\\New Card"),
     "Ctrl+Shift+N"},
    {Delete, QT_TRANSLATE_NOOP("Commands", "Delete"), QT_TRANSLATE_NOOP("Commands", "Delete Category/Card\nDelete"),
     "Del"},
    {Edit, QT_TRANSLATE_NOOP("Commands", "Edit"),
     QT_TRANSLATE_NOOP("Commands", "Edit the selected card or category\nEdit"), "Ctrl+E; F2"},
    {Find, QT_TRANSLATE_NOOP("Commands", "&Find"), QT_TRANSLATE_NOOP("Commands", "Find\nFind"), nullptr},
    {FindPrev, QT_TRANSLATE_NOOP("Commands", "Find P&rev ..."), QT_TRANSLATE_NOOP("Commands", "Find Prev\nPrev"),
     nullptr},
    {FindNext, QT_TRANSLATE_NOOP("Commands", "Find Ne&xt ..."), QT_TRANSLATE_NOOP("Commands", "Find Next\nNext"),
     nullptr},
    {QuickSearch, QT_TRANSLATE_NOOP("Commands", "&Search"),
     QT_TRANSLATE_NOOP("Commands", "Find cards as you type\nSearch"), "Ctrl+F"},
    {CopySecret, QT_TRANSLATE_NOOP("Commands", "Copy Se&cret"),
     QT_TRANSLATE_NOOP("Commands", "Copy the card's password or PIN to the clipboard\nCopy Secret"), "Ctrl+Shift+C"},
    {CopyUserName, QT_TRANSLATE_NOOP("Commands", "Copy &User Name"),
     QT_TRANSLATE_NOOP("Commands", "Copy the card's user name or number to the clipboard\nCopy User Name"), "Ctrl+B"},
    {OpenUrl, QT_TRANSLATE_NOOP("Commands", "Open UR&L"),
     QT_TRANSLATE_NOOP("Commands", "Open the card's web or mail address\nOpen URL"), "Ctrl+U"},
    {Undo, QT_TRANSLATE_NOOP("Commands", "Undo"), nullptr, "Ctrl+Z"},
    {Cut, QT_TRANSLATE_NOOP("Commands", "Cut"),
     QT_TRANSLATE_NOOP("Commands", "Cut the selection and put it on the Clipboard\nCut"), "Ctrl+X"},
    {Copy, QT_TRANSLATE_NOOP("Commands", "Copy"),
     QT_TRANSLATE_NOOP("Commands", "Copy the selection and put it on the Clipboard\nCopy"), "Ctrl+C"},
    {Paste, QT_TRANSLATE_NOOP("Commands", "Paste"), QT_TRANSLATE_NOOP("Commands", "Insert Clipboard contents\nPaste"),
     "Ctrl+V"},
    {HelpTopics, QT_TRANSLATE_NOOP("Commands", "&Help Topics"),
     QT_TRANSLATE_NOOP("Commands", "List Help topics\nHelp Topics"), nullptr},
    {About, QT_TRANSLATE_NOOP("Commands", "&About"), nullptr, nullptr},
};

const int kFileMenu[] = {New, Open, 0, ImportFrom, ExportTo, 0, Print, PrintSetup, 0, Exit};
const int kToolsMenu[] = {Export, Lock, 0, Options, Password, 0, HealthReport};
const int kWalletMenu[] = {Security};
const int kEditMenu[] = {DeleteCategory, DeleteCard, 0, EditCategory, EditCard, 0, NewCategory, NewCard, 0, Find, FindPrev, FindNext, 0, QuickSearch, CopyOneTimeCode, CopySecret, CopyUserName, OpenUrl};
const int kHelpMenu[] = {HelpTopics, About};

// Each title has its mnemonic, so that Alt and the letter open the menu.
const MenuInfo kMenus[] = {
    {QT_TRANSLATE_NOOP("Menus", "&File"), kFileMenu},     {QT_TRANSLATE_NOOP("Menus", "&Tools"), kToolsMenu},
    {QT_TRANSLATE_NOOP("Menus", "&Wallet"), kWalletMenu}, {QT_TRANSLATE_NOOP("Menus", "&Edit"), kEditMenu},
    {QT_TRANSLATE_NOOP("Menus", "&Help"), kHelpMenu},
};

const int kToolbar[] = {New, Open, 0, NewCategory, NewCard, Delete, 0, Lock, 0, Find, FindPrev, FindNext};

} // namespace

std::span<const CommandInfo> commandTable() { return kCommands; }

const CommandInfo* findCommand(int id)
{
    for (const CommandInfo& command : kCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

std::span<const MenuInfo> menuTable() { return kMenus; }

QString commandCaption(const CommandInfo& command) { return uiText("Commands", command.caption); }

QString menuTitle(const MenuInfo& menu) { return uiText("Menus", menu.title); }

std::span<const int> toolbarTable() { return kToolbar; }

QString statusPrompt(const CommandInfo& command)
{
    return command.prompt ? uiText("Commands", command.prompt).section('\n', 0, 0) : QString();
}

QString toolTipText(const CommandInfo& command)
{
    const QString prompt = command.prompt ? uiText("Commands", command.prompt) : QString();
    return prompt.contains('\n') ? prompt.section('\n', 1) : QString();
}

QList<QKeySequence> commandShortcuts(const CommandInfo& command)
{
    return command.shortcut ? QKeySequence::listFromString(QString::fromLatin1(command.shortcut))
                            : QList<QKeySequence>();
}
