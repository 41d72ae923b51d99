/*
 * Streams a KeePass XML export through XmlStream into an ImportSource without holding the
 * document. Root is read as source.root, and each Group is read as a nested ImportedGroup, within
 * the depth and count limits. Each Entry's strings, tags, times, attachment names and history
 * count are gathered into EntryParts, checked, and turned into an ImportedEntry for addEntry.
 * Attachments and history are noted as skipped. Any failure writes `error` and returns false
 * through each eachChildElement, so the first false ends the read.
 */
#include "KeePassXml.h"

#include "CardMapping.h"
#include "InterchangeLimits.h"
#include "InterchangeText.h"
#include "XmlStream.h"

#include <cstring>

namespace Interchange {

namespace {

// The entry's strings that a field of the card mapping takes.
struct StandardString {
    const char* name;
    const char* key;
};
// Any other string keeps an empty key, so it goes into the card's notes under its own name. Title
// becomes the entry's title instead.
constexpr StandardString kStandardStrings[] = {
    {"UserName", "username"},
    {"Password", "password"},
    {"URL", "url"},
    {"Notes", "notes"},
    {"otp", "otp"},
};

const char* const kNoDatabase = "The file holds no KeePass database (no KeePassFile/Root element).";
const char* const kSecondDatabase = "The file holds more than one KeePass database (a second KeePassFile/Root "
                                    "element), which no KeePass export has; export each database on its own.";

// KeePass writes "True" and "False".
bool isTrue(std::string_view value) { return !value.empty() && std::strchr("1tTyY", value.front()); }

// Why an entry's attachments are left out, all in one reason.
std::string attachmentsSkipped(const std::vector<std::string>& names)
{
    // For example, {"a.pdf", "b.txt"} gives: attachments "a.pdf", "b.txt", which a card cannot
    // hold.
    std::string reason = names.size() == 1 ? "attachment " : "attachments ";
    for (std::size_t i = 0; i < names.size(); ++i)
        reason += (i ? ", \"" : "\"") + nameInMessage(names[i]) + "\"";
    return reason + ", which a card cannot hold";
}

// What an entry holds, gathered as it streams in; the texts it keeps come
// to kMaxEntryBytes at most (beyond, the entry is only noted as too large).
struct EntryParts {
    struct String {
        std::string name;
        std::string value;
        bool isProtected = false;
    };
    std::string title;
    std::vector<String> strings;
    std::string tags;
    std::string modified;
    std::string created;
    std::string expires;
    std::string expiryTime;
    std::vector<std::string> attachments;
    std::size_t versions = 0;
    std::size_t bytes = 0;
    bool tooLarge = false;

    // Counts a text the entry holds, with a little for the item it makes;
    // once they come to more than kMaxEntryBytes, the entry is too large
    // and its strings and attachments are let go.
    void count(const std::string& text)
    {
        // kItemBytes stands for each kept item's own overhead. Once set, tooLarge stays set for
        // the entry.
        bytes += text.size() + kItemBytes;
        tooLarge = tooLarge || bytes > kMaxEntryBytes;
        if (tooLarge) {
            // Swapping with empty vectors releases their memory, where clear would keep the
            // capacity.
            std::vector<String>().swap(strings);
            std::vector<std::string>().swap(attachments);
        }
    }

private:
    static constexpr std::size_t kItemBytes = 32;
};

class Reader {
public:
    Reader(XmlStream& xml, ImportSource& source, std::string& error) : xml(xml), source(source), error(error) {}

    bool readDocument()
    {
        bool declaresType = false;
        // declaresType lets a document type get its own message rather than the parser's.
        if (!xml.toDocumentElement(declaresType)) {
            if (declaresType)
                return fail("The file declares a document type, which a KeePass export never has.");
            return failParse();
        }
        if (!xml.atElement("KeePassFile"))
            return fail(kNoDatabase);
        // Every child is looked at: a second database is refused rather than left out.
        bool found = false;
        const bool read = xml.eachChildElement([&] {
            if (!xml.atElement("Root"))
                return xml.skip();
            if (found)
                return fail(kSecondDatabase);
            found = true;
            return readGroup(source.root, 0);
        });
        if (!read)
            return failed();
        if (!found)
            return fail(kNoDatabase);
        // The rest is read too: a file cut after its last entry is refused.
        return xml.toEnd() || failParse();
    }

private:
    bool fail(const std::string& message)
    {
        error = message;
        return false;
    }

    bool failParse() { return fail(xml.parseError()); }

