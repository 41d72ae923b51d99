// Broken and hostile files: one clear message naming the line or the
// entry, never a crash; and what the detection says of uncertain content.
#include "InterchangeSupport.h"

#include "interchange/InterchangeLimits.h"

using namespace Interchange;

namespace {

// Builds a KeePass 2 XML document whose groups nest depth levels, each named "g", opening every
// group before any is closed. With 70 levels it goes past the 64-level limit, and the message
// names the innermost group "g".
std::string nestedGroups(int depth)
{
    std::string xml = "<KeePassFile><Root>";
    for (int i = 0; i < depth; ++i)
        xml += "<Group><Name>g</Name>";
    for (int i = 0; i < depth; ++i)
        xml += "</Group>";
    return xml + "</Root></KeePassFile>";
}

std::string manyRows(std::size_t rows)
{
    std::string csv = "name,url,username,password\n";
    for (std::size_t i = 0; i < rows; ++i)
        csv += "n,https://x,u,p\n";
    return csv;
}

// Wraps a comma-separated list of item objects in an unencrypted export with an empty folder list,
// so each case varies only its items.
std::string bitwardenItems(const std::string& items)
{
    return "{\"encrypted\": false, \"folders\": [], \"items\": [" + items + "]}";
}

// Builds an export with one folder, id "f", whose name is pasted in unescaped. Callers pass only
// letters and slashes, so the JSON stays valid.
std::string bitwardenFolder(const std::string& name)
{
    return "{\"folders\": [{\"id\": \"f\", \"name\": \"" + name + "\"}], \"items\": []}";
}

// Concatenates text times times; zero times gives an empty string.
std::string repeatedText(const std::string& text, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// Items of a type no card kind holds.
std::string skippedItems(std::size_t count) { return repeatedText(R"({"type": 9},)", count - 1) + R"({"type": 9})"; }

} // namespace

// Each broken or hostile input must make readImport return false with exactly one message. The
// message names the line, or the numbered entry, item, folder or collection, counted from 1.
TEST(HostileInput, OneMessageNamingTheLineOrEntry)
{
    // format picks the reader to run; error is the whole expected message, compared for equality
    // and not searched as a substring.
    struct Case {
        const char* name;
        Format format;
        std::string text;
        std::string error;
    };
    // Two valid items come before the broken one, so the message must count past them and report
    // item 3.
    const std::string goodItem = R"({"type": 2, "name": "ok", "notes": "n"})";
    const Case cases[] = {
        {"truncated XML", Format::KeePassXml, fixture("keepassxc.xml").substr(0, 3000), "line 80: Specification mandates value for attribute Prote."},
        {"XML groups too deep", Format::KeePassXml, nestedGroups(70), "group \"g\": groups are nested deeper than 64 levels."},
        {"XML protected value", Format::KeePassXml,
         "<KeePassFile><Root><Group><Name>G</Name><Entry><String><Key>Title</Key><Value>T</Value></String>"
         "<String><Key>Password</Key><Value Protected=\"True\">abc=</Value></String></Entry></Group></Root></KeePassFile>",
         "entry 1 (\"T\" in \"G\"): \"Password\" is protected (encrypted) in this file; export the database as plain XML."},
        {"XML in Latin-1 bytes", Format::KeePassXml,
         "<KeePassFile><Root><Group><Name>G</Name><Entry><String><Key>Title</Key><Value>Gr\xFC\xDF" "e</Value></String></Entry>"
         "</Group></Root></KeePassFile>",
         "line 1: Input is not proper UTF-8, indicate encoding ! Bytes: 0xFC 0xDF 0x65 0x3C."},
        {"XML declaring entities", Format::KeePassXml,
         "<?xml version=\"1.0\"?>\n<!DOCTYPE KeePassFile [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
         "<KeePassFile><Root><Group><Name>&b;</Name></Group></Root></KeePassFile>",
         "The file declares a document type, which a KeePass export never has."},
        {"not XML at all", Format::KeePassXml, std::string("\x00\x01\x02\xFF garbage", 13), "line 1: Document is empty."},
        {"XML cut after its database", Format::KeePassXml, "<KeePassFile><Root><Group><Name>G</Name></Group></Root>",
         "line 1: Extra content at the end of the document."},
        {"XML without a database", Format::KeePassXml, "<html/>", "The file holds no KeePass database (no KeePassFile/Root element)."},
        {"XML of two databases", Format::KeePassXml,
         "<KeePassFile><Root><Group><Name>A</Name></Group></Root><Meta/><Root><Group><Name>B</Name></Group></Root></KeePassFile>",
         "The file holds more than one KeePass database (a second KeePassFile/Root element), which no KeePass export has; export each "
         "database on its own."},
        {"JSON cut short", Format::BitwardenJson, fixture("bitwarden.json").substr(0, 500), "The file is not valid JSON."},
        {"JSON nested too deep", Format::BitwardenJson, std::string(100, '[') + std::string(100, ']'),
         "line 1: arrays and objects are nested deeper than 64 levels."},
        {"encrypted Bitwarden export", Format::BitwardenJson, R"({"encrypted": true, "items": []})",
         "The export is encrypted; export the vault as unencrypted JSON."},
        {"last item broken", Format::BitwardenJson, bitwardenItems(goodItem + "," + goodItem + R"(,{"type": 1, "name": "bad", "login": {"password": 5.5}})"),
         "item 3 (\"bad\"): \"password\" is not a text."},
        {"item in an unknown folder", Format::BitwardenJson, bitwardenItems(R"({"type": 2, "name": "x", "folderId": "nope"})"),
         "item 1 (\"x\"): \"folderId\" names no folder of the file."},
        {"collections of an item not a list", Format::BitwardenJson, bitwardenItems(R"({"type": 2, "name": "x", "collectionIds": "c"})"),
         "item 1 (\"x\"): \"collectionIds\" is not a list."},
        {"collection without a name", Format::BitwardenJson, R"({"collections": [{"id": "c"}], "items": []})",
         "collection 1: \"id\" and \"name\" must be texts."},
        {"item without a type", Format::BitwardenJson, bitwardenItems(R"({"name": "x"})"), "item 1 (\"x\"): \"type\" is not a number."},
        {"huge JSON value", Format::BitwardenJson, bitwardenItems(R"({"type": 2, "name": "x", "notes": ")" + std::string(70000, 'n') + "\"}"),
         "item 1 (\"x\"): \"notes\" is longer than 65536 bytes."},
        {"CSV row with a field missing", Format::ChromiumCsv, "name,url,username,password\na,b,c,d\ne,f,g\n",
         "line 3: 3 fields where the header has 4."},
        {"CSV header of another format", Format::FirefoxCsv, fixture("chromium.csv"),
         "line 1: the header does not name the columns of this format."},
        {"CSV date that is none", Format::KeePassXcCsv,
         "Group,Title,Username,Password,URL,Notes,Last Modified\nG,T,u,p,,,yesterday\n",
         "line 2: \"Last Modified\" is not a date and time (yesterday)."},
        {"too many entries", Format::ChromiumCsv, manyRows(kMaxEntries + 1), "line 200002: more than 200000 entries."},
        {"CSV header of long names", Format::ChromiumCsv, "name,url,username,password," + std::string(1000, 'c') + "\n",
         "line 1: the header is longer than 1024 bytes."},
        {"too many items, skipped ones too", Format::BitwardenJson, bitwardenItems(skippedItems(kMaxEntries + 1)),
         "item 200001: more than 200000 entries."},
        {"folder of a long name", Format::BitwardenJson, bitwardenFolder(std::string(70000, 'f')), "folder 1: \"name\" is longer than 65536 bytes."},
        {"folder nested too deep", Format::BitwardenJson, bitwardenFolder("a" + repeatedText("/a", 64)),
         "folder 1: \"name\" nests folders deeper than 64 levels."},
    };
    // SCOPED_TRACE tags any failure with the case name, since every case runs in this one loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh source and error for each case, so nothing left by an earlier case reaches the
        // comparison.
        ImportSource source;
        std::string error;
        // EXPECT rather than ASSERT: if a reader wrongly succeeds, its error is still compared and
        // the remaining cases still run.
        EXPECT_FALSE(readImport(c.format, c.text, source, error));
        EXPECT_EQ(error, c.error);
    }
}

