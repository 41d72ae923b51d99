/*
 * Keeps the tree-wide settings and service pointers in one function-local static State, built on
 * first use. The NodeTreeState accessors read and write it directly, with no locking. The
 * installed icon index, sealer and user interface are only pointed to here, not owned, so they
 * must outlive their installation or be reset to null.
 */
#include "NodeTreeState.h"

#include "images/IconNames.h"
#include "platform/DebugOutput.h"
#include "zenthoLib/Base/UserInterface.h"

namespace {

struct State {
    bool rewriteMode = false;
    unsigned int recordVersion = 3;
    int orderFlag = 0;
    const IIconIndex* iconIndex = nullptr;
    ICardSealer* sealer = nullptr;
    IUserInterface* ui = nullptr;
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

namespace NodeTreeState {

bool rewriteMode() { return state().rewriteMode; }

void setRewriteMode(bool on) { state().rewriteMode = on; }

unsigned int recordVersion() { return state().recordVersion; }

void setRecordVersion(unsigned int version) { state().recordVersion = version; }

int orderFlag() { return state().orderFlag; }

void setOrderFlag(int value) { state().orderFlag = value; }

const IIconIndex& iconIndex()
{
    // Built on the first call and kept for the program's life, so the reference returned stays
    // valid after setIconIndex(nullptr).
    static const CIconNames standardIcons;
    const IIconIndex* installed = state().iconIndex;
    return installed ? *installed : standardIcons;
}

void setIconIndex(const IIconIndex* index) { state().iconIndex = index; }

ICardSealer* cardSealer() { return state().sealer; }

void setCardSealer(ICardSealer* sealer) { state().sealer = sealer; }

void setUserInterface(IUserInterface* ui) { state().ui = ui; }

void showMessage(const CString& text)
{
    // With no user interface set, the text goes to the debug output with a newline added.
    if (state().ui)
        state().ui->messageBox(text, MB_OK);
    else
        OutputDebugStringA((text + "\n").GetString());
}

} // namespace NodeTreeState
