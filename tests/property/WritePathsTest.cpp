// No write path changes a value nobody asked it to change. A generated
// wallet (long values, many scripts, deep and encrypted categories) goes
// through each of the tool's writing commands, an export and import back,
// a merge, a conversion both ways, a compaction and a lock; afterwards the
// wallet opens and every value is byte for byte what it was, but for the
// change the path was asked to make. In Windows-1252 a command that would
// need a character the code page cannot hold in a classic sealed record may
// refuse, and then the file is byte for byte as it was.
#include "WalletFiles.h"

#include "cli/CliRun.h"
#include "interchange/InterchangeText.h"
#include "support/CheapKdfScope.h"
#include "support/EnvScope.h"
#include "support/RegistryScope.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

using Generated::Alphabet;

// Whether a sealed text cannot be written in Windows-1252: a character it
// cannot hold, or bytes that would read back as other characters.
bool beyondWindows1252(const std::string& text)
{
    const EncodedText encoded = encodeText(text, CodePage::Windows1252);
    return encoded.unencodable || firstMisreadCharacter(text, encoded.bytes);
}

// A text beyond Windows-1252, for a card whose texts are not known.
const std::string kAnyScript = "\xD0\x96";

bool anyBeyondWindows1252(const std::vector<std::string>& texts)
{
    return std::any_of(texts.begin(), texts.end(), beyondWindows1252);
}