// For content that fits one format, detectFormats must return exactly that format. It must return
// every candidate when several fit, and an empty list when none does, including empty and binary
// input.
TEST(HostileInput, DetectionIsCertainOrNamesTheCandidates)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<Format> formats;
    };
    // The byte-order-mark case checks that those leading bytes before the XML declaration do not
    // stop detection. The folders case repeats 3000 folders so that the part detection looks at
    // holds only folders and never reaches "items".
    const Case cases[] = {
        {"XML with a byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<KeePassFile><Root/></KeePassFile>", {Format::KeePassXml}},
        {"Bitwarden JSON", R"({"encrypted": false, "items": []})", {Format::BitwardenJson}},
        {"Bitwarden JSON whose folders fill the part looked at",
         R"({"encrypted": false, "folders": [)" + repeatedText(R"({"id": "f", "name": "Folder"},)", 3000) +
             R"({"id": "g", "name": "Last"}], "items": []})",
         {Format::BitwardenJson}},
        {"header with both browsers' columns", "name,url,username,password,httpRealm\n", {Format::ChromiumCsv, Format::FirefoxCsv}},
        {"CSV of unknown columns", "site,login,secret\n", {}},
        {"other JSON", R"({"entries": []})", {}},
        {"binary", std::string("\x7F" "ELF\x02\x01\x01\x00", 8), {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Vector equality also checks the order of the candidates, Chromium before Firefox for the
        // header that has both browsers' columns.
        EXPECT_EQ(detectFormats(c.text), c.formats);
    }
}

// Messages quote names of any length shortly, cut where a character starts,
// and one reason tells all the attachments of an entry.
TEST(HostileInput, LongNamesAreQuotedShortly)
{
    // 39 plain bytes come first, then a two-byte UTF-8 sequence at offsets 39 and 40, then 100
    // more. A 40-byte cut would split that sequence, so the quoted title stops after 39 bytes. The
    // 100-byte group name has no such sequence and is cut at 40.
    const std::string title = std::string(39, 't') + "\xC3\xA9" + std::string(100, 't');
    const std::string group(100, 'g');
    ImportSource source;
    std::string error;
    // The entry itself reads without error; the attachments and history only show up in
    // source.skipped. If reading fails, ASSERT stops the test and prints the error.
    ASSERT_TRUE(readImport(Format::KeePassXml,
                           "<KeePassFile><Root><Group><Name>" + group + "</Name><Entry><String><Key>Title</Key><Value>" + title +
                               "</Value></String><Binary><Key>a.txt</Key></Binary><Binary><Key>b.txt</Key></Binary>"
                               "<History><Entry/><Entry/></History></Entry></Group></Root></KeePassFile>",
                           source, error))
        << error;
    // Flattens each skipped item to "where: reason" so the whole list, order included, compares at
    // once.
    std::vector<std::string> skipped;
    for (const SkippedItem& item : source.skipped)
        skipped.push_back(item.where + ": " + item.reason);
    const std::string where = "entry 1 (\"" + std::string(39, 't') + "...\" in \"" + std::string(40, 'g') + "...\")";
    // Both attachments share one reason, and the two history entries give one count rather than
    // two skipped items.
    EXPECT_EQ(skipped, (std::vector<std::string>{where + ": attachments \"a.txt\", \"b.txt\", which a card cannot hold",
                                                 where + ": 2 earlier version(s) kept in its history"}));
}
