#include "KeePassXml.h"

#include "CardMapping.h"
#include "InterchangeLimits.h"
#include "InterchangeText.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <memory>

namespace Interchange {

namespace {

#if LIBXML_VERSION >= 21200
using XmlError = const xmlError*;
#else
using XmlError = xmlErrorPtr;
#endif

// No network, no external entity; entities are not substituted, and a file
// that declares a document type is refused before any of its elements.
constexpr int kParseOptions = XML_PARSE_NONET;

// The entry's strings that a field of the card mapping takes.
struct StandardString {
    const char* name;
    const char* key;
};
constexpr StandardString kStandardStrings[] = {
    {"UserName", "username"},
    {"Password", "password"},
    {"URL", "url"},
    {"Notes", "notes"},
};

const char* text(const xmlChar* chars) { return reinterpret_cast<const char*>(chars); }

bool named(const xmlNode* node, const char* name) { return node->type == XML_ELEMENT_NODE && std::strcmp(text(node->name), name) == 0; }

const xmlNode* child(const xmlNode* node, const char* name)
{
    for (const xmlNode* c = node ? node->children : nullptr; c; c = c->next) {
        if (named(c, name))
            return c;
    }
    return nullptr;
}

template <typename Visit>
void forEachChild(const xmlNode* node, const char* name, const Visit& visit)
{
    for (const xmlNode* c = node ? node->children : nullptr; c; c = c->next) {
        if (named(c, name))
            visit(c);
    }
}

// The text inside an element; empty when there is no element.
std::string textOf(const xmlNode* node)
{
    if (!node)
        return {};
    xmlChar* content = xmlNodeGetContent(node);
    std::string result = content ? text(content) : "";
    xmlFree(content);
    return result;
}

std::string childText(const xmlNode* node, const char* name) { return textOf(child(node, name)); }

// KeePass writes "True" and "False".
bool isTrue(std::string_view value) { return !value.empty() && std::strchr("1tTyY", value.front()); }

bool isProtected(const xmlNode* value)
{
    xmlChar* flag = xmlGetProp(value, reinterpret_cast<const xmlChar*>("Protected"));
    const bool result = flag && isTrue(text(flag));
    xmlFree(flag);
    return result;
}

// Keeps the first error the parser reports, as "line N: what."
void keepFirstError(void* context, XmlError error)
{
    auto& message = *static_cast<std::string*>(context);
    if (!message.empty() || !error || error->level < XML_ERR_ERROR)
        return;
    std::string what = error->message ? error->message : "the XML is not well-formed";
    while (!what.empty() && std::isspace(static_cast<unsigned char>(what.back())))
        what.pop_back();
    std::replace(what.begin(), what.end(), '\n', ' ');
    if (!what.empty() && what.back() != '.' && what.back() != '!')
        what += '.';
    message = "line " + std::to_string(error->line) + ": " + what;
}

// Walks the document as the parser reads it: only the entry at hand is
// held whole (expanded), and the parser frees it once it is passed.
class Reader {
public:
    Reader(xmlTextReaderPtr reader, ImportSource& source, std::string& error) : reader(reader), source(source), error(error)
    {
        xmlTextReaderSetStructuredErrorHandler(reader, keepFirstError, &parseError);
    }

    bool readDocument()
    {
        if (!toRootElement())
            return false;
        if (!enterChild("Root"))
            return parseError.empty() ? fail("The file holds no KeePass database (no KeePassFile/Root element).") : failParse();
        return readGroup(source.root, 0);
    }

private:
    bool fail(const std::string& message)
    {
        error = message;
        return false;
    }

    bool failParse() { return fail(parseError.empty() ? "The file is not well-formed XML." : parseError); }

    // Moves to the next node; false at the end or on a parse error.
    bool next()
    {
        if (positioned) {
            positioned = false;
            return true;
        }
        return xmlTextReaderRead(reader) == 1 && parseError.empty();
    }

    // Moves past the element at hand with all it holds.
    bool skip()
    {
        const int moved = xmlTextReaderNext(reader);
        positioned = moved == 1;
        return moved >= 0 && parseError.empty();
    }

