// What the view tests share: a frame double that records what the views ask
// of it and passes selections on as the main frame does, and a real wallet
// document in a temporary folder with the icon catalogue, so that every
// event comes from the document itself.
#pragma once

#include "cards/edit/EditorFixture.h"
#include "images/CatalogueFixture.h"
#include "support/ModelTester.h"
#include "support/RegistryScope.h"

#include "cards/CardFreeForm.h"
#include "cards/CardPassword.h"
#include "cards/show/CardSound.h"
#include "frame/IWalletFrame.h"
#include "frame/SelectionFollower.h"
#include "frame/SharedPrinter.h"
#include "frame/UiServices.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "settings/KeldraOptions.h"
#include "settings/KeldraRegistry.h"

#include <QAbstractItemModel>

#include <memory>
#include <string>
#include <vector>

// One recorded call to IWalletFrame::select; the defaulted equality lets tests compare whole lists
// of these with EXPECT_EQ.
struct Selection {
    ISelectionFollower* sender;
    CCategory* category;
    CCard* card;
    CCategory* listCategory;
    bool operator==(const Selection&) const = default;
};

// Keeps what the views ask of it in public vectors for tests to read and clear, and answers the
// frame's queries from the last selection it recorded.
class RecordingFrame : public IWalletFrame {
public:
    // The panes that hear of a selection, as the main frame's do.
    std::vector<ISelectionFollower*> views;

    // Every select call in order, including those the tests make themselves with a null sender.
    std::vector<Selection> selections;
    std::vector<CCard*> shownCards;
    std::vector<CNode*> contextNodes;
    // Each menu run, as id and caption pairs; captions are copied into std::string so they outlive
    // the pointers the view passes in.
    std::vector<std::vector<std::pair<int, std::string>>> menus;
    int timerRestarts = 0;
    std::vector<std::string> statusTexts;

    void select(ISelectionFollower* sender, CCategory* category, CCard* card, CCategory* listCategory) override
    {
        // Recorded before the followers run, so a selection a follower sends while following would
        // be recorded after this one.
        selections.push_back({sender, category, card, listCategory});
        // The sender is skipped so a view is not told its own selection; a null sender reaches
        // every view.
        for (ISelectionFollower* view : views)
            if (view != sender)
                view->followSelection(category, card, listCategory);
        // Updated only after the followers return, so a follower asking for the selected card
        // while following still gets the previous one.
        m_card = card;
        m_category = category;
        m_listCategory = listCategory;
    }
    void showCard(CCard& card) override { shownCards.push_back(&card); }
    CCard* selectedCard() const override { return m_card; }
    CCategory* selectedCategory() const override { return m_category; }
    CCategory* listCategory() const override { return m_listCategory; }
    // The most recent card shown, or nullptr before any.
    CCard* shownCard() const override { return shownCards.empty() ? nullptr : shownCards.back(); }
    CCard* currentCard() const override { return m_card; }
    void tellStatus(const QString& text) override { statusTexts.push_back(text.toStdString()); }
    void setContextNode(CNode* node) override { contextNodes.push_back(node); }
    CNode* contextNode() const override { return contextNodes.empty() ? nullptr : contextNodes.back(); }
    QAction* commandAction(int) const override { return nullptr; }
    void runContextMenu(const std::vector<std::pair<int, const char*>>& items, QPoint) override
    {
        std::vector<std::pair<int, std::string>> menu;
        for (const auto& [id, caption] : items)
            menu.emplace_back(id, caption);
        menus.push_back(menu);
    }
    void restartInactivityTimer() override { ++timerRestarts; }
    void showSearchResult(SearchResult*) override {}
    SearchResult* searchResult() const override { return nullptr; }
    // Reports success without doing anything, so only the view's own refresh is tested.
    bool refreshAfterDecrypting() override { return true; }

private:
    CCard* m_card = nullptr;
    CCategory* m_category = nullptr;
    CCategory* m_listCategory = nullptr;
};

// A sound player that does nothing, so the shared services can be built without playing any sound.
class SilentPlayer : public ICardSoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

class ViewsTest : public CatalogueTest {
protected:
    ViewsTest()
    {
        // The registry is created and the server set up on the base folder before any test builds
        // a wallet.
        registry.Create();
        EXPECT_TRUE(server.init(baseDir()));
    }

