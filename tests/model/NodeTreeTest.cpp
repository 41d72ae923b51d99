/*
 * Tests the in-memory category tree and the reading and writing of its records. Categories keep
 * their cards and subcategories sorted on insert and rename, and they clone whole subtrees. They
 * save through a TreeContext that carries the order flag, rewrite mode and sealer. Records are
 * written with writeWith in the memory or file encoding and read back with readRecord or readNode.
 * Reads happen at a given offset and format version, covering version-1 layouts, damaged lists and
 * sealed cards of encrypted categories.
 */
#include "cards/CardKinds.h"
#include "images/IconNames.h"
#include "model/CardSealer.h"
#include "model/Category.h"
#include "model/CategoryNesting.h"
#include "model/TreeContext.h"
#include "support/RecordStreams.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CCard> password(const char* name, const char* pass = "")
{
    // The password given as the fifth constructor argument is what the round-trip test later reads
    // back as the password field.
    return std::make_unique<CCardPassword>(name, "", "", "", pass, "");
}

std::unique_ptr<CCategory> category(const char* name, bool encrypted = false)
{
    return std::make_unique<CCategory>(name, IconNames::kDefaultCategoryIndex, 0, encrypted);
}

template <class List>
std::vector<std::string> namesOf(const List& list)
{
    // Collects node names in list order, for any list of node pointers.
    std::vector<std::string> names;
    for (const auto& node : list)
        names.push_back(node->getName().str());
    return names;
}

// Trees written and read with a context of the test's own.
class NodeTree : public ::testing::Test {
protected:
    // Writes the whole tree below `root` and returns the bytes; `rootOffset` receives the root record's offset.
    Bytes writeTree(CCategory& root, Encoding encoding, std::uint32_t& rootOffset)
    {
        bool ok = false;
        const Bytes bytes = writeWith(
            encoding,
            [&](COutputStream& out) {
                // The subtree flag is set only for this save and cleared afterwards, so the root
                // is left as it was found.
                root.setWriteSubtree(true);
                const bool saved = root.save(out, context);
                root.setWriteSubtree(false);
                return saved;
            },
            &ok);
        EXPECT_TRUE(ok);
        // The root's offset is looked up through the context the save just used.
        rootOffset = root.positionIn(context);
        return bytes;
    }

    // Shared by each test's writes and reads. Tests set its orderFlag, rewriting and sealer, and
    // node offsets from a save are looked up through it.
    TreeContext context;
};

TEST_F(NodeTree, ChildrenAreSortedWithoutCaseAndEqualNamesGoLast)
{
    CCategory root("Root", 1, 0, false);
    const struct {
        const char* name;
        const char* neighbour; // null: placed first
    } inserts[] = {{"b", nullptr}, {"A", nullptr}, {"a", "A"}, {"_x", nullptr}, {"B", "b"}};
    // Inserting b, A, a, _x and B in turn, insertCard returns the card now just before the new
    // one, or null when it went first. The letters compare without case, and the expected order
    // puts _x before A. a follows A and B follows b, because an equal name goes after those
    // already there.
    for (const auto& insert : inserts) {
        std::unique_ptr<CCard> card = password(insert.name);
        CCard* const neighbour = root.insertCard(std::move(card));
        EXPECT_EQ(neighbour ? neighbour->getName().str() : "(first)", insert.neighbour ? insert.neighbour : "(first)") << insert.name;
    }
    EXPECT_EQ(namesOf(root.getCards()), (std::vector<std::string>{"_x", "A", "a", "b", "B"}));
    for (const auto& card : root.getCards())
        EXPECT_EQ(card->getParent(), &root);

    root.insertCategory(category("m"));
    // K sorts before m, so insertCategory returns null, the same signal as a card placed first.
    CCategory* const first = root.insertCategory(category("K"));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(namesOf(root.getSubcategories()), (std::vector<std::string>{"K", "m"}));
}

