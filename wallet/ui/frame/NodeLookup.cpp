/*
 * Turns node ids back into nodes through the document on each use; id 0 gives null without asking
 * the document, and the typed finders give null when the node found is of the other kind.
 */
#include "frame/NodeLookup.h"

#include "model/Card.h"
#include "model/Category.h"
#include "model/WalletDoc.h"

std::uint32_t nodeIdOf(const CNode* node) { return node ? node->getNodeId() : 0; }

CNode* findNodeById(CWalletDoc& document, std::uint32_t id) { return id ? document.findNode(id) : nullptr; }

CCategory* findCategory(CWalletDoc& document, std::uint32_t id)
{
    CNode* node = findNodeById(document, id);
    return node && node->isCategory() ? static_cast<CCategory*>(node) : nullptr;
}

CCard* findCard(CWalletDoc& document, std::uint32_t id)
{
    CNode* node = findNodeById(document, id);
    return node && node->isCard() ? static_cast<CCard*>(node) : nullptr;
}
