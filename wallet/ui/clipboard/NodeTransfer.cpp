/*
 * Carries out the copy and move of a node for Paste and drops, through the document's paste and
 * delete calls.
 */
#include "clipboard/NodeTransfer.h"

#include "clipboard/ClipboardTexts.h"
#include "frame/UiServices.h"
#include "model/Card.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "zenthoLib/Base/UserInterface.h"

bool canReceive(const CCategory& target, const CNode& node)
{
    // Walks from the target up through its parents. Example: putting A into A/B/C reaches A from C
    // and is refused.
    for (const CNode* above = &target; above; above = above->getParent())
        if (above == &node)
            return false;
    return true;
}

bool transferNode(UiServices& services, CNode& node, CCategory& target, bool move)
{
    if (!canReceive(target, node))
        return false;
    CWalletDoc& document = services.document;
    // Nesting deeper than a wallet holds is refused with the document's own message.
    if (!document.canNestIn(target, node))
        return false;
    // A move is a paste followed by deleting the original, and the delete runs only after the
    // paste succeeded; the node's kind picks deleteCard or deleteCategory.
    bool done = document.pasteNode(node, target, move);
    if (done && move)
        done = node.isCard() ? document.deleteCard(static_cast<CCard*>(&node)) : document.deleteCategory(static_cast<CCategory*>(&node));
    // Only a failed paste or delete shows this message; the refusals above return before it.
    if (!done)
        services.ui.messageBox(ClipboardTexts::kOperationFailed, MessageButtons::Ok);
    return done;
}
