// The window's write paths on a generated wallet: OK in the card editor on
// every card without touching anything, a card copied and pasted, a card
// dragged into another category. Afterwards the wallet opens and every value
// is byte for byte what it was, but for the times OK sets and the nodes the
// paste and the drag made. In Windows-1252 a paste or drop of a plain card
// into a classic encrypted category may be refused for a character that
// code page cannot hold; the file is then as it was.
#include "property/WalletFiles.h"
#include "ui/frame/FrameFixture.h"

#include "cards/edit/CardSheet.h"
#include "clipboard/ClipboardTexts.h"
#include "clipboard/NodeDragTarget.h"
#include "clipboard/NodeMimeData.h"
#include "frame/CommandIds.h"
#include "support/CheapKdfScope.h"
#include "views/CategoryTreeModel.h"
#include "views/WalletTreeView.h"

#include <fstream>
#include <iterator>

namespace {

using namespace CommandId;

// The key of a node in a snapshot.
std::string keyOf(const CNode& node)
{
    if (!node.getParent())
        return "";
    return keyOf(*node.getParent()) + pathStep(node.getName().str()) + (node.isCard() ? "" : "/");
}

template <class Visit>
void forEachNode(CCategory& category, const Visit& visit)
{
    for (const auto& sub : category.getSubcategories()) {
        visit(static_cast<CNode&>(*sub));
        forEachNode(*sub, visit);
    }
    for (const auto& card : category.getCards())
        visit(static_cast<CNode&>(*card));
}

class WindowPaths : public FrameTest, public ::testing::WithParamInterface<Variant> {
protected:
    std::string path() const { return base.file("wallet.wal"); }
    std::string fileBytes() const
    {
        std::ifstream in(path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void open()
    {
        for (int i = 0; i < 8; ++i)
            ui.passwordAnswers.push_back({true, kPassword, kPassword, kPassword});
        doc->setClassicCodePage(GetParam().codePage);
        ASSERT_TRUE(doc->openWalletFile(fromNativePath(path())));
        ASSERT_EQ(doc->obtainDocumentKey(), CWalletDoc::kKeyHeld);
        ASSERT_TRUE(doc->decryptAllCategories());
        makeFrame();
    }
    void close()
    {
        frame.reset();
        doc->deleteContents();
    }
    std::vector<CCard*> cards()
    {
        std::vector<CCard*> all;
        forEachNode(doc->getRoot(), [&](CNode& node) {
            if (node.isCard())
                all.push_back(static_cast<CCard*>(&node));
        });
        return all;
    }
    std::vector<CCategory*> categories()
    {
        std::vector<CCategory*> all{&doc->getRoot()};
        forEachNode(doc->getRoot(), [&](CNode& node) {
            if (!node.isCard())
                all.push_back(static_cast<CCategory*>(&node));
        });
        return all;
    }
    template <class T>
    T* any(const std::vector<T*>& among)
    {
        return among[static_cast<std::size_t>(pick.below(static_cast<int>(among.size())))];
    }

    // A card and another category for it; `shown`: one the tree shows (a
    // category inside a sealed one is not there until it is opened).
    std::pair<CCard*, CCategory*> cardAndTarget(bool shown = false)
    {
        CCard* card = any(cards());
        std::vector<CCategory*> targets = categories();
        std::erase(targets, card->getParent());
        if (shown)
            std::erase_if(targets, [this](CCategory* target) { return !frame->treeView().indexOf(target).isValid(); });
        return {card, targets.empty() ? nullptr : any(targets)};
    }
    // After a copy of `card` went (or was to go) into `target`: the copy is
    // expected there, or a refusal a classic wallet may make for a plain card
    // going into a sealed category (too large for a sealed record, or in
    // Windows-1252 a text the code page cannot hold), with the file as it was.
    void expectTransfer(const std::string& cardKey, const std::string& copyKey, bool plainIntoSealed,
                        const std::string& bytesBefore, bool move)
    {
        const bool classicIntoSealed = GetParam().format == WalletFormat::Classic && plainIntoSealed;
        if (!ui.messages.empty()) {
            const bool tooLarge =
                ui.messages.front().find("too large for a card of an encrypted category") != std::string::npos;
            EXPECT_TRUE(classicIntoSealed && (tooLarge || GetParam().codePage == CodePage::Windows1252))
                << ui.messages.front();
            EXPECT_EQ(fileBytes(), bytesBefore);
            ui.messages.clear();
            return;
        }
        expected[copyKey] = expected.at(cardKey);
        if (move)
            expected.erase(cardKey);
    }

    // The command `id` as the context menu of `node` runs it.
    void runOn(CNode* node, int id)
    {
        frame->setContextNode(node);
        run(id);
    }

    void editEveryCardUntouched()
    {
        for (CCard* card : cards()) {
            expected[keyOf(*card)][kTimeValue] = kAnyValue;
            frame->select(nullptr, card->getParent(), card, nullptr);
            dialogs.cardEdits.push_back([this](CCard& edited) {
                CCardSheet sheet(edited, ui, choosers, QString(), frame.get());
                sheet.accept();
                return sheet.takeCard();
            });
            run(EditCard);
            ASSERT_TRUE(dialogs.cardEdits.empty());
        }
        EXPECT_EQ(ui.messages, std::vector<std::string>());
    }
    void copyAndPaste()
    {
        const auto [card, target] = cardAndTarget();
        if (!target)
            return;
        const std::string bytes = fileBytes(), key = keyOf(*card);
        const bool plainIntoSealed = target->isEncrypted() && !card->getParent()->isEncrypted();
        runOn(card, Copy);
        runOn(target, Paste);
        expectTransfer(key, keyOf(*target) + pathStep(card->getName().str()), plainIntoSealed, bytes, false);
    }
    void dragIntoTree()
    {
        const auto [card, target] = cardAndTarget(true);
        if (!target)
            return;
        const std::string bytes = fileBytes(), key = keyOf(*card),
                          moved = keyOf(*target) + pathStep(card->getName().str());
        const bool plainIntoSealed = target->isEncrypted() && !card->getParent()->isEncrypted();
        CWalletTreeView& tree = frame->treeView();
        tree.expandAll();
        const QModelIndex item = tree.indexOf(target);
        tree.scrollTo(item);
        QApplication::processEvents();
        ASSERT_TRUE(tree.viewport()->rect().contains(tree.visualRect(item).center())) << "the target is out of sight";
        ASSERT_TRUE(tree.dropTarget().drop(CNodeMimeData(*card), tree.visualRect(item).center(), Qt::MoveAction) ||
                    !ui.messages.empty());
        expectTransfer(key, moved, plainIntoSealed, bytes, true);
    }

    CheapKdfScope cheapKdf;
    Snapshot expected;
    Generated::Generator pick{0};
};

TEST_P(WindowPaths, KeepEveryValueNobodyChanged)
{
    for (const std::uint32_t seed : propertySeeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        makeWallet(path(), GetParam(), seed);
        expected = readSnapshot(path()).value_or(Snapshot());
        pick = Generated::Generator(seed);
        open();
        editEveryCardUntouched();
        copyAndPaste();
        dragIntoTree();
        close();
        const std::optional<Snapshot> after = readSnapshot(path());
        ASSERT_TRUE(after) << "the wallet does not open";
        if (const std::string differing = differences(expected, *after); !differing.empty())
            ADD_FAILURE() << "values changed:\n" << differing;
        std::filesystem::remove(path());
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, WindowPaths, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return variantName(info.param); });

} // namespace
