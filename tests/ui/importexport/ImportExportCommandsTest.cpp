#include "ui/frame/FrameFixture.h"

#include "cards/CardKinds.h"
#include "cards/FieldCard.h"
#include "frame/CommandIds.h"
#include "images/IconNames.h"
#include "importexport/ImportExportCommands.h"
#include "interchange/ImportFile.h"
#include "interchange/ImportIntoWallet.h"
#include "support/CheapKdfScope.h"
#include "ui/importexport/ScriptedImportExportDialogs.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Interchange::Format;

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

QString fixture(const char* name) { return QStringLiteral(KELDRA_TESTDATA "/interchange/") + QString::fromLatin1(name); }

class ImportExportTest : public FrameTest {
protected:
    ImportExportTest() { options.setLockoutEnabled(false); }

    CheapKdfScope cheapKdf;

    void openImportExport()
    {
        openFrame();
        commands = std::make_unique<CImportExportCommands>(services, *frame, &scripted);
    }
    std::string walletBytes() const { return bytesOf(base.file("wallet.wal")); }
    CCategory* category(const std::string& name) const
    {
        for (const auto& sub : doc->getRoot().getSubcategories()) {
            if (sub->getName().str() == name)
                return sub.get();
        }
        return nullptr;
    }

    ScriptedImportExportDialogs scripted;
    std::unique_ptr<CImportExportCommands> commands;
};

// The import offers a classic wallet the strong format first: converted,
// the file's groups become one plain category (the whole file is
// encrypted); kept classic, one encrypted category, whose first password
// the import sets, and what is too large to be sealed only on Yes.
TEST_F(ImportExportTest, ImportMakesOneCategoryAfterTheOfferOfTheStrongFormatAndEndsWithTheSummary)
{
    const struct {
        const char* answer;
        const char* file;
        std::vector<MessageAnswer> answers;
        WalletFormat format;
        bool imported;
        bool encrypted;
    } cases[] = {
        {"Yes: converted", "keepassxc.csv", {MessageAnswer::Yes}, WalletFormat::Strong, true, false},
        {"No: kept classic", "keepassxc.csv", {MessageAnswer::No}, WalletFormat::Classic, true, true},
        // clang-format off
        {"No, and yes to what cannot be sealed", "keepassxc-large.csv", {MessageAnswer::No, MessageAnswer::Yes},
         WalletFormat::Classic, true, true},
        {"No, and no to what cannot be sealed", "keepassxc-large.csv", {MessageAnswer::No, MessageAnswer::No},
         WalletFormat::Classic, false, false},
        // clang-format on
        {"Cancel", "keepassxc.csv", {MessageAnswer::Cancel}, WalletFormat::Classic, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        frame.reset();
        doc->deleteContents();
        std::filesystem::remove(base.file("wallet.wal"));
        ui = ScriptedUserInterface();
        scripted.summaries.clear();
        openImportExport();
        EXPECT_TRUE(enabled(CommandId::ImportFrom));
        EXPECT_TRUE(enabled(CommandId::ExportTo));
        const std::string before = walletBytes();
        scripted.importFile = fixture(c.file);
        ui.messageAnswers.assign(c.answers.begin(), c.answers.end());
        // The wallet has no password yet: the import sets its first one.
        ui.passwordAnswers.push_back({true, "secret", "secret", ""});
        EXPECT_TRUE(commands->runCommand(CommandId::ImportFrom));
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.front().rfind("This wallet is kept in the classic format", 0), 0u);
        EXPECT_EQ(doc->getFileFormat(), c.format);
        // The new category is named after the file.
        const std::string name = std::filesystem::path(c.file).stem().string();
        CCategory* imported = category(name);
        ASSERT_EQ(imported != nullptr, c.imported);
        // The format was certain: nobody was asked.
        EXPECT_TRUE(scripted.formatsOffered.empty());
        if (!imported) {
            EXPECT_TRUE(scripted.summaries.empty());
            EXPECT_EQ(walletBytes(), before);
            continue;
        }
        EXPECT_EQ(imported->isEncrypted(), c.encrypted);
        EXPECT_EQ(frame->selectedCategory(), imported);
        ASSERT_FALSE(imported->getSubcategories().empty());
        ASSERT_EQ(scripted.summaries.size(), 1u);
        const std::string place = c.encrypted ? "the new encrypted category \"" : "the new category \"";
        EXPECT_TRUE(scripted.summaries[0].startsWith(QString::fromStdString("Imported from KeePassXC CSV into " + place + name + "\":")))
            << scripted.summaries[0].toStdString();
        // The secrets are encrypted in the file.
        EXPECT_EQ(walletBytes().find("m41l-S3cret"), std::string::npos);
    }
}

