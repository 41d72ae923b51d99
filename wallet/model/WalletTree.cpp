#include "model/WalletTree.h"

#include "images/IconNames.h"
#include "model/CardListReader.h"
#include "model/FileInputStream.h"
#include "model/NodeFactory.h"
#include "model/NodeTreeState.h"

WalletHeaderResult readWalletTree(IFileApi& files, const CString& path, unsigned int newestVersion, WalletTree& tree)
{
    CFileInputStream in(files);
    if (!in.open(path, FileSharing::Readers))
        return WalletHeaderResult::ReadError;
    WalletHeader header;
    const WalletHeaderResult result = readWalletHeader(in, header, tree.checkBlock, newestVersion);
    if (result != WalletHeaderResult::Read)
        return result;
    tree.version = header.fileVersion;
    // Every category read sets the order flag the document writes: this
    // tree is not the document's.
    const int orderFlag = NodeTreeState::orderFlag();
    std::unique_ptr<CNode> node;
    CCardListReader cardLists;
    bool read = false;
    {
        const CCardListReader::Scope deferring(cardLists);
        read = in.setCurrentPosition(header.rootOffset) && readNode(in, node, tree.version) && node->isCategory();
    }
    read = read && cardLists.readAll(in);
    NodeTreeState::setOrderFlag(orderFlag);
    if (!read)
        return WalletHeaderResult::ReadError;
    tree.root.reset(static_cast<CCategory*>(node.release()));
    tree.root->setIconIndex(IconNames::kWalletIndex);
    return WalletHeaderResult::Read;
}