    CString walletPath() const { return fromNativePath(folder.file("wallet.wal")); }
    void createWallet() { ASSERT_TRUE(doc->createWalletFile(walletPath(), "My Wallet")); }
    // The contents are dropped before reopening, so the document reloads from the file; false
    // means the file did not open.
    bool reopen()
    {
        doc->deleteContents();
        return doc->openWalletFile(walletPath());
    }
    CCategory& root() { return doc->getRoot(); }

    CCategory& addCategory(CCategory& parent, const char* name, bool encrypted = false)
    {
        auto category = std::make_unique<CCategory>(name, 1, 0, encrypted);
        // The pointer is taken before ownership moves into the document, so the returned reference
        // is to the stored category.
        CCategory* added = category.get();
        EXPECT_TRUE(doc->addCategory(parent, std::move(category)));
        return *added;
    }
    CCard& addCard(CCategory& category, const char* name, const char* notes = "")
    {
        auto card = std::make_unique<CCardFreeForm>(name, notes, false);
        CCard* added = card.get();
        EXPECT_TRUE(doc->addCard(category, std::move(card)));
        return *added;
    }
    CCard& addPassword(CCategory& category, const char* name)
    {
        auto card = std::make_unique<CCardPassword>(name, "", "sys", "me", "secret", "");
        CCard* added = card.get();
        EXPECT_TRUE(doc->addCard(category, std::move(card)));
        return *added;
    }
    // Queues one accepted answer that carries the password in both of its password fields.
    void answerPassword(const std::string& password) { ui.passwordAnswers.push_back({true, password, password, ""}); }

    // A wallet with the password "pw" and, below the root, "Home" (holding
    // "Garden" and the cards "Alarm" and "Bike"), an encrypted "Vault" with
    // two cards, and "Work"; opened again, so that Vault's cards are sealed.
    void sampleWallet()
    {
        createWallet();
        answerPassword("pw");
        // Consumes the answer just queued, giving the wallet the password "pw".
        ASSERT_TRUE(doc->setPassword());
        CCategory& home = addCategory(root(), "Home");
        addCategory(home, "Garden");
        addCard(home, "Bike");
        addCard(home, "Alarm");
        CCategory& vault = addCategory(root(), "Vault", true);
        addPassword(vault, "Bank login");
        addPassword(vault, "Mail");
        addCategory(root(), "Work");
        ASSERT_TRUE(reopen());
    }

    // The sample wallet, loaded anew into `view` (a view of the document and of the frame's selections).
    template <class View> void showSampleIn(View& view, QSize size)
    {
        sampleWallet();
        // Registered as a follower before the reopen below, so the view hears the load itself.
        frame.views.push_back(&view);
        view.resize(size);
        view.show();
        // Reopening a second time loads the wallet into a view that is already shown.
        ASSERT_TRUE(reopen());
        // Opening asked for the password, which was not given.
        ui.passwordModes.clear();
    }

    static CCategory* child(CCategory& parent, const char* name)
    {
        // Gives the first subcategory with exactly this name, or nullptr when there is none.
        for (const auto& sub : parent.getSubcategories())
            if (sub->getName() == name)
                return sub.get();
        return nullptr;
    }
    static CCard* cardNamed(CCategory& parent, const char* name)
    {
        // Gives the first card with exactly this name, or nullptr when there is none.
        for (const auto& card : parent.getCards())
            if (card->getName() == name)
                return card.get();
        return nullptr;
    }
    // The texts of the items under `parent`, in row order.
    static std::vector<std::string> rowTexts(const QAbstractItemModel& model, const QModelIndex& parent = {}, int column = 0)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < model.rowCount(parent); ++row)
            texts.push_back(model.index(row, column, parent).data().toString().toStdString());
        return texts;
    }

    RegistryScope registryScope;
    TempDir folder;
    CKeldraOptions options;
    CKeldraRegistry registry;
    ScriptedChoosers choosers;
    SilentPlayer sound;
    // Members are built in declaration order, so the document is created after the options and
    // registry it is given, and destroyed before them.
    std::unique_ptr<CWalletDoc> doc = std::make_unique<CWalletDoc>(ui, options, registry);
    RecordingFrame frame;
    CSharedPrinter printer;
    // Declared last, so it is built after the document and printer it bundles and is destroyed
    // first.
    UiServices services{*doc, ui, server, options, registry, choosers, sound, QStringLiteral("/opt/keldra"), printer};
};
