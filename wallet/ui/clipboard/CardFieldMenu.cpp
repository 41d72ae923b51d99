/*
 * Fills a context menu with one action per copyable field of a card; triggering one sends its
 * value to the secret clipboard under its label.
 */
#include "clipboard/CardFieldMenu.h"

#include "clipboard/CardFieldCopies.h"
#include "model/Card.h"
#include "model/Category.h"
#include "model/WalletDoc.h"

#include <QMenu>

void CCardFieldMenu::fill(QMenu& menu, const CCard& card)
{
    const CCategory* category = card.getParent();
    // A card in an encrypted category gets no entries while the document is locked.
    if (category && category->isEncrypted() && !m_document.isUnlocked())
        return;
    for (const FieldCopy& copy : cardFieldCopies(card)) {
        QAction* action = menu.addAction(copy.caption);
        // The FieldCopy is captured by value because the vector from cardFieldCopies is gone
        // before the action fires; the clipboard as context object ends the connection with it.
        QObject::connect(action, &QAction::triggered, &m_clipboard, [this, copy] { m_clipboard.copy(copy.value, copy.label); });
    }
}