    // A visit failed: with its own message, or the parser's.
    bool failed() { return error.empty() ? failParse() : false; }

    bool checked(const std::string& value, const std::string& where)
    {
        // The message names the place, such as a group or an entry.
        if (value.size() > kMaxValueBytes)
            return fail(where + ": a value is longer than " + std::to_string(kMaxValueBytes) + " bytes.");
        if (!isUtf8(value))
            return fail(where + ": a value is not UTF-8.");
        return true;
    }

    // Keeps one byte beyond what a value may hold, so that `checked` tells a longer one.
    bool takeText(std::string& value) { return xml.takeText(value, kMaxValueBytes); }

    // The reader stands on the group's element (or on Root). Its notes and
    // tags become the notes of its category.
    bool readGroup(ImportedGroup& group, std::size_t depth)
    {
        std::string tags;
        const bool read = xml.eachChildElement([&] {
            if (xml.atElement("Entry"))
                return readEntry(group);
            if (xml.atElement("Group"))
                return readSubgroup(group, depth);
            // Root's own Name, Notes and Tags are passed over. Its children are kept, and
            // liftDatabaseRoot can later lift the single database group.
            if (depth == 0)
                return xml.skip();
            std::string* text = xml.atElement("Name")    ? &group.name
                                : xml.atElement("Notes") ? &group.notes
                                : xml.atElement("Tags")  ? &tags
                                                         : nullptr;
            // The message names the group by whatever name has been read so far, which may be
            // empty when Notes comes first.
            return text ? takeText(*text) && checked(*text, groupWhere(group)) : xml.skip();
        });
        if (!read)
            return failed();
        // The tags are added after normalising, and the whole is checked after. For example, notes
        // "a\r\nb" and tags "x" give "a\nb\nTags: x".
        group.notes = normalizeLines(group.notes);
        if (!tags.empty())
            group.notes += (group.notes.empty() ? "Tags: " : "\nTags: ") + tags;
        return checked(group.notes, groupWhere(group));
    }

    static std::string groupWhere(const ImportedGroup& group) { return "group \"" + nameInMessage(group.name) + "\""; }

    bool readSubgroup(ImportedGroup& group, std::size_t depth)
    {
        // Counted across the whole file before the check, so the group after the kMaxGroups-th one
        // fails the import.
        if (++source.groupCount > kMaxGroups)
            return fail("more than " + std::to_string(kMaxGroups) + " groups.");
        if (depth + 1 > kMaxDepth)
            return fail(groupWhere(group) + ": groups are nested deeper than " + std::to_string(kMaxDepth) +
                        " levels.");
        return readGroup(*group.groups.emplace_back(std::make_unique<ImportedGroup>()), depth + 1);
    }

    bool readEntry(ImportedGroup& group)
    {
        // The running count also numbers the entry in its messages.
        if (++source.entryCount > kMaxEntries)
            return fail("more than " + std::to_string(kMaxEntries) + " entries.");
        EntryParts parts;
        const bool read = xml.eachChildElement([&] {
            if (xml.atElement("String"))
                return readString(parts);
            if (xml.atElement("Tags"))
                return takeText(parts.tags);
            if (xml.atElement("Times"))
                return readTimes(parts);
            if (xml.atElement("Binary"))
                return readAttachment(parts);
            // Only the earlier versions are counted. Their contents are skipped and never
            // imported.
            if (xml.atElement("History"))
                return xml.eachChildElement([&] {
                    parts.versions += xml.atElement("Entry") ? 1 : 0;
                    return xml.skip();
                });
            return xml.skip();
        });
        return read ? makeEntry(group, parts) : failed();
    }

    bool readString(EntryParts& parts)
    {
        EntryParts::String string;
        const bool read = xml.eachChildElement([&] {
            if (xml.atElement("Key"))
                return takeText(string.name);
            if (xml.atElement("Value")) {
                // A Protected value was encrypted by KeePass. makeEntry refuses the import when it
                // finds one.
                string.isProtected = isTrue(xml.attribute("Protected"));
                return takeText(string.value);
            }
            return xml.skip();
        });
        if (!read)
            return false;
        // The title is kept even when the entry turns out too large, so its messages can still
        // name it.
        if (string.name == "Title")
            parts.title = string.value;
        parts.count(string.name);
        parts.count(string.value);
        if (!parts.tooLarge)
            parts.strings.push_back(std::move(string));
        return true;
    }

