/*
 * Gives every context the current file version and one shared icon-name table, which a null
 * setIconIndex brings back.
 */
#include "model/TreeContext.h"

#include "images/IconNames.h"
#include "model/WalletFile.h"

namespace {

const IIconIndex& standardIcons()
{
    static const CIconNames names;
    return names;
}

} // namespace

TreeContext::TreeContext() : recordVersion(kWalletFileVersion), iconIndex(&standardIcons()) {}

void TreeContext::setIconIndex(const IIconIndex* index) { iconIndex = index ? index : &standardIcons(); }
