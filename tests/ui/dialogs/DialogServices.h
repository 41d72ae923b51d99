// What the dialogs of the main window run on: a wallet file, the icon
// catalogue, the settings and silent sound, as the program's services.
#pragma once

#include "images/CatalogueFixture.h"

#include "cards/edit/EditorChoosers.h"
#include "cards/show/CardSound.h"
#include "frame/SharedPrinter.h"
#include "frame/UiServices.h"
#include "model/WalletDoc.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"
#include "support/RegistryScope.h"

class SilentPlayer : public ICardSoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

class DialogServicesTest : public CatalogueTest {
protected:
    DialogServicesTest()
    {
        registry.Create();
        EXPECT_TRUE(server.init(baseDir()));
        EXPECT_TRUE(doc.createWalletFile(fromNativePath(walletDir.file("w.wal")), "My Wallet"));
    }

    RegistryScope registryScope;
    TempDir walletDir;
    CKeldraOptions options;
    CKeldraRegistry registry;
    CWalletDoc doc{ui, options, registry};
    CQtEditorChoosers editorChoosers;
    SilentPlayer sound;
    CSharedPrinter printer;
    UiServices services{doc, ui, server, options, registry, editorChoosers, sound, QString(), printer};
};