    bool readTimes(EntryParts& parts)
    {
        return xml.eachChildElement([&] {
            std::string* time = xml.atElement("LastModificationTime") ? &parts.modified
                : xml.atElement("CreationTime")                     ? &parts.created
                : xml.atElement("Expires")                          ? &parts.expires
                : xml.atElement("ExpiryTime")                       ? &parts.expiryTime
                                                                    : nullptr;
            // Times stay as text. Only the modification time is parsed later, and Created and
            // ExpiryTime become labelled values.
            return time ? takeText(*time) : xml.skip();
        });
    }

    bool readAttachment(EntryParts& parts)
    {
        std::string key;
        // The attachment's Key is its name. The rest of the Binary element is skipped.
        const bool read = xml.eachChildElement([&] { return xml.atElement("Key") ? takeText(key) : xml.skip(); });
        parts.count(key);
        if (read && !parts.tooLarge)
            parts.attachments.push_back(std::move(key));
        return read;
    }

    bool makeEntry(ImportedGroup& group, EntryParts& parts)
    {
        ImportedEntry entry;
        entry.title = parts.title;
        // For example: entry 12 ("Mail" in "Work").
        entry.where = "entry " + std::to_string(source.entryCount) + " (\"" + nameInMessage(entry.title) + "\" in \"" + nameInMessage(group.name) + "\")";
        if (!checked(entry.title, entry.where))
            return false;
        for (EntryParts::String& string : parts.strings) {
            // One protected string fails the whole import, not only this entry.
            if (string.isProtected)
                return fail(entry.where + ": \"" + string.name + "\" is protected (encrypted) in this file; export the database as plain XML.");
            // Each value is normalised before it is checked, so the limit applies to the
            // normalised text.
            const std::string value = normalizeLines(string.value);
            if (!checked(string.name, entry.where) || !checked(value, entry.where))
                return false;
            // Title was already taken as entry.title and is not added again as a value.
            if (string.name == "Title")
                continue;
            const char* key = "";
            for (const StandardString& standard : kStandardStrings) {
                if (string.name == standard.name)
                    key = standard.key;
            }
            // `add` drops empty values, so strings with no value leave nothing.
            entry.add(key, string.name, value);
        }
        if (!checked(parts.tags, entry.where))
            return false;
        entry.add("", "Tags", parts.tags);
        // A time that does not parse leaves `modified` at -1.
        if (const auto modified = parseIsoTime(parts.modified))
            entry.modified = *modified;
        entry.add("", "Created", parts.created);
        // ExpiryTime is kept only when Expires is true, as a labelled value under "Expires".
        if (isTrue(parts.expires))
            entry.add("", "Expires", parts.expiryTime);
        // Attachments and history are reported even for an entry that is then skipped as too
        // large.
        if (!parts.attachments.empty())
            source.skipped.push_back({entry.where, attachmentsSkipped(parts.attachments)});
        if (parts.versions > 0)
            source.skipped.push_back({entry.where, std::to_string(parts.versions) + " earlier version(s) kept in its history"});
        if (parts.tooLarge) {
            // A too-large entry is passed to skipEntryOverValueLimit and is never added as a card.
            skipEntryOverValueLimit(source, entry.where);
            return true;
        }
        // With none of the login fields, the entry becomes a note. Otherwise it stays the default
        // Login.
        if (!entry.find("username") && !entry.find("password") && !entry.find("url"))
            entry.kind = EntryKind::Note;
        // addEntry makes the card in `group` at once, so the next entry starts from empty parts.
        addEntry(source, group, entry);
        return true;
    }

    XmlStream& xml;
    ImportSource& source;
    std::string& error;
};

bool readFrom(std::unique_ptr<XmlStream> xml, ImportSource& source, std::string& error)
{
    if (!xml) {
        error = "Cannot open file!";
        return false;
    }
    // The file version and the in-memory version share this path, so both give the same results
    // and messages.
    return Reader(*xml, source, error).readDocument();
}

} // namespace

bool looksLikeKeePassXml(std::string_view text)
{
    text = withoutBom(text);
    // This is a cheap sniff, not a parse. After an optional BOM and whitespace the text must start
    // with '<', and "<KeePassFile" must appear within the first 4096 bytes.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text[start] == '<' && text.substr(0, 4096).find("<KeePassFile") != std::string_view::npos;
}

bool readKeePassXml(std::string_view text, ImportSource& source, std::string& error) { return readFrom(XmlStream::fromMemory(text), source, error); }

// Streams from the file, so the export is never held in memory as one text.
bool readKeePassXmlFile(const std::string& path, ImportSource& source, std::string& error)
{
    return readFrom(XmlStream::fromFile(path), source, error);
}

} // namespace Interchange
