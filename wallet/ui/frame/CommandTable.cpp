#include "frame/CommandTable.h"

#include "frame/CommandIds.h"

namespace {

using namespace CommandId;

// Printing shows Ctrl+P in its caption; the accelerator is given with it, so
// that the key does what the menu says. The desktop's usual keys reach the
// daily commands (Ctrl+L locks, Ctrl+E edits, Ctrl+I imports, Ctrl+, opens
// the options); Ctrl+N stays the new wallet it always was, so a new card
// takes Ctrl+Shift+N. No key belongs to two commands.
const CommandInfo kCommands[] = {
    {New, "&New", "Create a new document\nNew", "Ctrl+N"},
    {Open, "&Open", "Open an existing document\nOpen", "Ctrl+O"},
    {Save, "Save", nullptr, "Ctrl+S"},
    {Print, "&Print...", "Print the active document\nPrint", "Ctrl+P"},
    {PrintSetup, "P&rint Setup...", "Change the printer and printing options\nPrint Setup", nullptr},
    {ImportFrom, "&Import...", "Add the passwords exported by another password manager\nImport", "Ctrl+I"},
    {ExportTo, "&Export...", "Write the cards in another password manager's format\nExport", nullptr},
    {Exit, "E&xit", "Quit the application; prompts to save documents\nExit", "Ctrl+Q"},
    {Export, "&Export ", "Export Contents to Text File", nullptr},
    {Lock, "&Lock", "Lock Wallet\nLock", "Ctrl+L"},
    {Options, "&Options ...", "Change Options", "Ctrl+,"},
    {Password, "&Password ...", nullptr, nullptr},
    {HealthReport, "&Health Report...", "Find weak, reused and breached passwords and cards that expire\nHealth Report",
     nullptr},
    {CopyOneTimeCode, "Copy One-Time C&ode", "Copy the card's one-time code\nCopy One-Time Code", "Ctrl+T"},
    {Security, "&Security...", "Choose how the wallet file is encrypted\nSecurity", nullptr},
    {DeleteCategory, "&Delete Category", nullptr, nullptr},
    {DeleteCard, "Delete C&ard", nullptr, nullptr},
    {EditCategory, "Edit Ca&tegory", nullptr, nullptr},
    {EditCard, "&Edit Card", nullptr, nullptr},
    {NewCategory, "New Cate&gory", "Create New Category\nNew Category", nullptr},
    // The string table's prompt, kept as the original wrote it: a backslash where the others break the line.
    {NewCard, "&New Card", "Create New Card\\New Card", "Ctrl+Shift+N"},
    {Delete, "Delete", "Delete Category/Card\nDelete", "Del"},
    {Edit, "Edit", "Edit the selected card or category\nEdit", "Ctrl+E; F2"},
    {Find, "&Find", "Find\nFind", nullptr},
    {FindPrev, "Find P&rev ...", "Find Prev\nPrev", nullptr},
    {FindNext, "Find Ne&xt ...", "Find Next\nNext", nullptr},
    {QuickSearch, "&Search", "Find cards as you type\nSearch", "Ctrl+F"},
    {CopySecret, "Copy Se&cret", "Copy the card's password or PIN to the clipboard\nCopy Secret", "Ctrl+Shift+C"},
    {CopyUserName, "Copy &User Name", "Copy the card's user name or number to the clipboard\nCopy User Name", "Ctrl+B"},
    {OpenUrl, "Open UR&L", "Open the card's web or mail address\nOpen URL", "Ctrl+U"},
    {Undo, "Undo", nullptr, "Ctrl+Z"},
    {Cut, "Cut", "Cut the selection and put it on the Clipboard\nCut", "Ctrl+X"},
    {Copy, "Copy", "Copy the selection and put it on the Clipboard\nCopy", "Ctrl+C"},
    {Paste, "Paste", "Insert Clipboard contents\nPaste", "Ctrl+V"},
    {HelpTopics, "&Help Topics", "List Help topics\nHelp Topics", nullptr},
    {About, "&About", nullptr, nullptr},
};

const int kFileMenu[] = {New, Open, 0, ImportFrom, ExportTo, 0, Print, PrintSetup, 0, Exit};
const int kToolsMenu[] = {Export, Lock, 0, Options, Password, 0, HealthReport};
const int kWalletMenu[] = {Security};
const int kEditMenu[] = {DeleteCategory, DeleteCard, 0, EditCategory, EditCard, 0, NewCategory, NewCard, 0, Find, FindPrev, FindNext, 0, QuickSearch, CopyOneTimeCode, CopySecret, CopyUserName, OpenUrl};
const int kHelpMenu[] = {HelpTopics, About};

// Each title has its mnemonic, so that Alt and the letter open the menu.
const MenuInfo kMenus[] = {
    {"&File", kFileMenu},
    {"&Tools", kToolsMenu},
    {"&Wallet", kWalletMenu},
    {"&Edit", kEditMenu},
    {"&Help", kHelpMenu},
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

std::span<const int> toolbarTable() { return kToolbar; }

QString statusPrompt(const CommandInfo& command)
{
    return command.prompt ? QString::fromLatin1(command.prompt).section('\n', 0, 0) : QString();
}

QString toolTipText(const CommandInfo& command)
{
    const QString prompt = command.prompt ? QString::fromLatin1(command.prompt) : QString();
    return prompt.contains('\n') ? prompt.section('\n', 1) : QString();
}

QList<QKeySequence> commandShortcuts(const CommandInfo& command)
{
    return command.shortcut ? QKeySequence::listFromString(QString::fromLatin1(command.shortcut))
                            : QList<QKeySequence>();
}