    bool atElement(const char* name) const
    {
        return xmlTextReaderNodeType(reader) == XML_READER_TYPE_ELEMENT && std::strcmp(text(xmlTextReaderConstLocalName(reader)), name) == 0;
    }

    bool toRootElement()
    {
        while (next()) {
            const int type = xmlTextReaderNodeType(reader);
            if (type == XML_READER_TYPE_DOCUMENT_TYPE)
                return fail("The file declares a document type, which a KeePass export never has.");
            if (type == XML_READER_TYPE_ELEMENT)
                return atElement("KeePassFile") || fail("The file holds no KeePass database (no KeePassFile/Root element).");
        }
        return failParse();
    }

    // Hands each child element of the element at hand to `visit`, which
    // moves past it; true at the element's end, false when a visit or the
    // parser fails.
    template <typename Visit>
    bool eachChildElement(const Visit& visit)
    {
        if (xmlTextReaderIsEmptyElement(reader))
            return true;
        const int level = xmlTextReaderDepth(reader);
        while (next()) {
            const int type = xmlTextReaderNodeType(reader);
            if (type == XML_READER_TYPE_END_ELEMENT && xmlTextReaderDepth(reader) == level)
                return true;
            if (type == XML_READER_TYPE_ELEMENT && !visit())
                return false;
        }
        return false;
    }

    // From an element to its child element `name`, passing the others.
    bool enterChild(const char* name)
    {
        bool found = false;
        eachChildElement([&] {
            found = atElement(name);
            return !found && skip();
        });
        return found;
    }

    bool checked(const std::string& value, const std::string& where)
    {
        if (value.size() > kMaxValueBytes)
            return fail(where + ": a value is longer than " + std::to_string(kMaxValueBytes) + " bytes.");
        if (!isUtf8(value))
            return fail(where + ": a value is not UTF-8.");
        return true;
    }

    // The text of the element at hand, which is then passed.
    bool takeText(std::string& value)
    {
        const xmlNode* node = xmlTextReaderExpand(reader);
        if (!node)
            return failParse();
        value = textOf(node);
        return skip() || failParse();
    }

    // The reader stands on the group's element (or on Root).
    bool readGroup(ImportedGroup& group, std::size_t depth)
    {
        const bool read = eachChildElement([&] {
            if (atElement("Entry"))
                return readEntry(group);
            if (atElement("Group"))
                return readSubgroup(group, depth);
            if (atElement("Name") && depth > 0)
                return takeText(group.name);
            return skip() || failParse();
        });
        return read || (error.empty() && failParse());
    }

    bool readSubgroup(ImportedGroup& group, std::size_t depth)
    {
        if (++source.groupCount > kMaxGroups)
            return fail("more than " + std::to_string(kMaxGroups) + " groups.");
        if (depth + 1 > kMaxDepth)
            return fail("group \"" + group.name + "\": groups are nested deeper than " + std::to_string(kMaxDepth) + " levels.");
        // Only the innermost group gets children, so this reference holds
        // while the group is read.
        ImportedGroup& sub = group.groups.emplace_back();
        return readGroup(sub, depth + 1) && checked(sub.name, "group \"" + group.name + "\"");
    }

