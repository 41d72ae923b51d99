// A wallet's tree read apart from the open document: another copy of the
// wallet (the file a sync tool put in its place, a conflict copy) or the
// state it had when it was loaded. The cards of encrypted categories stay
// sealed; the document's own tree, key and check block are not touched.
#pragma once

#include "model/Category.h"
#include "model/TreeContext.h"
#include "model/WalletFile.h"
#include "zenthoLib/Base/SizedArray.h"

#include <memory>

class IFileApi;

struct WalletTree {
    std::unique_ptr<CCategory> root;
    // The stored check block (empty: no password) and the file's version.
    CSizedArray checkBlock;
    unsigned int version = 0;
    // What the tree was read with: the icon numbering of the document it is
    // read for, and the order flag its categories carried.
    TreeContext context;
};

// Reads the wallet at `path` (Windows form) through `files`, shared with
// other readers, numbering its icons as `icons` does; `newestVersion` as for
// readWalletHeader. The root shows the wallet icon, as the document's does.
// Read, or why not.
WalletHeaderResult readWalletTree(IFileApi& files, const CString& path, unsigned int newestVersion,
                                  const TreeContext& icons, WalletTree& tree);