TEST_F(ImportExportTest, AFileOfNoKnownFormatIsAskedAboutAndAFailingOneChangesNothing)
{
    openImportExport();
    addCard(addCategory(doc->getRoot(), "Bank"), 19, "Mail login");
    const std::string before = walletBytes();
    const std::string path = base.file("notes.txt");
    std::ofstream(path) << "just some text\n";
    scripted.importFile = QString::fromStdString(path);

    // Cancel on the question: every format was offered, nothing changed.
    EXPECT_TRUE(commands->runCommand(CommandId::ImportFrom));
    ASSERT_EQ(scripted.formatsOffered.size(), 1u);
    EXPECT_EQ(scripted.formatsOffered[0].size(), Interchange::formats().size());

    // The person names a format the file is not in: the reader's message, and the wallet as it was.
    scripted.formatAnswer = Format::BitwardenJson;
    EXPECT_TRUE(commands->runCommand(CommandId::ImportFrom));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().rfind("\"" + path + "\", ", 0), 0u) << ui.messages.back();
    EXPECT_TRUE(ui.passwordModes.empty());
    EXPECT_TRUE(scripted.summaries.empty());
    EXPECT_EQ(walletBytes(), before);
    EXPECT_EQ(doc->getRoot().getSubcategories().size(), 1u);
}

TEST_F(ImportExportTest, ExportAsksFirstOpensSealedCardsAndWritesAFileOnlyItsOwnerReads)
{
    openImportExport();
    ui.passwordAnswers.push_back({true, "secret", "secret", ""});
    ASSERT_TRUE(doc->ensureKeyForEncryption());
    CCard& card = addCard(addCategory(doc->getRoot(), "Vault", true), 26, "Shop");
    static_cast<CFieldCard&>(card).setText(CCardWebSite::field("password"), "sh0p-pass");
    doc->lock();
    const std::string out = base.file("out.json");
    scripted.exportAnswer = ExportChoice{QString::fromStdString(out), Format::BitwardenJson};

    // No to the question: nothing is written.
    ui.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_TRUE(commands->runCommand(CommandId::ExportTo));
    EXPECT_FALSE(std::ifstream(out).good());

    // Yes, and the password: the sealed card goes out too, in a file of mode 0600.
    ui.messageAnswers.push_back(MessageAnswer::Yes);
    ui.passwordAnswers.push_back({true, "secret", "", ""});
    EXPECT_TRUE(commands->runCommand(CommandId::ExportTo));
    EXPECT_NE(bytesOf(out).find("sh0p-pass"), std::string::npos);
    struct stat status {};
    ASSERT_EQ(::stat(out.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(ui.messages.back(), "Exported 1 cards to \"" + out + "\".");

    // What went out comes back in as the same card.
    Interchange::ImportFile file;
    std::string error;
    ASSERT_TRUE(file.read(out, error) && file.parse(Format::BitwardenJson, error)) << error;
    const Interchange::MappedImport back = file.map(false, CIconNames());
    const CCategory& vault = *back.holder->getSubcategories().at(0);
    ASSERT_EQ(vault.getCards().size(), 1u);
    EXPECT_EQ(static_cast<const CFieldCard&>(*vault.getCards()[0]).text(CCardWebSite::field("password")).str(), "sh0p-pass");
}

} // namespace
