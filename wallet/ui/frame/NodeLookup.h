// The windows name the wallet's nodes by their node ids (CNode::getNodeId;
// 0 names none) and find them again in the document's tree each time they
// use one: a node the document removed meanwhile (a delete, a merge, the
// keyring, a lock that sealed it away) is then not found, where an address
// kept across the change would lead into freed memory.
#pragma once

#include <cstdint>

class CCard;
class CCategory;
class CNode;
class CWalletDoc;

// The id of `node`, 0 for none.
std::uint32_t nodeIdOf(const CNode* node);
// The node of id `id` in the document's tree; null when it is gone (or `id` is 0).
CNode* findNodeById(CWalletDoc& document, std::uint32_t id);
CCategory* findCategory(CWalletDoc& document, std::uint32_t id);
CCard* findCard(CWalletDoc& document, std::uint32_t id);
