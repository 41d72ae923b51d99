// Card lists read after the tree walk, on one thread or two, give the very
// tree (and the very failures) that reading each list in the walk gives.
#include "model/CardListReader.h"
#include "cards/CardKinds.h"
#include "images/IconNames.h"
#include "model/Category.h"
#include "model/FileInputStream.h"
#include "model/FileOutputStream.h"
#include "model/NodeFactory.h"
#include "model/TreeContext.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

enum class Reading { InTheWalk, OneThread, TwoThreads };

constexpr Reading kReadings[] = {Reading::InTheWalk, Reading::OneThread, Reading::TwoThreads};

// Gives the label that failure messages print after each case, so a mismatch names the reading
// that produced it.
const char* readingName(Reading reading)
{
    return reading == Reading::InTheWalk ? "in the walk" : reading == Reading::OneThread ? "one thread" : "two threads";
}

// Appends one line per node, depth first: "C " or "K ", the name, "@" and the node's file
// position, then each field of a field card after "|". A category's cards come before its
// subcategories, so a card that is lost, repeated, misplaced or out of order changes the text. For
// example, a card "a" at offset 40 with fields "x" and "y" gives "K a @40|x|y".
void describe(const CNode& node, std::string& out)
{
    // The position is part of the line, so two cards with equal fields that are read from
    // different records still tell apart.
    out += (node.isCategory() ? "C " : "K ") + node.getName().str() + " @" + std::to_string(node.getPosition());
    if (const auto* card = dynamic_cast<const CFieldCard*>(&node)) {
        for (int field = 0; field < card->fieldCount(); ++field)
            out += "|" + card->fieldText(field).str();
    }
    out += "\n";
    if (const auto* category = dynamic_cast<const CCategory*>(&node)) {
        for (const auto& card : category->getCards())
            describe(*card, out);
        for (const auto& sub : category->getSubcategories())
            describe(*sub, out);
    }
}

// The outcome of one read. The tree text stays empty unless everything loaded.
struct TreeRead {
    bool loaded = false;
    std::string tree;
};

// Opens the file, seeks to the root record and reads it with readNode. For the two later readings,
// the walk only gathers card lists into a CCardListReader, and readAll then reads them from the
// same stream.
TreeRead readTree(const std::string& path, std::uint32_t rootOffset, Reading reading)
{
    CFileInputStream in;
    EXPECT_TRUE(in.open(path.c_str()));
    std::unique_ptr<CNode> node;
    TreeContext context;
    TreeRead result;
    if (reading == Reading::InTheWalk) {
        // With &&, readNode never runs when the seek fails, so a root offset outside the file
        // counts as a failed load.
        result.loaded = in.setCurrentPosition(rootOffset) && readNode(in, node, 3, context);
    } else {
        CCardListReader lists;
        // The context points at the reader only during the walk, and it is cleared before readAll,
        // so it never refers to a reader that is about to go out of scope.
        context.cardLists = &lists;
        result.loaded = in.setCurrentPosition(rootOffset) && readNode(in, node, 3, context);
        context.cardLists = nullptr;
        // Two threads passes 0 as the card count for the second thread, and one thread passes the
        // largest size_t. These are the only two values the tests give readAll.
        const std::size_t cardsForSecondThread = reading == Reading::TwoThreads ? 0 : std::numeric_limits<std::size_t>::max();
        // readAll runs only after a walk that loaded, so a failing list turns the whole read into
        // a failure, just as it would inside the walk.
        result.loaded = result.loaded && lists.readAll(in, cardsForSecondThread);
    }
    // Nothing is described after a failure, so the failed reads of every reading compare as equal
    // empty texts.
    if (result.loaded)
        describe(*node, result.tree);
    return result;
}

// A file built record by record, for lists no program would write.
class RecordFile {
public:
    // Writes records one after another and returns each record's offset. Children must be written
    // before the category that lists them, which is the order every case builds.
    explicit RecordFile(const std::string& path) : path(path) { EXPECT_TRUE(out.open(path.c_str(), true)); }

    // Writes a password card through the card's own save and returns the offset taken before the
    // save, which is where the record starts.
    std::uint32_t card(const char* name)
    {
        CCardPassword card(name, "notes of " + CString(name), "system", "user", "secret", "");
        const std::uint32_t at = position();
        EXPECT_TRUE(card.save(out, TreeContext()));
        return at;
    }
    // Writes a category record by hand: -1, the subcategory count and offsets, the card count and
    // offsets, three zeros, the name "Cat", two empty strings and a zero. For example,
    // category({}, {40}) writes -1, 0, 1, 40 and then the tail.
    std::uint32_t category(const std::vector<std::uint32_t>& subcategories, const std::vector<std::uint32_t>& cards)
    {
        const std::uint32_t at = position();
        out << -1 << static_cast<unsigned int>(subcategories.size());
        for (const std::uint32_t sub : subcategories)
            out << sub;
        out << static_cast<unsigned int>(cards.size());
        for (const std::uint32_t card : cards)
            out << card;
        out << 0 << 0 << 0 << CString("Cat") << CString() << CString() << 0;
        return at;
    }
    // Writes bare words with no record framing, for an unknown type word or a card whose record
    // stops early.
    std::uint32_t raw(const std::vector<unsigned int>& words)
    {
        const std::uint32_t at = position();
        for (const unsigned int word : words)
            out << word;
        return at;
    }
    std::uint32_t position()
    {
        // When the position cannot be read, it returns 0 and the test fails.
        std::uint32_t at = 0;
        EXPECT_TRUE(out.getCurrentStreamPosition(at));
        return at;
    }
    // Each case closes the file before readTree opens it again.
    void close() { EXPECT_TRUE(out.close()); }

