// A classic wallet written in the Windows code page keeps every character of
// its plain cards, refuses by name the sealed card and the export that the
// code page cannot hold, and still locks a sealed card read from UTF-8.
#include "DocumentFixture.h"

#include "model/SearchResult.h"

namespace {

const char* const kMail = "\xD0\x9F\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0"; // "Почта"
const char* const kEmoji = "key \xF0\x9F\x94\x91";

class CodePageWrite : public DocumentTest {
protected:
    bool told(const std::string& part) const
    {
        for (const std::string& message : ui.messages)
            if (message.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(CodePageWrite, TheWindowsCodePageKeepsPlainTextsAndRefusesSealedOnesByName)
{
    CCategory& vault = walletWithVault();
    addCard(doc->getRoot(), freeForm(kMail, kEmoji));
    addCard(vault, freeForm(kMail, kEmoji));
    doc->setClassicCodePage(CodePage::Windows1252);

    addCard(doc->getRoot(), freeForm("Plain", "caf\xC3\xA9"));
    const Bytes before = fileBytes();
    EXPECT_FALSE(doc->addCard(vault, freeForm("Sealed", kEmoji)));
    EXPECT_TRUE(told("The card \"Sealed\" cannot be written in the code page 1252: it holds the character "
                     "\"\xF0\x9F\x94\x91\" (U+1F511)"));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(vault.getCards().size(), 4u) << "the refused card is not in the tree either";

    ui.saveFileAnswers = {dir.file("out.txt")};
    doc->exportWallet();
    EXPECT_TRUE(told("cannot be exported in the code page 1252"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt")));

    // The sealed card came from UTF-8 bytes: locking seals it as it was read.
    ui.messages.clear();
    doc->lock();
    EXPECT_TRUE(ui.quitRequests.empty());
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();

    ASSERT_TRUE(reopen());
    answerPassword("pw");
    ASSERT_TRUE(doc->search("", false, false, true));
    std::vector<std::string> notes;
    for (int i = 0; i < doc->getSearchResult()->getCount(); ++i)
        if (doc->getSearchResult()->getAt(i)->getName() == kMail)
            notes.push_back(doc->getSearchResult()->getAt(i)->getNotes().str());
    EXPECT_EQ(notes, (std::vector<std::string>{kEmoji, kEmoji}));
}

// "Straß€" is written in Windows-1252 as DF 80, which also forms UTF-8 and
// would read back as "Stra" and U+07C0: a new sealed card with it is refused, and
// one read from UTF-8 is sealed by a lock in UTF-8 again, reading back whole.
TEST_F(CodePageWrite, SealedBytesThatWouldReadBackAsOtherTextAreNeverWritten)
{
    const char* const street = "Stra\xC3\x9F\xE2\x82\xAC";
    CCategory& vault = walletWithVault();
    addCard(vault, freeForm("Street", street));
    doc->setClassicCodePage(CodePage::Windows1252);

    const Bytes before = fileBytes();
    EXPECT_FALSE(doc->addCard(vault, freeForm("Sealed", street)));
    EXPECT_TRUE(told("The card \"Sealed\" cannot be written in the code page 1252: at the character "
                     "\"\xC3\x9F\" (U+00DF) its bytes in that code page also form UTF-8"));
    EXPECT_EQ(fileBytes(), before);

    ui.messages.clear();
    doc->lock();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    ASSERT_TRUE(reopen());
    answerPassword("pw");
    ASSERT_TRUE(doc->search("Street", false, false, true));
    ASSERT_EQ(doc->getSearchResult()->getCount(), 1);
    EXPECT_EQ(doc->getSearchResult()->getAt(0)->getNotes().str(), street);
}

} // namespace