// The path of the category holding the node at `path` ("" the root).
std::string parentPath(const std::string& path)
{
    const std::size_t end = isCategoryPath(path) ? path.size() - 1 : path.size();
    std::size_t slash = std::string::npos;
    for (std::size_t i = 0; i < end; ++i) {
        if (path[i] == '\\')
            ++i;
        else if (path[i] == '/')
            slash = i;
    }
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// `path` and every path below it.
bool within(const std::string& path, const std::string& top)
{
    return isCategoryPath(top) ? path.starts_with(top) : path == top;
}

// The commands that may set a first password on the way.
bool takesNewPassword(const std::string& command)
{
    for (const char* taking :
         {"import", "import-from", "add-category", "add-card", "edit-category", "copy", "move", "convert"}) {
        if (command == taking)
            return true;
    }
    return false;
}

class WritePaths : public ::testing::TestWithParam<Variant> {
protected:
    struct Path {
        const char* name;
        void (WritePaths::*run)();
    };
    static const Path kPaths[];

    const Variant& variant() const { return GetParam(); }
    bool classic1252() const
    {
        return variant().format == WalletFormat::Classic && variant().codePage == CodePage::Windows1252;
    }

    // The tool on the variant's code page with the password; options first,
    // then the arguments, which may begin with "-".
    CliResult tool(const std::string& command, std::vector<std::string> options,
                   const std::vector<std::string>& arguments)
    {
        std::vector<std::string> args{command, "--password-file", passwordFile, "--codepage",
                                      variant().codePage == CodePage::Windows1252 ? "1252" : "utf-8"};
        if (takesNewPassword(command))
            args.insert(args.end(), {"--new-password-file", passwordFile});
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("--");
        args.insert(args.end(), arguments.begin(), arguments.end());
        return runCli(args);
    }
    // A writing command on `file`. When it refuses, that must be a refusal
    // `mayRefuse` allows, for a text Windows-1252 cannot hold or a card too
    // large to be sealed, with every value of the file as it was (its open
    // may have made the file compact, or written a strong one anew under
    // fresh nonces). False then.
    bool write(const std::string& file, const std::string& command, std::vector<std::string> options,
               std::vector<std::string> arguments, bool mayRefuse = false)
    {
        const std::optional<Snapshot> values = readSnapshot(file);
        arguments.insert(arguments.begin(), file);
        const CliResult result = tool(command, options, arguments);
        if (result.status == 0)
            return true;
        EXPECT_TRUE(mayRefuse) << command << " failed: " << result.err;
        EXPECT_TRUE(result.err.find("in the code page 1252") != std::string::npos ||
                    result.err.find("too large for a card of an encrypted category") != std::string::npos)
            << result.err;
        EXPECT_TRUE(readSnapshot(file) == values) << command << " refused but changed a value";
        return false;
    }

    std::vector<std::string> paths(bool categories) const
    {
        std::vector<std::string> found;
        for (const auto& entry : before) {
            if (isCategoryPath(entry.first) == categories)
                found.push_back(entry.first);
        }
        return found;
    }
    std::string any(const std::vector<std::string>& among)
    {
        return among[static_cast<std::size_t>(pick.below(static_cast<int>(among.size())))];
    }
    std::string anyCard() { return any(paths(false)); }
    std::string anyCategory() { return any(paths(true)); }
    // A node other than the root.
    std::string anyNode()
    {
        std::vector<std::string> categories = paths(true);
        categories.erase(categories.begin());
        return pick.chance(60) || categories.empty() ? anyCard() : any(categories);
    }
    bool encrypted(const std::string& category) const { return before.at(category).back() == "1"; }
    // Whether a card with `values`, `texts` new among them, may be refused
    // going into `category` of a classic wallet: when it is encrypted, in
    // Windows-1252 for a text that code page cannot hold, and in any code
    // page for a record that may not fit a sealed one of a classic file (a
    // sealed text takes four bytes a byte). A strong wallet takes them all.
    bool mayRefuseIn(const std::string& category, const std::vector<std::string>& texts,
                     const std::vector<std::string>& values) const
    {
        return variant().format == WalletFormat::Classic && encrypted(category) &&
               ((classic1252() && anyBeyondWindows1252(texts)) || mayNotFitClassicSeal(values));
    }
    static bool mayNotFitClassicSeal(const std::vector<std::string>& values)
    {
        std::size_t bytes = 0;
        for (const std::string& value : values)
            bytes += value == kAnyValue ? 0 : value.size();
        return 4 * bytes > kSealBufferSize / 2;
    }

    // A text field of the card's kind that no length rule cuts (the notes when there is none).
    static std::string freeTextField(const CardKind& kind, Generated::Generator& pick)
    {
        std::vector<std::string> free{"notes"};
        for (std::size_t field = 0; field < kind.fields.size(); ++field) {
            const bool cut = std::any_of(kind.lengthRules.begin(), kind.lengthRules.end(),
                                         [&](const LengthRule& rule) { return rule.field == static_cast<int>(field); });
            if (kind.fields[field].type == FieldType::Text && !cut)
                free.push_back(kind.fields[field].name);
        }
        return free[static_cast<std::size_t>(pick.below(static_cast<int>(free.size())))];
    }
    // Where a value stands in the node values of a card of `kind`, whose values are `values`.
    static std::size_t valueIndex(const CardKind& kind, const std::vector<std::string>& values,
                                  const std::string& field)
    {
        return field == "notes" ? 3
                                : values.size() - kind.fields.size() + static_cast<std::size_t>(kind.findField(field));
    }
    static const CardKind& kindOf(const std::vector<std::string>& values)
    {
        int typeId = 0;
        std::memcpy(&typeId, values.at(0).data(), 4);
        return cardKind(static_cast<CardType>(typeId));
    }
    // The values of a new node as an expectation: any value but those set later.
    static std::vector<std::string> anyValues(CNode& node)
    {
        return std::vector<std::string>(nodeValuesOf(node, TreeContext()).size(), kAnyValue);
    }

    // The expectation with the subtree at `from` moved to `to` (a path in
    // the category `target`); `keep` leaves the original where it is.
    void rehome(const std::string& from, const std::string& to, bool keep)
    {
        Snapshot moved;
        for (auto entry = expected.begin(); entry != expected.end();) {
            if (within(entry->first, from)) {
                moved[to + entry->first.substr(from.size())] = entry->second;
                entry = keep ? std::next(entry) : expected.erase(entry);
            } else {
                ++entry;
            }
        }
        expected.merge(moved);
    }
    std::string newName() { return pick.name(Alphabet::Unicode) + " new"; }

    void addCard()
    {
        const std::string category = anyCategory();
        const int typeId = pick.below(kCardTypeCount);
        const CardKind& kind = cardKind(static_cast<CardType>(typeId));
        const std::string name = newName();
        auto card = createCard(typeId);
        std::vector<std::string> values = anyValues(*card);
        values[kNameValue] = textValue(name);
        std::vector<std::string> arguments{category + pathStep(name), kind.displayName}, texts{name};
        for (int i = 0; i < 3; ++i) {
            const std::string field = freeTextField(kind, pick),
                              value = pick.value(Alphabet::Unicode, field == "notes");
            arguments.push_back(field + "=" + value);
            texts.push_back(value);
            values[valueIndex(kind, values, field)] = textValue(value);
        }
        if (write(work, "add-card", {}, arguments, mayRefuseIn(category, texts, values)))
            expected[category + pathStep(name)] = values;
    }
    void editCard()
    {
        const std::string card = anyCard();
        const CardKind& kind = kindOf(before.at(card));
        const std::string field = freeTextField(kind, pick), value = pick.value(Alphabet::Unicode, field == "notes");
        std::vector<std::string> values = before.at(card);
        values[valueIndex(kind, values, field)] = textValue(value);
        if (write(work, "edit-card", {}, {card, field + "=" + value}, mayRefuseIn(parentPath(card), {value}, values)))
            expectEdit(card, kind, field, value);
    }
    // The expectation after `field` of `card` was set to `value`: that value,
    // a new time, and the list position of a text the kind keeps one of.
    void expectEdit(const std::string& card, const CardKind& kind, const std::string& field, const std::string& value)
    {
        const std::vector<std::string>& values = before.at(card);
        expected[card][valueIndex(kind, values, field)] = textValue(value);
        expected[card][kTimeValue] = kAnyValue;
        if (kind.enumeration.textField != kNoField && kind.findField(field) == kind.enumeration.textField)
            expected[card][values.size() - kind.fields.size() + static_cast<std::size_t>(kind.enumeration.indexField)] =
                kAnyValue;
    }
    void addCategory()
    {
        const std::string parent = anyCategory(), name = newName(), notes = pick.value(Alphabet::Unicode, true);
        const bool encrypt = pick.chance(50);
        ASSERT_TRUE(write(work, "add-category", {"--encrypt", encrypt ? "on" : "off", "--notes", notes},
                          {parent + pathStep(name)}));
        CCategory made;
        std::vector<std::string> values = anyValues(made);
        values[kNameValue] = name;
        values[3] = notes;
        expected[parent + pathStep(name) + "/"] = values;
    }
    // A node and a category it may go into: not its own, not below itself.
    std::pair<std::string, std::string> nodeAndTarget()
    {
        const std::string node = anyNode();
        std::vector<std::string> targets;
        for (const std::string& category : paths(true)) {
            if (category != parentPath(node) && !within(category, node))
                targets.push_back(category);
        }
        return {node, targets.empty() ? parentPath(node) : any(targets)};
    }
    void transfer(const char* command, bool keep)
    {
        const auto [node, target] = nodeAndTarget();
        if (target == parentPath(node))
            return;
        // A plain card's texts are of any script and any length; a sealed
        // one's fit a sealed record of the target's code page already.
        const bool mayRefuse = !isCategoryPath(node) && !encrypted(parentPath(node)) &&
                               mayRefuseIn(target, {classic1252() ? kAnyScript : ""}, before.at(node));
        if (!write(work, command, {}, {toolPath(node), toolPath(target)}, mayRefuse))
            return;
        const std::string name = node.substr(parentPath(node).size());
        rehome(node, target + name, keep);
    }
    // The values of the card at `path` named `name`.
    std::vector<std::string> renamedValues(const std::string& path, const std::string& name) const
    {
        std::vector<std::string> values = before.at(path);
        values[kNameValue] = textValue(name);
        return values;
    }
    void move() { transfer("move", false); }
    void copy() { transfer("copy", true); }
    void remove()
    {
        const std::string node = anyNode();
        ASSERT_TRUE(write(work, "delete", {"--yes"}, {toolPath(node)}));
        std::erase_if(expected, [&](const auto& entry) { return within(entry.first, node); });
    }
    void rename()
    {
        const std::string node = anyNode(), name = newName(), parent = parentPath(node);
        const bool category = isCategoryPath(node);
        const bool done = category ? write(work, "edit-category", {"--name", name}, {toolPath(node)})
                                   : write(work, "edit-card", {}, {node, "name=" + name},
                                           mayRefuseIn(parent, {name}, renamedValues(node, name)));
        if (!done)
            return;
        const std::string renamed = parent + pathStep(name) + (category ? "/" : "");
        rehome(node, renamed, false);
        expected[renamed][kNameValue] = category ? name : textValue(name);
        expected[renamed][kTimeValue] = kAnyValue;
    }
    void compact() { ASSERT_TRUE(write(work, "compact", {}, {})); }
    // Into the other format and back. A classic wallet converts to strong
    // and back whole; a strong one into classic may be refused for a card of
    // an encrypted category that a classic sealed record cannot hold, the
    // file then unchanged.
    void convertBothWays()
    {
        const bool strong = variant().format == WalletFormat::Strong;
        const std::vector<std::string> ways =
            strong ? std::vector<std::string>{"classic", "strong"} : std::vector<std::string>{"strong", "classic"};
        const bool anyLargeSealed = std::ranges::any_of(paths(false), [this](const std::string& card) {
            return encrypted(parentPath(card)) && mayNotFitClassicSeal(before.at(card));
        });
        const bool mayRefuse = strong && (variant().codePage == CodePage::Windows1252 || anyLargeSealed);
        for (const std::string& way : ways) {
            if (!write(work, "convert", {"--to", way, "--yes"}, {}, mayRefuse))
                return;
        }
    }
    // Three-way: the other copy changes one card, this copy another.
    void merge()
    {
        const std::string other = dir.file("other.wal");
        std::filesystem::copy_file(base, other, std::filesystem::copy_options::overwrite_existing);
        const std::string mine = anyCard(), theirs = anyCard();
        if (mine == theirs)
            return;
        const CardKind &myKind = kindOf(before.at(mine)), &theirKind = kindOf(before.at(theirs));
        const std::string myField = freeTextField(myKind, pick), theirField = freeTextField(theirKind, pick);
        const std::string myValue = pick.value(Alphabet::Windows1252), theirValue = pick.value(Alphabet::Windows1252);
        // An edit that makes a sealed card too large is refused; the merge then has nothing to bring.
        const auto edited = [this](const std::string& card, const CardKind& kind, const std::string& field,
                                   const std::string& value) {
            std::vector<std::string> values = before.at(card);
            values[valueIndex(kind, values, field)] = textValue(value);
            return mayRefuseIn(parentPath(card), {value}, values);
        };
        if (!write(other, "edit-card", {}, {theirs, theirField + "=" + theirValue},
                   edited(theirs, theirKind, theirField, theirValue)) ||
            !write(work, "edit-card", {}, {mine, myField + "=" + myValue}, edited(mine, myKind, myField, myValue)))
            return;
        ASSERT_TRUE(write(work, "merge", {"--base", base}, {other}));
        expectEdit(mine, myKind, myField, myValue);
        expectEdit(theirs, theirKind, theirField, theirValue);
    }
    // The whole wallet as JSON into a new wallet of the same format: every
    // node below the root comes back.
    void dumpAndImport()
    {
        const std::string dump = dir.file("dump.json");
        ASSERT_EQ(tool("dump", {"--decrypt", "-o", dump}, {work}).status, 0);
        std::filesystem::remove(work);
        makeWallet(work, variant(), 0, {.categories = 0, .cards = 0});
        ASSERT_TRUE(write(work, "import", {}, {dump}));
        expected[""] = readSnapshot(work).value_or(Snapshot())[""];
    }
    // What another manager's format carries of a card: Bitwarden's JSON
    // every kind and field (a field it has no place for goes as a custom
    // field, the kind marked); KeePassXC's CSV, with no kinds and no custom
    // fields, only the name and the notes, and a login's user name, password
    // and URL (a login with none of them comes back as a note); the other
    // fields come back as lines after the notes.
    struct Carriage {
        const char* format;
        // The fields compared, by name, of the cards of `columnKinds`; none:
        // every field of every card, and the kind.
        std::vector<std::string> fields;
        std::vector<CardType> columnKinds;
    };
    // The cards as another manager's file, imported into a new wallet of the
    // same format: each comes back with what the format carries. Categories
    // are not compared, since a name may hold the "/" that separates the
    // format's folders; line ends are compared as LF, since the imports of
    // other managers' files make every line end one. In a classic wallet in
    // Windows-1252 the import may be refused for a card its sealed category
    // cannot hold.
    void exportAndImport(const Carriage& carriage)
    {
        const std::string exported = dir.file("exported");
        ASSERT_EQ(tool("export", {"--decrypt", "--format", carriage.format, "-o", exported}, {work}).status, 0);
        std::filesystem::remove(work);
        makeWallet(work, variant(), 0, {.categories = 0, .cards = 0});
        // A card too large to be sealed goes whole into a category that is not encrypted.
        const bool imported =
            write(work, "import-from",
                  {"--format", carriage.format, variant().format == WalletFormat::Strong ? "--strong" : "--classic",
                   "--yes"},
                  {exported}, classic1252());
        if (!imported) {
            expected = readSnapshot(work).value_or(Snapshot());
            return;
        }
        carrying = &carriage;
        expected = carriedCards(before, before);
    }
    // The cards of `snapshot` by name (names are unique), as far as the
    // format carries them: the name, the notes and the fields (texts with LF
    // line ends); all of them with the kind and the time, or those named (an
    // empty value for a kind without the field). A field that repeats the
    // card's name counts as empty, since the formats keep one name and an
    // empty site name comes back as the name. The notes of a card of
    // `reference` keep no more than the reference's when they begin with
    // them, since the format brings other fields back there.
    Snapshot carriedCards(const Snapshot& snapshot, const Snapshot& reference) const
    {
        std::map<std::string, std::string> referenceNotes;
        for (const auto& [path, values] : reference) {
            if (!isCategoryPath(path))
                referenceNotes[values[kNameValue]] = lineFeeds(values[3]);
        }
        Snapshot cards;
        for (const auto& [path, values] : snapshot) {
            if (isCategoryPath(path))
                continue;
            const CardKind& kind = kindOf(values);
            const bool everything = carrying->fields.empty();
            std::string notes = lineFeeds(values[3]);
            const auto expectedNotes = referenceNotes.find(values[kNameValue]);
            if (!everything && expectedNotes != referenceNotes.end() &&
                notes.substr(4).starts_with(expectedNotes->second.substr(4)))
                notes = expectedNotes->second;
            const auto fieldValue = [&](std::size_t field) {
                const std::string& value = values[values.size() - kind.fields.size() + field];
                if (kind.fields[field].type != FieldType::Text)
                    return value;
                return value == values[kNameValue] ? textValue("") : lineFeeds(value);
            };
            std::vector<std::string> kept{values[kNameValue], notes};
            if (everything) {
                kept.insert(kept.end(), {values[0], values[kTimeValue]});
                for (std::size_t field = 0; field < kind.fields.size(); ++field)
                    kept.push_back(fieldValue(field));
            }
            // A login whose columns are all empty comes back as a note.
            std::vector<std::string> columns;
            if (std::ranges::find(carrying->columnKinds, kind.type) != carrying->columnKinds.end()) {
                for (const std::string& name : carrying->fields) {
                    const int field = kind.findField(name);
                    columns.push_back(field < 0 ? textValue("") : fieldValue(static_cast<std::size_t>(field)));
                }
            }
            if (std::ranges::any_of(columns, [](const std::string& value) { return value != textValue(""); }))
                kept.insert(kept.end(), columns.begin(), columns.end());
            cards[values[kNameValue]] = kept;
        }
        return cards;
    }
    // A card's text value with every line end made LF.
    static std::string lineFeeds(const std::string& value)
    {
        return textValue(Interchange::normalizeLines(value.substr(4)));
    }
    void bitwardenJson() { exportAndImport(kBitwarden); }
    void keePassXcCsv() { exportAndImport(kKeePassXc); }
    static inline const Carriage kBitwarden{"bitwarden-json", {}, {}};
    static inline const Carriage kKeePassXc{
        "keepassxc-csv", {"username", "password", "url"}, {CardType::Password, CardType::WebSite}};
    // Locked and unlocked in the document, the sealed cards sealed and opened
    // again; an edit afterwards writes them.
    void lockAndUnlock()
    {
        OpenedWallet wallet;
        wallet.doc.setClassicCodePage(variant().codePage);
        ASSERT_TRUE(wallet.doc.openWalletFile(fromNativePath(work)));
        ASSERT_EQ(wallet.doc.obtainDocumentKey(), CWalletDoc::kKeyHeld);
        ASSERT_TRUE(wallet.doc.decryptAllCategories());
        wallet.doc.lock();
        ASSERT_FALSE(wallet.doc.isUnlocked());
        ASSERT_EQ(wallet.doc.obtainDocumentKey(), CWalletDoc::kKeyHeld);
        ASSERT_TRUE(wallet.doc.decryptAllCategories());
        Snapshot unlocked;
        collectValues(wallet.doc.getRoot(), "", unlocked);
        if (const std::string differing = differences(before, unlocked); !differing.empty())
            ADD_FAILURE() << "values changed in memory by the lock:\n" << differing;
        auto card = createCard(CardType::FreeForm);
        card->setName("After the lock");
        card->setParent(&wallet.doc.getRoot());
        expected["After the lock"] = anyValues(*card);
        ASSERT_TRUE(wallet.doc.addCard(wallet.doc.getRoot(), std::move(card)));
    }

    TempDir dir;
    RegistryScope registry;
    EnvScope driveC{"KELDRA_DRIVE_C", dir.path().string()};
    EnvScope toolKdf{"KELDRA_STRONG_KDF", "3,65536"};
    CheapKdfScope cheapKdf;
    const std::string passwordFile = dir.file("pw");
    const std::string base = dir.file("base.wal");
    const std::string work = dir.file("work.wal");
    Snapshot before, expected;
    // Set by a path through another manager's format: what it carries.
    const Carriage* carrying = nullptr;
    Generated::Generator pick{0};
};

const WritePaths::Path WritePaths::kPaths[] = {
    {"add-card", &WritePaths::addCard},
    {"edit-card", &WritePaths::editCard},
    {"add-category", &WritePaths::addCategory},
    {"move", &WritePaths::move},
    {"copy", &WritePaths::copy},
    {"delete", &WritePaths::remove},
    {"rename", &WritePaths::rename},
    {"compact", &WritePaths::compact},
    {"convert both ways", &WritePaths::convertBothWays},
    {"merge", &WritePaths::merge},
    {"dump and import", &WritePaths::dumpAndImport},
    {"Bitwarden JSON export and import", &WritePaths::bitwardenJson},
    {"KeePassXC CSV export and import", &WritePaths::keePassXcCsv},
    {"lock and unlock", &WritePaths::lockAndUnlock},
};

TEST_P(WritePaths, KeepEveryValueNobodyChanged)
{
    writeFile(passwordFile, std::string(kPassword) + "\n");
    for (const std::uint32_t seed : propertySeeds()) {
        makeWallet(base, variant(), seed);
        const std::optional<Snapshot> made = readSnapshot(base);
        ASSERT_TRUE(made) << "seed " << seed;
        before = *made;
        for (const Path& path : kPaths) {
            SCOPED_TRACE(std::string(path.name) + ", seed " + std::to_string(seed));
            pick = Generated::Generator(seed * 7919u + static_cast<std::uint32_t>(&path - kPaths));
            std::filesystem::copy_file(base, work, std::filesystem::copy_options::overwrite_existing);
            expected = before;
            carrying = nullptr;
            (this->*path.run)();
            const std::optional<Snapshot> after = readSnapshot(work);
            ASSERT_TRUE(after) << "the wallet does not open";
            const std::string differing =
                differences(expected, carrying ? carriedCards(*after, before) : *after);
            if (!differing.empty())
                ADD_FAILURE() << "values changed:\n" << differing;
        }
        std::filesystem::remove(base);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, WritePaths, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return variantName(info.param); });

} // namespace