TEST_F(NodeTree, RenamedCardIsSortedAgainAndRemovedCardsAreGone)
{
    CCategory root("Root", 1, 0, false);
    root.insertCard(password("a"));
    root.insertCard(password("c"));
    CCard* moving = root.getCards()[0].get();
    moving->setName("d");
    // Renamed to d, the card moves after c, and resortCard returns c as its new neighbour.
    CCard* neighbour = root.resortCard(moving);
    ASSERT_NE(neighbour, nullptr);
    EXPECT_EQ(neighbour->getName(), "c");
    EXPECT_EQ(namesOf(root.getCards()), (std::vector<std::string>{"c", "d"}));

    CCategory other("Other", 1, 0, false);
    // A category refuses to remove a card that is not its child.
    EXPECT_FALSE(other.removeCard(moving));
    EXPECT_TRUE(root.removeCard(moving));
    EXPECT_EQ(namesOf(root.getCards()), (std::vector<std::string>{"c"}));
    root.insertCategory(category("s"));
    root.deleteAllSubcategories();
    root.deleteAllCards();
    EXPECT_TRUE(root.getCards().empty());
    EXPECT_TRUE(root.getSubcategories().empty());
}

TEST_F(NodeTree, EmptyCategoryRecordLayout)
{
    context.orderFlag = 9;
    CCategory empty("C", IconNames::kDefaultCategoryIndex, 4, true);
    empty.setModifiedTime(7);
    const Bytes bytes = writeWith(Encoding::File, [&](COutputStream& out) { return empty.save(out, context); });
    const Bytes expected = writeWith(Encoding::File, [](COutputStream& out) {
        // The expected layout is type -1, no subcategories, no cards, then 4, the orderFlag 9 and
        // 1. It continues with the name, the default icon stored as its path, empty notes and the
        // time 7.
        out << -1 << 0u << 0u << 4 << 9 << 1 << CString("C") << CString("media\\icons\\Standart\\DefaultCategory.ico") << CString() << 7;
        return true;
    });
    // The size is 24 + 8 + 86 + 4 + 4 = 126 bytes.
    EXPECT_EQ(bytes, expected);
    // Six integers, "C" and the icon name as a count and their UTF-16 units with a zero, empty notes, the time.
    EXPECT_EQ(bytes.size(), 24u + (4 + 2 * 2) + (4 + 41 * 2) + 4 + 4);
}

TEST_F(NodeTree, TreeRoundTripKeepsShapeIconsAndOrderFlag)
{
    // The same tree goes through both encodings. The reading context must take orderFlag 3 back
    // from the root record, and the root must report the offset it was written at.
    for (Encoding encoding : {Encoding::Memory, Encoding::File}) {
        CCategory root("Root", IconNames::kWalletIndex, 0, false);
        auto sub = category("Sub");
        sub->setIconIndex(39); // the credit-card icon's category variant
        sub->setDefaultCardType(7);
        sub->insertCard(password("inner", "secret"));
        root.insertCategory(std::move(sub));
        root.insertCard(password("b"));
        // The cards are inserted as b then a, and must read back as a, b.
        root.insertCard(password("a"));
        context.orderFlag = 3;
        std::uint32_t rootOffset = 0;
        const Bytes bytes = writeTree(root, encoding, rootOffset);

        bool loaded = false;
        TreeContext reading;
        const auto node = readRecord(encoding, bytes, rootOffset, 3, loaded, &reading);
        ASSERT_TRUE(loaded) << encodingName(encoding);
        const auto& read = dynamic_cast<const CCategory&>(*node);
        EXPECT_EQ(reading.orderFlag, 3);
        EXPECT_EQ(read.getPosition(), rootOffset);
        EXPECT_EQ(namesOf(read.getCards()), (std::vector<std::string>{"a", "b"}));
        ASSERT_EQ(read.getSubcategories().size(), 1u);
        const CCategory& readSub = *read.getSubcategories()[0];
        EXPECT_EQ(readSub.getParent(), &read);
        EXPECT_EQ(readSub.getIconIndex(), 39);
        EXPECT_EQ(readSub.getDefaultCardType(), 7);
        ASSERT_EQ(readSub.getCards().size(), 1u);
        EXPECT_EQ(fieldCard(*readSub.getCards()[0]).text(CCardPassword::field("password")), "secret");
        // The inner card reads back with the icon index of card type 19, the type id that
        // password-card records carry.
        EXPECT_EQ(readSub.getCards()[0]->getIconIndex(), IconNames::cardTypeIconIndex(19));
    }
}