    bool readEntry(ImportedGroup& group)
    {
        if (++source.entryCount > kMaxEntries)
            return fail("more than " + std::to_string(kMaxEntries) + " entries.");
        const xmlNode* node = xmlTextReaderExpand(reader);
        if (!node)
            return failParse();
        ImportedEntry entry;
        forEachChild(node, "String", [&](const xmlNode* string) {
            if (childText(string, "Key") == "Title")
                entry.title = childText(string, "Value");
        });
        entry.where = "entry " + std::to_string(source.entryCount) + " (\"" + entry.title + "\" in \"" + group.name + "\")";
        if (!checked(entry.title, entry.where) || !readStrings(node, entry))
            return false;
        const std::string tags = childText(node, "Tags");
        if (!checked(tags, entry.where))
            return false;
        entry.add("", "Tags", tags);
        const xmlNode* times = child(node, "Times");
        if (const auto modified = parseIsoTime(childText(times, "LastModificationTime")))
            entry.modified = *modified;
        entry.add("", "Created", childText(times, "CreationTime"));
        if (isTrue(childText(times, "Expires")))
            entry.add("", "Expires", childText(times, "ExpiryTime"));
        forEachChild(node, "Binary", [&](const xmlNode* binary) {
            source.skipped.push_back({entry.where, "attachment \"" + childText(binary, "Key") + "\", which a card cannot hold"});
        });
        std::size_t versions = 0;
        forEachChild(child(node, "History"), "Entry", [&](const xmlNode*) { ++versions; });
        if (versions > 0)
            source.skipped.push_back({entry.where, std::to_string(versions) + " earlier version(s) kept in its history"});
        if (!entry.find("username") && !entry.find("password") && !entry.find("url"))
            entry.kind = EntryKind::Note;
        addEntry(source, group, entry);
        return skip() || failParse();
    }

    bool readStrings(const xmlNode* node, ImportedEntry& entry)
    {
        for (const xmlNode* string = node->children; string; string = string->next) {
            if (!named(string, "String"))
                continue;
            const std::string name = childText(string, "Key");
            const xmlNode* value = child(string, "Value");
            if (value && isProtected(value))
                return fail(entry.where + ": \"" + name + "\" is protected (encrypted) in this file; export the database as plain XML.");
            const std::string content = normalizeLines(textOf(value));
            if (!checked(name, entry.where) || !checked(content, entry.where))
                return false;
            if (name == "Title")
                continue;
            const char* key = "";
            for (const StandardString& standard : kStandardStrings) {
                if (name == standard.name)
                    key = standard.key;
            }
            entry.add(key, name, content);
        }
        return true;
    }

    xmlTextReaderPtr reader;
    ImportSource& source;
    std::string& error;
    std::string parseError;
    // After skip(): the reader already stands on the next node.
    bool positioned = false;
};

struct ReaderFree {
    void operator()(xmlTextReaderPtr reader) const { xmlFreeTextReader(reader); }
};
using ReaderHandle = std::unique_ptr<xmlTextReader, ReaderFree>;

bool readWith(ReaderHandle reader, ImportSource& source, std::string& error)
{
    if (!reader) {
        error = "The XML reader could not be started.";
        return false;
    }
    return Reader(reader.get(), source, error).readDocument();
}

void startLibxml()
{
    static const bool started = [] {
        xmlInitParser();
        return true;
    }();
    (void)started;
}

// The file's bytes for the parser, up to what an import takes.
struct FileFeed {
    std::ifstream in;
    std::size_t fed = 0;
};

int feedFile(void* context, char* buffer, int length)
{
    auto& feed = *static_cast<FileFeed*>(context);
    feed.in.read(buffer, length);
    if (feed.in.bad())
        return -1;
    feed.fed += static_cast<std::size_t>(feed.in.gcount());
    return feed.fed > kMaxInputBytes ? -1 : static_cast<int>(feed.in.gcount());
}

int closeFeed(void*) { return 0; }

} // namespace

bool looksLikeKeePassXml(std::string_view text)
{
    text = withoutBom(text);
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text[start] == '<' && text.substr(0, 4096).find("<KeePassFile") != std::string_view::npos;
}

bool readKeePassXml(std::string_view text, ImportSource& source, std::string& error)
{
    startLibxml();
    return readWith(ReaderHandle(xmlReaderForMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kParseOptions)), source,
                    error);
}

bool readKeePassXmlFile(const std::string& path, ImportSource& source, std::string& error)
{
    startLibxml();
    FileFeed feed{std::ifstream(path, std::ios::binary)};
    if (!feed.in) {
        error = "Cannot open file!";
        return false;
    }
    return readWith(ReaderHandle(xmlReaderForIO(feedFile, closeFeed, &feed, nullptr, nullptr, kParseOptions)), source, error);
}

} // namespace Interchange
