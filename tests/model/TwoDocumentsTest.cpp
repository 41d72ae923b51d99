// Two wallets open in one process, each with its own tree context: a classic
// wallet with custom icons and a strong one edited in turns keep their own
// record versions and icon names.
#include "DocumentFixture.h"

#include "images/IconNames.h"
#include "model/WalletFile.h"
#include "support/CheapKdfScope.h"

namespace {

class TwoDocuments : public DocumentTest {
protected:
    TwoDocuments()
    {
        doc->setIconIndex(&customIcons);
        strong->setIconIndex(&standardIcons);
    }
    // `strong` is declared after the icon indexes and `cheapKdf`, so it is built after them, and
    // resetting it here destroys it before any of them.
    ~TwoDocuments() override { strong.reset(); }

    // Returns the category through the raw pointer taken before the move, since `category` is
    // empty once the document owns it; the reference stays valid while the document keeps the
    // node.
    CCategory& addTo(CWalletDoc& document, const char* name, int icon)
    {
        auto category = std::make_unique<CCategory>(name, icon, 0, false);
        CCategory* added = category.get();
        EXPECT_TRUE(document.addCategory(document.getRoot(), std::move(category)));
        return *added;
    }

    const CIconNames customIcons{{"Mine.ico"}};
    const CIconNames standardIcons;
    CheapKdfScope cheapKdf;
    std::unique_ptr<CWalletDoc> strong = std::make_unique<CWalletDoc>(ui, options, registry);
};

TEST_F(TwoDocuments, EachKeepsItsRecordVersionAndItsIcons)
{
    createWallet();
    answerPassword("pw", "pw");
    ASSERT_TRUE(strong->createWalletFile(walletPath("strong.wal"), "Strong", WalletFormat::Strong));
    const CString mineName = IconNames::customName("Mine.ico");
    // The custom icon's index in the classic document's icon index; each classic category in the
    // loop gets it, while each strong category gets the default index.
    const int mine = customIcons.imageIndex(mineName, false);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "C" + std::to_string(i);
        addCard(addTo(*doc, name.c_str(), mine), freeForm("card", "classic card"));
        EXPECT_TRUE(strong->addCard(addTo(*strong, name.c_str(), IconNames::kDefaultCategoryIndex),
                                    freeForm("card", "strong card")));
    }

    // Only `doc` is reopened here, and it must keep the current file version, its custom icon by
    // name and cards with no stable id.
    ASSERT_TRUE(reopen());
    EXPECT_EQ(doc->getFileVersion(), kWalletFileVersion);
    ASSERT_EQ(doc->getRoot().getSubcategories().size(), 3u);
    for (const auto& category : doc->getRoot().getSubcategories()) {
        EXPECT_EQ(doc->icons().iconName(category->getIconIndex()), mineName);
        EXPECT_NE(mine, IconNames::kMissingIconIndex);
        ASSERT_EQ(category->getCards().size(), 1u);
        EXPECT_EQ(category->getCards()[0]->getNotes(), "classic card");
        EXPECT_EQ(category->getCards()[0]->getStableId(), 0u) << "classic records carry no ids";
    }

    // `strong` is cleared and opened again from its own file, answering the password set when it
    // was created.
    strong->deleteContents();
    answerPassword("pw");
    ASSERT_TRUE(strong->openWalletFile(walletPath("strong.wal")));
    ASSERT_EQ(strong->getRoot().getSubcategories().size(), 3u);
    for (const auto& category : strong->getRoot().getSubcategories()) {
        // A strong category reads back with the standard index's variant of the default category
        // index, not with the raw default index it was added with.
        EXPECT_EQ(category->getIconIndex(), standardIcons.variantIndex(IconNames::kDefaultCategoryIndex));
        ASSERT_EQ(category->getCards().size(), 1u);
        EXPECT_EQ(category->getCards()[0]->getNotes(), "strong card");
        // Unlike the classic records, each strong card record comes back with a nonzero stable id.
        EXPECT_NE(category->getCards()[0]->getStableId(), 0u);
    }
}

} // namespace
