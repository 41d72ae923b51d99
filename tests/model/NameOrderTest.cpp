// A wallet's tree, text export and search hits follow the order of folded
// names by code point, whatever code page the classic file and its export
// are written in; the export holds the names in that code page.
#include "DocumentFixture.h"

#include "model/SearchResult.h"
#include "platform/CodePage.h"
#include "platform/UnicodeText.h"
#include "platform/Windows1252.h"

#include <sstream>

namespace {

// Ascending: code-point order, in which the characters Windows-1252 keeps at
// 0x80..0x9F come after the accented letters.
const std::vector<std::string> kSorted = {"Zebra",
                                          "\xC3\xA0propos",
                                          "\xC3\x84rger",
                                          "\xC3\xA9"
                                          "clair",
                                          "\xC5\x93uvre",
                                          "\xC5\xA0"
                                          "alter",
                                          "\xE2\x80\xA6mehr"};

std::string decoded(const std::string& bytes, CodePage codePage)
{
    if (codePage == CodePage::Utf8)
        return bytes;
    std::string text;
    for (const char byte : bytes)
        text += characterToUtf8(windows1252ToUnicode(static_cast<unsigned char>(byte)));
    return text;
}

class NameOrder : public DocumentTest, public ::testing::WithParamInterface<CodePage> {
protected:
    // The values of the lines of the export that start with `label`, as UTF-8.
    std::vector<std::string> exportedValues(const std::string& label)
    {
        ui.saveFileAnswers = {dir.file("out.txt")};
        doc->exportWallet();
        const Bytes bytes = readFileBytes(dir.file("out.txt"));
        std::istringstream text(std::string(bytes.begin(), bytes.end()));
        std::vector<std::string> values;
        for (std::string line; std::getline(text, line);)
            if (line.rfind(label, 0) == 0)
                values.push_back(decoded(line.substr(label.size(), line.size() - label.size() - 1), GetParam()));
        return values;
    }
};

TEST_P(NameOrder, TreeExportAndSearchFollowTheOrder)
{
    createWallet();
    doc->setClassicCodePage(GetParam());
    CCategory& root = doc->getRoot();
    for (auto name = kSorted.rbegin(); name != kSorted.rend(); ++name) {
        addCard(root, freeForm(name->c_str()));
        addCard(addCategory(root, name->c_str()), freeForm(name->c_str()));
    }
    ASSERT_TRUE(reopen());

    std::vector<std::string> subcategories, cards, hits;
    for (const auto& sub : doc->getRoot().getSubcategories())
        subcategories.push_back(sub->getName().str());
    for (const auto& card : doc->getRoot().getCards())
        cards.push_back(card->getName().str());
    EXPECT_EQ(subcategories, kSorted);
    EXPECT_EQ(cards, kSorted);

    std::vector<std::string> everyCardTwice = kSorted;
    everyCardTwice.insert(everyCardTwice.end(), kSorted.begin(), kSorted.end());
    EXPECT_EQ(exportedValues("Card Name : "), everyCardTwice);
    std::vector<std::string> categories{"My Wallet"};
    categories.insert(categories.end(), kSorted.begin(), kSorted.end());
    EXPECT_EQ(exportedValues("Category : "), categories);

    ASSERT_TRUE(doc->search("", false, false, false));
    for (int i = 0; i < doc->getSearchResult()->getCount(); ++i)
        hits.push_back(doc->getSearchResult()->getAt(i)->getName().str());
    EXPECT_EQ(hits, everyCardTwice);
}

INSTANTIATE_TEST_SUITE_P(CodePages, NameOrder, ::testing::Values(CodePage::Windows1252, CodePage::Utf8),
                         [](const auto& info) {
                             return info.param == CodePage::Utf8 ? std::string("Utf8") : std::string("Windows1252");
                         });

} // namespace