TEST_F(NodeTree, RewriteModeNotesPositionsAsPendingUntilCommitted)
{
    CCategory root("Root", 1, 0, false);
    root.insertCard(password("a"));
    CCard* card = root.getCards()[0].get();
    // The card claims offset 500 before the write. In rewrite mode the save records the new offset
    // only through the context, and getPosition keeps 500 until commitPendingPosition.
    card->setPositionIn(context, 500);
    context.rewriting = true;
    std::uint32_t rootOffset = 0;
    writeTree(root, Encoding::File, rootOffset);
    EXPECT_EQ(card->positionIn(context), 0u); // the offset in the new file
    EXPECT_EQ(card->getPosition(), 500u);
    card->commitPendingPosition();
    EXPECT_EQ(card->getPosition(), 0u);
}

TEST_F(NodeTree, ModifiedTimeKeepsItsLow32Bits)
{
    auto card = password("t");
    // 2^32 + 5 is stored in 32 bits, so 5 comes back.
    card->setModifiedTime((std::int64_t{1} << 32) + 5);
    const Bytes bytes = writeWith(Encoding::File, [&](COutputStream& out) { return card->save(out, context); });
    bool loaded = false;
    const auto read = readRecord(Encoding::File, bytes, 0, 3, loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(read->getModifiedTime(), 5);
    // A stored time with the top bit set is taken as negative.
    card->setModifiedTime(0xFFFFFFFFll);
    const Bytes negative = writeWith(Encoding::File, [&](COutputStream& out) { return card->save(out, context); });
    EXPECT_EQ(readRecord(Encoding::File, negative, 0, 3, loaded)->getModifiedTime(), -1);
}

// A version-1 record: the node part holds a legacy icon number instead of an icon name.
Bytes legacyCategory(int legacyIcon)
{
    return writeWith(Encoding::File, [&](COutputStream& out) {
        out << -1 << 0u << 0u << 0 << 0 << 0 << CString("Old") << legacyIcon << CString() << 1;
        return true;
    });
}

// Builds a password-card record of type 19 for the given version. Version 1 stores the icon as a
// number, and later versions store it as a name. cornerSetting and placement are written where the
// reader may correct them. Four texts follow, the third being the password "pw".
Bytes passwordCard(unsigned int version, int cornerSetting, int placement)
{
    return writeWith(Encoding::File, [&](COutputStream& out) {
        out << 19 << CString("Pw");
        if (version == 1)
            out << 22;
        else
            out << CString("media\\icons\\Standart\\Boat.ico");
        out << CString() << 1 << 0xFFFFFFu << 0u << 2 << cornerSetting << 0xFu << CString() << CString() << placement;
        out << CString("sys") << CString("me") << CString("pw") << CString("");
        return true;
    });
}

TEST_F(NodeTree, VersionOneCategoriesMapTheirLegacyIcon)
{
    const struct {
        int legacy;
        int index;
    } cases[] = {{22, 5}, {0, 19}, {42, 6}, {4, 1}, {41, 1}, {43, 1}, {-1, 1}, {1000, 1}};
    for (const auto& c : cases) {
        bool loaded = false;
        const auto node = readRecord(Encoding::File, legacyCategory(c.legacy), 0, 1, loaded);
        ASSERT_TRUE(loaded) << c.legacy;
        EXPECT_EQ(node->getIconIndex(), c.index) << c.legacy;
    }
}

TEST_F(NodeTree, VersionOneCardsTakeTheirTypesIconAndMendOddSettings)
{
    const struct {
        unsigned int version;
        int corner, placement;
        // In version 1, corner 7 becomes 0 and placements 11 and -1 become 5, while corner 1 and
        // placement 10 stay. Versions 2 and 3 keep all values, and this icon name gives
        // kMissingIconIndex. In every case the reserved flag comes back set.
        int icon, expectedCorner, expectedPlacement;
    } cases[] = {
        {1, 7, 11, IconNames::cardTypeIconIndex(19), 0, 5},
        {1, 1, -1, IconNames::cardTypeIconIndex(19), 1, 5},
        {1, 0, 10, IconNames::cardTypeIconIndex(19), 0, 10},
        {3, 7, 11, IconNames::kMissingIconIndex, 7, 11},
        {2, 7, 11, IconNames::kMissingIconIndex, 7, 11},
    };
    for (const auto& c : cases) {
        bool loaded = false;
        const auto node = readRecord(Encoding::File, passwordCard(c.version, c.corner, c.placement), 0, c.version, loaded);
        ASSERT_TRUE(loaded) << c.version;
        const auto& card = dynamic_cast<const CCardPassword&>(*node);
        EXPECT_EQ(card.getIconIndex(), c.icon) << c.version;
        EXPECT_EQ(card.getCornerSetting(), c.expectedCorner) << c.version;
        EXPECT_EQ(card.getPicturePlacement(), c.expectedPlacement) << c.version;
        EXPECT_EQ(card.text(CCardPassword::field("password")), "pw");
        EXPECT_TRUE(card.getReservedFlag());
    }
}

// The reader says so to its caller, who tells the person.
TEST_F(NodeTree, UnsupportedVersionIsReported)
{
    // loaded starts true, so the false must come from the reader. The version passed is one past
    // kStableIdVersion.
    bool loaded = true;
    readRecord(Encoding::File, passwordCard(3, 0, 0), 0, CNode::kStableIdVersion + 1, loaded, &context);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(context.unsupportedVersion);
}

// A category record at the end of `bytes` whose lists hold the given offsets.
std::uint32_t appendCategory(Bytes& bytes, const std::vector<std::uint32_t>& subcategories, const std::vector<std::uint32_t>& cards,
                             unsigned int subcategoryCount = ~0u)
{
    // Returns the record's start offset, for other records to list. A given subcategoryCount is
    // written instead of the list's real size, so the count can disagree with the offsets that
    // follow.
    const auto offset = static_cast<std::uint32_t>(bytes.size());
    const Bytes record = writeWith(Encoding::File, [&](COutputStream& out) {
        out << -1 << (subcategoryCount == ~0u ? static_cast<unsigned int>(subcategories.size()) : subcategoryCount);
        for (std::uint32_t sub : subcategories)
            out << sub;
        out << static_cast<unsigned int>(cards.size());
        for (std::uint32_t card : cards)
            out << card;
        out << 0 << 0 << 0 << CString("Cat") << CString() << CString() << 0;
        return true;
    });
    bytes.insert(bytes.end(), record.begin(), record.end());
    return offset;
}

TEST_F(NodeTree, DamagedListsFailCleanly)
{
    // A category that lists itself, or its own parent, as a subcategory.
    Bytes selfBytes;
    // The only subcategory offset, 0, is this record's own.
    appendCategory(selfBytes, {0}, {});
    Bytes cycleBytes = {0, 0, 0, 0}; // the child record follows at 4
    // parentAt = 56: four padding bytes (4), the child's type, count, one offset and card count
    // (16), three ints (12), "Cat" as count plus four units (12), two empty texts (8) and the time
    // (4).
    const std::uint32_t parentAt = 4 + 4 + 4 + 4 + 4 + 12 + 4 + 4 * 2 + 4 + 4 + 4;
    appendCategory(cycleBytes, {parentAt}, {});
    // The parent lists the child at 4, and the child lists the parent, so the two form a cycle.
    ASSERT_EQ(appendCategory(cycleBytes, {4}, {}), parentAt);
    // A count far beyond the data.
    Bytes absurdBytes;
    appendCategory(absurdBytes, {}, {}, 0xFFFFFFF0u);
    // An offset outside the data.
    Bytes outsideBytes;
    appendCategory(outsideBytes, {}, {1u << 30});
    // Nesting deeper than any wallet, which would otherwise exhaust the stack.
    Bytes deepBytes;
    std::uint32_t deepest = appendCategory(deepBytes, {}, {});
    // 5000 levels sit above the first record, each listing the one below it.
    for (int level = 0; level < 5000; ++level)
        deepest = appendCategory(deepBytes, {deepest}, {});

    const struct {
        const char* what;
        const Bytes& bytes;
        std::uint32_t root;
    } cases[] = {
        {"itself", selfBytes, 0}, {"through a child", cycleBytes, parentAt}, {"absurd count", absurdBytes, 0}, {"offset outside", outsideBytes, 0},
        {"deep nesting", deepBytes, deepest}};
    for (const auto& c : cases) {
        for (Encoding encoding : {Encoding::Memory, Encoding::File}) {
            // Category records hold only integers and empty texts, which both encodings read alike.
            bool loaded = true;
            // loaded starts true, so each false comes from the reader itself.
            readRecord(encoding, c.bytes, c.root, 3, loaded);
            EXPECT_FALSE(loaded) << c.what << " " << encodingName(encoding);
        }
    }
}

// The writers refuse to nest deeper than kMaxCategoryLevels because the
// reader takes exactly that many levels, the root's included.
TEST_F(NodeTree, TheReaderTakesExactlyTheLevelsOfTheNestingLimit)
{
    for (const std::size_t levels : {kMaxCategoryLevels, kMaxCategoryLevels + 1}) {
        Bytes bytes;
        std::uint32_t top = appendCategory(bytes, {}, {});
        // The first record plus levels - 1 added above it make a chain of exactly `levels`
        // categories. kMaxCategoryLevels loads; one more fails.
        for (std::size_t level = 1; level < levels; ++level)
            top = appendCategory(bytes, {top}, {});
        bool loaded = false;
        const auto root = readRecord(Encoding::File, bytes, top, 3, loaded);
        EXPECT_EQ(loaded, levels <= kMaxCategoryLevels) << levels;
    }
}

TEST_F(NodeTree, SecondOffsetOutsideTheDataKeepsTheFirstSubcategory)
{
    Bytes bytes;
    const std::uint32_t child = appendCategory(bytes, {}, {});
    // The second offset, 99999, lies past the end of the data.
    const std::uint32_t root = appendCategory(bytes, {child, 99999}, {});
    auto in = readerFor(Encoding::File, bytes);
    ASSERT_TRUE(in->setCurrentPosition(root));
    std::unique_ptr<CNode> node;
    // readNode reports failure yet hands back the partly read category, holding the child that was
    // read before the bad offset.
    EXPECT_FALSE(readNode(*in, node, 3, context));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(dynamic_cast<const CCategory&>(*node).getSubcategories().size(), 1u);
}

TEST_F(NodeTree, ListsEndAtUnknownTypesAndAtRecordsOfTheWrongKind)
{
    Bytes bytes = writeWith(Encoding::File, [](COutputStream& out) {
        // Offset 0 holds only type 27, which names no kind of node. A valid password card and an
        // empty category follow it.
        out << 27; // no kind of node
        return true;
    });
    const Bytes card = passwordCard(3, 0, 0);
    const auto cardAt = static_cast<std::uint32_t>(bytes.size());
    bytes.insert(bytes.end(), card.begin(), card.end());
    const std::uint32_t sub = appendCategory(bytes, {}, {});
    const struct {
        const char* what;
        std::vector<std::uint32_t> subcategories, cards;
        std::size_t keptSubcategories, keptCards;
    } cases[] = {
        {"unknown type among cards", {}, {cardAt, 0, cardAt}, 0, 1},
        {"card among subcategories", {sub, cardAt, sub}, {}, 1, 0},
        {"category among cards", {}, {cardAt, sub, cardAt}, 0, 1},
    };
    // Each list keeps the entries before its first unknown or wrong-kind entry and drops that
    // entry and the rest. The category itself still loads.
    for (const auto& c : cases) {
        Bytes withRoot = bytes;
        const std::uint32_t root = appendCategory(withRoot, c.subcategories, c.cards);
        bool loaded = false;
        const auto node = readRecord(Encoding::File, withRoot, root, 3, loaded);
        EXPECT_TRUE(loaded) << c.what;
        const auto& read = dynamic_cast<const CCategory&>(*node);
        EXPECT_EQ(read.getSubcategories().size(), c.keptSubcategories) << c.what;
        EXPECT_EQ(read.getCards().size(), c.keptCards) << c.what;
    }
}

// Always reports a key. It opens sealed cards by replacing them with one card named opened, and it
// seals any card as a three-byte array.
class ScriptedSealer : public ICardSealer {
public:
    bool hasDocumentKey() const override { return true; }
    bool openSealedCards(CCategory& category) override
    {
        category.clearSealedCards();
        category.insertCard(password("opened"));
        return true;
    }
    bool sealCard(CCard&, CSizedArray& sealed, const TreeContext&, CodePage) override { return sealed.init(3); }
};

std::unique_ptr<CCategory> sealedCategory()
{
    // An encrypted category holding one sealed two-byte record, with 1234 given as that record's
    // position.
    auto sealed = category("Vault", true);
    CSizedArray record;
    record.init(2);
    sealed->setSealedCards({record}, {1234});
    return sealed;
}

TEST_F(NodeTree, CloneCopiesTheWholeSubtree)
{
    CCategory root("Root", 1, 0, false);
    // Position 77 and the notes must carry over into the copy.
    root.setPosition(77);
    auto sub = category("Sub");
    sub->insertCard(password("deep"));
    root.insertCategory(std::move(sub));
    root.insertCard(password("top"));
    root.getNotes() = "notes";

    const std::unique_ptr<CCategory> copy(root.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getPosition(), 77u);
    EXPECT_EQ(copy->getNotes(), "notes");
    ASSERT_EQ(copy->getSubcategories().size(), 1u);
    const CCategory& copiedSub = *copy->getSubcategories()[0];
    // The copy's children are new objects whose parents point into the copy; the copy itself has
    // no parent.
    EXPECT_NE(&copiedSub, root.getSubcategories()[0].get());
    EXPECT_EQ(copiedSub.getParent(), copy.get());
    ASSERT_EQ(copiedSub.getCards().size(), 1u);
    EXPECT_EQ(copiedSub.getCards()[0]->getParent(), &copiedSub);
    EXPECT_EQ(namesOf(copy->getCards()), std::vector<std::string>{"top"});
    EXPECT_NE(copy->getCards()[0].get(), root.getCards()[0].get());
}

// A copy is whole or none: cards still sealed are opened first by whoever
// holds the key.
TEST_F(NodeTree, CloneOfCardsStillSealedGivesNothing)
{
    auto root = category("Root");
    root->insertCategory(sealedCategory());
    // While a subcategory still holds sealed cards, clone returns null rather than a partial copy.
    EXPECT_EQ(root->clone(), nullptr);

    ScriptedSealer sealer;
    // After the sealer opens them, the copy holds the opened card and no sealed records.
    ASSERT_TRUE(sealer.openSealedCards(*root->getSubcategories()[0]));
    const std::unique_ptr<CCategory> copy(root->clone());
    ASSERT_NE(copy, nullptr);
    const CCategory& vault = *copy->getSubcategories()[0];
    EXPECT_FALSE(vault.hasSealedCards());
    EXPECT_EQ(namesOf(vault.getCards()), std::vector<std::string>{"opened"});
}

TEST_F(NodeTree, EncryptedCategorySaving)
{
    // Sealed records are written again as they are, and need no key.
    auto vault = sealedCategory();
    bool saved = false;
    Bytes bytes = writeWith(
        Encoding::File, [&](COutputStream& out) { return vault->save(out, context); }, &saved);
    ASSERT_TRUE(saved);
    // The sealed record goes out at offset 0, ahead of the category's own record. Reading from the
    // category's position gets the two-byte record back, still sealed.
    EXPECT_EQ(vault->getSealedPositions(), std::vector<std::uint32_t>{0});
    bool loaded = false;
    const auto read = readRecord(Encoding::File, bytes, vault->getPosition(), 3, loaded);
    ASSERT_TRUE(loaded);
    const auto& readVault = dynamic_cast<const CCategory&>(*read);
    ASSERT_TRUE(readVault.hasSealedCards());
    EXPECT_EQ(readVault.getSealedCards()[0].getSize(), 2u);

    // Open cards of an encrypted category cannot be written without the key.
    auto open = category("Open", true);
    open->insertCard(password("a"));
    writeWith(
        Encoding::File, [&](COutputStream& out) { return open->save(out, context); }, &saved);
    // Without a sealer in the context, the open card cannot be written, so the save fails.
    EXPECT_FALSE(saved);
    ScriptedSealer sealer;
    context.sealer = &sealer;
    open->setWriteSubtree(true);
    bytes = writeWith(
        Encoding::File, [&](COutputStream& out) { return open->save(out, context); }, &saved);
    // With the sealer and the subtree flag set, the card is written as a sealed record. The file
    // starts with that record's length, 3.
    EXPECT_TRUE(saved);
    // The card went out sealed: a byte array of three bytes at offset 0.
    EXPECT_EQ(open->getCards()[0]->getPosition(), 0u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{3, 0, 0, 0}));
}

