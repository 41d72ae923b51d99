// What the main window's tests share: a wallet on disk with the icon
// catalogue, scripted answers for every dialog, and the main window on them.
#pragma once

#include "cards/edit/EditorFixture.h"
#include "cards/show/CardSound.h"
#include "frame/FrameDialogs.h"
#include "frame/ICommandTarget.h"
#include "frame/MainFrame.h"
#include "frame/SharedPrinter.h"
#include "frame/UiServices.h"
#include "images/CatalogueFixture.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "settings/KeldraRegistry.h"
#include "support/ModelTester.h"
#include "support/RegistryScope.h"
#include "views/CardListModel.h"
#include "views/CategoryTreeModel.h"
#include "views/WalletListView.h"
#include "views/WalletTreeView.h"

#include <QApplication>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

class SilentSound : public ICardSoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

// Answers the frame's dialogs from queues; an empty queue is Cancel.
class ScriptedFrameDialogs : public IFrameDialogs {
public:
    std::deque<int> cardTypes;
    std::vector<int> cardTypePresets;
    std::deque<std::unique_ptr<CCard>> newCards;
    // Each edit answers with the changed copy of the card (OK) or null (Cancel).
    std::deque<std::function<std::unique_ptr<CCard>(CCard&)>> cardEdits;
    std::deque<CategoryChoice> categoryChoices;
    std::vector<CCategory*> categoriesEdited;
    std::deque<std::function<void(CKeldraOptions&, QString& language)>> optionEdits;

    std::optional<int> chooseCardType(int preset) override
    {
        cardTypePresets.push_back(preset);
        return take(cardTypes);
    }
    std::unique_ptr<CCard> createCard(int) override
    {
        if (newCards.empty())
            return nullptr;
        auto card = std::move(newCards.front());
        newCards.pop_front();
        return card;
    }
    std::unique_ptr<CCard> editCard(CCard& card) override
    {
        auto edit = take(cardEdits);
        return edit ? (*edit)(card) : nullptr;
    }
    std::optional<CategoryChoice> editCategory(CCategory* editing) override
    {
        categoriesEdited.push_back(editing);
        return take(categoryChoices);
    }
    bool editOptions(CKeldraOptions& options, QString& language) override
    {
        auto edit = take(optionEdits);
        if (!edit)
            return false;
        (*edit)(options, language);
        return true;
    }

private:
    template <class T> static std::optional<T> take(std::deque<T>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

// An edit that changes a copy of the card by `change` and answers OK, as the editor does.
template <class Change>
std::function<std::unique_ptr<CCard>(CCard&)> editedCopy(Change change)
{
    return [change](CCard& card) {
        std::unique_ptr<CCard> copy(card.clone());
        change(*copy);
        return copy;
    };
}

// The end of the command chain: records what reaches it.
class RecordingTarget : public ICommandTarget {
public:
    std::vector<int> ran;
    bool runCommand(int id) override
    {
        ran.push_back(id);
        return true;
    }
    std::optional<bool> commandEnabled(int) override { return std::nullopt; }
};

class FrameTest : public CatalogueTest {
protected:
    FrameTest()
    {
        registry.Create();
        server.init(baseDir());
        doc->setIconIndex(&server);
    }
    ~FrameTest() override
    {
        frame.reset();
        doc.reset();
    }

    CString walletPath(const char* name = "wallet.wal") const { return fromNativePath(base.file(name)); }

    // A new wallet and the main window on it, shown.
    void openFrame()
    {
        ASSERT_TRUE(doc->createWalletFile(walletPath(), "Test"));
        makeFrame();
    }
    // The same, the wallet given the password "secret" and unlocked.
    void openFrameWithPassword()
    {
        openFrame();
        ui.passwordAnswers.push_back({true, "secret", "secret", ""});
        ASSERT_TRUE(doc->setPassword());
    }
    void makeFrame()
    {
        frame = std::make_unique<CMainFrame>(services, application, &dialogs);
        watchModel(frame->treeView().treeModel());
        watchModel(frame->listView().listModel());
        frame->show();
        QApplication::processEvents();
    }

    CCategory& addCategory(CCategory& parent, const char* name, bool encrypted = false)
    {
        auto category = std::make_unique<CCategory>(name, 1, 0, encrypted);
        CCategory* added = category.get();
        EXPECT_TRUE(doc->addCategory(parent, std::move(category)));
        return *added;
    }
    CCard& addCard(CCategory& category, int typeId, const char* name)
    {
        auto card = createCard(typeId);
        card->setName(name);
        card->setParent(&category);
        CCard* added = card.get();
        EXPECT_TRUE(doc->addCard(category, std::move(card)));
        return *added;
    }
    // The wallet "Web" {"Forum", "Shop"} in the main window, "Shop"
    // selected and shown, and "laptop.wal", another copy of it that deleted
    // "Shop", for bringLaptopCopy() to rename over the wallet as a sync tool
    // does. A wallet and window made before go first.
    void openFrameWithLaptopCopy()
    {
        frame.reset();
        doc->deleteContents();
        std::filesystem::remove(base.file("wallet.wal"));
        ASSERT_TRUE(doc->createWalletFile(walletPath(), "Test"));
        CCategory& category = addCategory(doc->getRoot(), "Web");
        addCard(category, 0, "Forum");
        addCard(category, 0, "Shop");
        doc->deleteContents();
        std::filesystem::copy_file(base.file("wallet.wal"), base.file("laptop.wal"));
        {
            CWalletDoc laptop(ui, options, registry);
            laptop.setIconIndex(&server);
            ASSERT_TRUE(laptop.openWalletFile(walletPath("laptop.wal")));
            ASSERT_TRUE(laptop.deleteCard(cardNamed(*laptop.getRoot().getSubcategories().at(0), "Shop")));
        }
        ASSERT_TRUE(doc->openWalletFile(walletPath()));
        makeFrame();
        frame->select(nullptr, &web(), cardNamed(web(), "Shop"), nullptr);
        QApplication::processEvents();
    }
    static CCard* cardNamed(const CCategory& category, const char* name)
    {
        for (const auto& card : category.getCards())
            if (card->getName() == name)
                return card.get();
        return nullptr;
    }
    void bringLaptopCopy() { std::filesystem::rename(base.file("laptop.wal"), base.file("wallet.wal")); }
    CCategory& web() const { return *doc->getRoot().getSubcategories().at(0); }

    void run(int id)
    {
        frame->dispatch(id);
        QApplication::processEvents();
    }
    bool enabled(int id)
    {
        frame->updateCommandStates();
        return frame->commandAction(id)->isEnabled();
    }

    RegistryScope registryScope;
    CKeldraOptions options;
    CKeldraRegistry registry;
    ScriptedChoosers choosers;
    SilentSound sound;
    std::unique_ptr<CWalletDoc> doc = std::make_unique<CWalletDoc>(ui, options, registry);
    CSharedPrinter printer;
    UiServices services{*doc, ui, server, options, registry, choosers, sound, QString(), printer};
    ScriptedFrameDialogs dialogs;
    RecordingTarget application;
    std::unique_ptr<CMainFrame> frame;
};
