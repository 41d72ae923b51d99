/*
 * Checks the Print command end to end. A scripted print dialog points the printer at a margin-free
 * PDF of a chosen page size, and the fixture reads the result back through pdfinfo, pdftotext and
 * pdfimages. The tests cover where Print is answered, how cards fill a grid of cells page by page,
 * which cases end with a message and no pages, the printout's file mode, and the job name built
 * from the wallet and the category.
 */
#include "ui/print/PrintFixture.h"

#include "print/CardPrinter.h"

#include <QFile>

#include <fstream>
#include <sys/stat.h>

namespace {

using Messages = std::vector<std::string>;

// commandEnabled answers true for Print and nullopt for commands it does not handle, and
// runCommand declines those too, leaving them to the rest of the frame's chain.
TEST_F(PrintTest, PrintIsAlwaysEnabledAndAnsweredInTheFramesChain)
{
    openPrint();
    EXPECT_EQ(commands->commandEnabled(CommandId::Print), true);
    frame->select(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(enabled(CommandId::Print));
    EXPECT_EQ(commands->commandEnabled(CommandId::Copy), std::nullopt);
    EXPECT_FALSE(commands->runCommand(CommandId::Copy));
}

TEST_F(PrintTest, CardsFillTheCellsRowByRowAsVectorsAndFreeFormCardsTakeNone)
{
    openPrint();
    CCategory& bank = addCategory(doc->getRoot(), "Bank");
    // A 6 x 5 inch page holds two rows of two cells; the names sort into this order.
    for (const char* name : {"Card A", "Card B", "Card C", "Card D", "Card E"})
        addLogin(bank, name, name);
    // Its name sorts between Card B and Card C; its absence from the first page shows that a
    // free-form card takes no cell.
    addCard(bank, kFreeFormKind, "Card BB notes");
    // A 6 x 5 inch page with no margins holds four cells, so the five login cards need two pages.
    printToPdf({6, 5}, pdf());
    print(bank);
    EXPECT_EQ(printDialogs.presets.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(pages(), 2);
    savePages("print-grid");
    EXPECT_TRUE(runTool("pdfinfo", {QString::fromStdString(pdf())}).contains(QRegularExpression("Title:\\s+Test : Bank\\n")));
    const QString first = pageText(1);
    for (const char* name : {"CARD A", "CARD B", "CARD C", "CARD D"})
        EXPECT_TRUE(first.contains(name, Qt::CaseInsensitive)) << name << "\n" << first.toStdString();
    EXPECT_FALSE(first.contains("Card BB notes", Qt::CaseInsensitive));
    EXPECT_LT(first.indexOf("Card A", 0, Qt::CaseInsensitive), first.indexOf("Card B", 0, Qt::CaseInsensitive)) << "left to right";
    EXPECT_LT(first.indexOf("Card B", 0, Qt::CaseInsensitive), first.indexOf("Card C", 0, Qt::CaseInsensitive)) << "then the next row";
    EXPECT_TRUE(pageText(2).contains("Card E", Qt::CaseInsensitive));
    // Vectors: the pages hold text and no picture.
    EXPECT_EQ(runTool("pdfimages", {"-list", QString::fromStdString(pdf())}).trimmed().split('\n').size(), 2);
}

TEST_F(PrintTest, FreeFormCardsAloneGiveOneEmptyPageAndACardFromTheRootNamesOnlyTheWallet)
{
    openPrint();
    CCategory& notes = addCategory(doc->getRoot(), "Notes");
    addCard(notes, kFreeFormKind, "Only notes");
    printToPdf({8.5, 11}, pdf());
    print(notes);
    // A category of only free-form cards still gives one page, with nothing of those cards on it.
    EXPECT_EQ(pages(), 1);
    EXPECT_FALSE(pageText(1).contains("Only notes"));

    addLogin(doc->getRoot(), "Root card", "Root system");
    print(doc->getRoot());
    EXPECT_EQ(pages(), 1);
    EXPECT_TRUE(pageText(1).contains("Root system"));
    EXPECT_TRUE(runTool("pdfinfo", {QString::fromStdString(pdf())}).contains(QRegularExpression("Title:\\s+Test\\n")));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintTest, NothingIsPrintedWithoutCardsOrPrinterOrRoomForOneCell)
{
    openPrint();
    CCategory& empty = addCategory(doc->getRoot(), "Empty");
    CCategory& full = addCategory(doc->getRoot(), "Full");
    addCard(full, kPasswordKind, "Wide card");
    // Empty and absent categories, a cancelled dialog (no message), an output in a missing folder,
    // and pages too narrow or too short for one cell.
    const struct {
        CCategory* category;
        QSizeF page;
        std::string path;
        bool confirmed;
        Messages messages;
    } cases[] = {
        {&empty, {8.5, 11}, pdf(), true, {"There are not cards in current category!"}},
        {&full, {8.5, 11}, pdf(), false, {}},
        {nullptr, {8.5, 11}, pdf(), true, {"There are not cards in current category!"}},
        {&full, {8.5, 11}, base.file("missing/cards.pdf"), true, {"Printer would not initalize"}},
        // No cell fits: the job ends at once instead of starting pages for ever.
        {&full, {2.5, 11}, pdf(), true, {"The printable area of the page is smaller than one card"}},
        {&full, {8.5, 2}, pdf(), true, {"The printable area of the page is smaller than one card"}},
    };
    for (const auto& c : cases) {
        ui.messages.clear();
        // Removed first so pages() sees only this case's output; for a missing file pdfinfo prints
        // no Pages line, and pages() reads 0.
        QFile::remove(QString::fromStdString(pdf()));
        printToPdf(c.page, c.path);
        // Clearing answer makes choosePrinter return nullopt, as Cancel would; the next printToPdf
        // sets it again.
        if (!c.confirmed)
            printDialogs.answer = nullptr;
        frame->select(nullptr, c.category, nullptr, nullptr);
        EXPECT_TRUE(commands->runCommand(CommandId::Print));
        EXPECT_EQ(ui.messages, c.messages) << c.path;
        EXPECT_EQ(pages(), 0) << "nothing printed";
    }
}

// A printout to a file holds the cards' values: whatever file had its name
// is replaced by one only its owner can read.
TEST_F(PrintTest, APrintoutToAFileIsPrivateToItsOwner)
{
    openPrint();
    CCategory& bank = addCategory(doc->getRoot(), "Bank");
    addLogin(bank, "Card A", "Card A");
    // The old file's 0644 mode must not carry over, and one page afterwards shows its content was
    // replaced.
    std::ofstream(pdf()) << "old";
    ASSERT_EQ(chmod(pdf().c_str(), 0644), 0);
    printToPdf({6, 5}, pdf());
    print(bank);
    struct stat st {};
    ASSERT_EQ(stat(pdf().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(pages(), 1);
}

TEST(PrintJobName, TheWalletsNameThenTheCategorysBelowTheRoot)
{
    CCategory root("My Wallet", 0, 0, false);
    root.insertCategory(std::make_unique<CCategory>("Cards", 0, 0, false));
    const CCategory* sub = root.getSubcategories().front().get();
    EXPECT_EQ(printJobName(root), "My Wallet");
    EXPECT_EQ(printJobName(*sub), "My Wallet : Cards");
}

} // namespace