    const std::string path;

private:
    CFileOutputStream out;
};

} // namespace

// Many categories of many cards, with names that sort alike in different
// case, so that any card read twice, lost, put in the wrong category or out
// of its list's order changes the description.
TEST(CardListReader, TwoThreadsReadTheTreeTheWalkReads)
{
    TempDir dir;
    const std::string path = dir.file("large.wal");
    CCategory root("Root", IconNames::kDefaultCategoryIndex, 0, false);
    for (int c = 0; c < 40; ++c) {
        // This builds 40 categories of 130 cards each. Names alternate between "Card" and "card"
        // and repeat k % 50, so k = 1 and k = 51 both give "card 1". The user field differs for
        // each k, so two cards with the same name still describe differently.
        auto category = std::make_unique<CCategory>(("Category " + std::to_string(c)).c_str(), IconNames::kDefaultCategoryIndex, 0, false);
        for (int k = 0; k < 130; ++k) {
            const std::string name = std::string(k % 2 ? "card " : "Card ") + std::to_string(k % 50);
            category->insertCard(std::make_unique<CCardPassword>(name.c_str(), "", ("system " + std::to_string(c)).c_str(),
                                                                 ("user " + std::to_string(k)).c_str(), "p\xC3\xA4ss", ""));
        }
        root.insertCategory(std::move(category));
    }
    std::uint32_t rootOffset = 0;
    {
        CFileOutputStream out;
        ASSERT_TRUE(out.open(path.c_str(), true));
        // Writing the subtree is switched on only around this save, so the whole tree goes to the
        // file and the root's position is then known.
        root.setWriteSubtree(true);
        ASSERT_TRUE(root.save(out, TreeContext()));
        root.setWriteSubtree(false);
        rootOffset = root.getPosition();
        ASSERT_TRUE(out.close());
    }

    const TreeRead walk = readTree(path, rootOffset, Reading::InTheWalk);
    ASSERT_TRUE(walk.loaded);
    // One root line plus 40 × (1 category + 130 cards) gives 1 + 40 × 131 = 5241 lines.
    EXPECT_EQ(std::count(walk.tree.begin(), walk.tree.end(), '\n'), 1 + 40 * 131);
    // Five rounds give two-thread reading more than one chance to show an order that depends on
    // scheduling.
    for (int round = 0; round < 5; ++round) {
        for (const Reading reading : {Reading::OneThread, Reading::TwoThreads}) {
            const TreeRead read = readTree(path, rootOffset, reading);
            ASSERT_TRUE(read.loaded) << readingName(reading);
            EXPECT_EQ(read.tree, walk.tree) << readingName(reading);
        }
    }
}

TEST(CardListReader, OddListsEndAndFailAsInTheWalk)
{
    TempDir dir;
    const struct {
        const char* what;
        bool loads;
        std::function<std::uint32_t(RecordFile&)> build; // returns the root's offset
    } cases[] = {
        {"list out of order", true,
         [](RecordFile& f) { return f.category({}, {f.card("b"), f.card("A"), f.card("a"), f.card("B")}); }},
        {"card in two categories", false,
         [](RecordFile& f) {
             const std::uint32_t shared = f.card("shared");
             return f.category({f.category({}, {shared}), f.category({}, {shared})}, {});
         }},
        {"card twice in a list", false,
         [](RecordFile& f) {
             const std::uint32_t twice = f.card("twice");
             return f.category({}, {twice, f.card("other"), twice});
         }},
        {"category ends the list before a repeat", true,
         [](RecordFile& f) {
             // The empty category's offset sits between the two uses of the same card. The case
             // expects the file to load, unlike "card twice in a list".
             const std::uint32_t card = f.card("kept");
             return f.category({}, {card, f.category({}, {}), card});
         }},
        {"unknown type ends the list before a repeat", true,
         [](RecordFile& f) {
             const std::uint32_t card = f.card("kept");
             return f.category({}, {card, f.raw({27}), card});
         }},
        {"subcategory listed as a card", false,
         [](RecordFile& f) {
             const std::uint32_t sub = f.category({}, {f.card("inside")});
             return f.category({sub}, {sub});
         }},
        {"card cut short", false,
         [](RecordFile& f) { return f.category({}, {f.card("whole"), f.raw({12, 0, 0xFFFFFFF0u})}); }},
        {"offset outside the file", false, [](RecordFile& f) { return f.category({}, {f.card("first"), 1u << 30}); }},
    };
    for (const auto& c : cases) {
        // Every case rewrites the same file name, and build returns the offset of the root it
        // wrote last.
        RecordFile file(dir.file("odd.wal"));
        const std::uint32_t root = c.build(file);
        file.close();
        const TreeRead walk = readTree(file.path, root, Reading::InTheWalk);
        // The walk's own result is pinned first. Every reading, including a second walk, must then
        // match both its success and its text.
        EXPECT_EQ(walk.loaded, c.loads) << c.what;
        for (const Reading reading : kReadings) {
            const TreeRead read = readTree(file.path, root, reading);
            EXPECT_EQ(read.loaded, walk.loaded) << c.what << ", " << readingName(reading);
            EXPECT_EQ(read.tree, walk.tree) << c.what << ", " << readingName(reading);
        }
    }
}
