/*
 * Reads another wallet file into a separate WalletTree. It first checks the header against the
 * tree's stored check block. It then reads the root node with a fresh context that borrows the
 * document's icon numbering and a local card-list reader. Last, it reads the card lists that the
 * nodes asked for while they were read.
 */
#include "model/WalletTree.h"

#include "images/IconNames.h"
#include "model/CardListReader.h"
#include "model/FileInputStream.h"
#include "model/NodeFactory.h"

WalletHeaderResult readWalletTree(IFileApi& files, const CString& path, unsigned int newestVersion,
                                  const TreeContext& icons, WalletTree& tree)
{
    CFileInputStream in(files);
    if (!in.open(path, FileSharing::Readers))
        return WalletHeaderResult::ReadError;
    WalletHeader header;
    const WalletHeaderResult result = readWalletHeader(in, header, tree.checkBlock, newestVersion);
    if (result != WalletHeaderResult::Read)
        return result;
    tree.version = header.fileVersion;
    tree.context = TreeContext();
    tree.context.setIconIndex(&icons.icons());
    std::unique_ptr<CNode> node;
    CCardListReader cardLists;
    tree.context.cardLists = &cardLists;
    bool read = in.setCurrentPosition(header.rootOffset) && readNode(in, node, tree.version, tree.context) &&
                node->isCategory();
    // cardLists is a local, so the context must not keep its address once this function returns.
    tree.context.cardLists = nullptr;
    read = read && cardLists.readAll(in);
    if (!read)
        return WalletHeaderResult::ReadError;
    tree.root.reset(static_cast<CCategory*>(node.release()));
    tree.root->setIconIndex(IconNames::kWalletIndex);
    return WalletHeaderResult::Read;
}
