// A small wallet of today's version, made by the wallet's own code: a card
// in the root, a category with a card and, with a password ("pw"), an
// encrypted category with a card. The seeds of the wallet targets are such
// wallets, and the merge target merges into one.
#pragma once

#include "FuzzWalletSupport.h"
#include "cards/CardFreeForm.h"
#include "cards/CardPassword.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "platform/NativePath.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

// The wallet's bytes, made as `file`; `extra` names one more card in the
// root (for two copies that differ), none when empty.
inline std::vector<unsigned char> smallWallet(const std::filesystem::path& file, bool withPassword,
                                              WalletFormat format = WalletFormat::Classic, const char* extra = "")
{
    {
        FuzzUserInterface ui;
        CKeldraOptions options;
        CKeldraRegistry registry;
        CWalletDoc doc(ui, options, registry);
        if (!doc.createWalletFile(fromNativePath(file.string()), "My Wallet", format))
            return {};
        CCategory& root = doc.getRoot();
        doc.addCard(root, std::make_unique<CCardFreeForm>("Note", "text", false));
        if (*extra)
            doc.addCard(root, std::make_unique<CCardFreeForm>(extra, "more text", false));
        auto home = std::make_unique<CCategory>("Home", 1, 0, false);
        CCategory& homeRef = *home;
        doc.addCategory(root, std::move(home));
        doc.addCard(homeRef, std::make_unique<CCardPassword>("Router", "", "sys", "me", "pw1", ""));
        // Setting the password may write the wallet anew and read it again (a strong one): a new root.
        if (withPassword && doc.setPassword()) {
            auto vault = std::make_unique<CCategory>("Vault", 1, 0, true);
            CCategory& vaultRef = *vault;
            doc.addCategory(doc.getRoot(), std::move(vault));
            doc.addCard(vaultRef, std::make_unique<CCardPassword>("Bank", "", "bank", "me", "pw2", ""));
        }
        doc.deleteContents();
    }
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