TEST_F(NodeTree, ExportLineWriter)
{
    const struct {
        CString label, value;
        std::string written;
    } cases[] = {
        {"Pin : ", "", ""},
        {"Pin : ", "12", "Pin : 12\r\n"},
        {"", "value", "value\r\n"},
        {CString(std::string(3000, 'l')), CString(std::string(2049, 'v')), std::string(2048, 'l') + std::string(2048, 'v') + "\r\n"},
    };
    // An empty value writes nothing. Otherwise label and value are joined and ended with CRLF,
    // each part cut to 2048 characters, so parts of 3000 and 2049 characters give 2048 + 2048.
    for (const auto& c : cases) {
        bool ok = false;
        const Bytes bytes = writeWith(Encoding::Memory, [&](COutputStream& out) { return CNode::writeExportLine(out, c.label, c.value); }, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.written) << c.label.str();
    }
    // A write that fails is reported.
    unsigned char small[4];
    // A four-byte buffer cannot hold the line, so the write fails.
    CByteOutputStream full(small, sizeof small);
    EXPECT_FALSE(CNode::writeExportLine(full, "Label : ", "value"));
}

TEST_F(NodeTree, FactoryMakesNodesFromTypeIds)
{
    // Type -1 makes a category and 26 a web-site card, each taking the given position; -2 and 27
    // give null.
    const auto category = createNode(-1, 40);
    ASSERT_NE(category, nullptr);
    EXPECT_TRUE(category->isCategory());
    EXPECT_EQ(category->getPosition(), 40u);
    const auto card = createNode(26, 8);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isCard());
    EXPECT_NE(dynamic_cast<CCardWebSite*>(card.get()), nullptr);
    for (int unknown : {-2, 27})
        EXPECT_EQ(createNode(unknown, 0), nullptr);
}

} // namespace
