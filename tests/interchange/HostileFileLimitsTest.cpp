// Hostile files imported into an open wallet as the windows import them, each
// in a child process held to 1 GiB of address space and to a budget of CPU
// time that only a reading in quadratic time or a runaway one exceeds: each
// file is refused with its message or imported, the child ends by itself,
// its peak memory stays within a small multiple of the file and the wallet
// it makes, and a refused file leaves the wallet byte for byte as it was.
#include "model/DocumentFixture.h"

#include "images/IconNames.h"
#include "interchange/ImportFile.h"
#include "interchange/ImportIntoWallet.h"
#include "interchange/InterchangeLimits.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define KELDRA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELDRA_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

using Interchange::Format;

constexpr std::size_t kMiB = 1024 * 1024;
constexpr rlim_t kAddressSpace = 1024 * kMiB;
// Far more than any file of the table takes read in linear time (two
// seconds at most in an optimized build), far less than a quadratic reading
// of it.
constexpr rlim_t kCpuSeconds = 20;
// How much the child's resident size may grow while it imports: a few times
// the file and what it adds to the wallet, and a little besides.
constexpr std::size_t kMemoryPerByte = 4;
constexpr std::size_t kMemoryAllowance = 16 * kMiB;

std::string repeated(std::string_view text, std::size_t times)
{
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

std::string keePass(const std::string& inside) { return "<KeePassFile><Root>" + inside + "</Root></KeePassFile>"; }

// The review's file: one group of a 2 MiB name holding 20 000 entries with a history.
std::string longGroupName()
{
    return keePass("<Group><Name>" + std::string(2 * kMiB, 'g') + "</Name>" +
                   repeated("<Entry><String><Key>Title</Key><Value>t</Value></String><History><Entry/></History></Entry>", 20000) +
                   "</Group>");
}

// 64 groups deep, each of a name just within the limit, and at the bottom
// 20 000 entries with a history and two attachments.
std::string deepGroupsOfLongNames()
{
    std::string groups;
    for (int level = 0; level < 64; ++level)
        groups += "<Group><Name>" + std::string(60 * 1024, 'n') + std::to_string(level) + "</Name>";
    return keePass(groups +
                   repeated("<Entry><String><Key>Title</Key><Value>t</Value></String><Binary><Key>a</Key></Binary>"
                            "<Binary><Key>b</Key></Binary><History><Entry/></History></Entry>",
                            20000) +
                   repeated("</Group>", 64));
}

std::string manyAttributes()
{
    std::string attributes;
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + std::to_string(i) + "=\"\"";
    return keePass("<Group><Name>g</Name><Entry" + attributes + "/></Group>");
}

std::string manyElementNames()
{
    std::string elements;
    for (int i = 0; i < 2000000; ++i)
        elements += "<a" + std::to_string(i) + "/>";
    return keePass("<Group><Name>g</Name><Entry>" + elements + "</Entry></Group>");
}

std::string runOfComments() { return keePass("<Group><Name>g</Name><Entry>" + repeated("<!---->", 3000000) + "</Entry></Group>"); }

std::string bitwarden(const std::string& folders, const std::string& items)
{
    return R"({"encrypted": false, "folders": [)" + folders + R"(], "items": [)" + items + "]}";
}

std::string folder(int id, const std::string& name) { return R"({"id": "f)" + std::to_string(id) + R"(", "name": ")" + name + "\"}"; }

std::string note(int folderId) { return R"({"type": 2, "name": "n", "notes": "x", "folderId": "f)" + std::to_string(folderId) + "\"}"; }

// The review's file: 60 000 folders, an item in each.
std::string manyFolders()
{
    std::string folders;
    std::string items;
    for (int i = 0; i < 60000; ++i) {
        folders += (i ? "," : "") + folder(i, "Folder " + std::to_string(i));
        items += (i ? "," : "") + note(i);
    }
    return bitwarden(folders, items);
}

// 30 000 folders that each make two categories.
std::string nestedFolders()
{
    std::string folders;
    for (int i = 0; i < 30000; ++i)
        folders += (i ? "," : "") + folder(i, "Area " + std::to_string(i) + "/Shelf");
    return bitwarden(folders, "");
}

// As many folders as a file may make, of names alike in their first 60
// characters, and 150 000 items in the last one.
std::string itemsInTheLastOfManyFolders()
{
    constexpr int kFolders = 49000;
    std::string folders;
    for (int i = 0; i < kFolders; ++i)
        folders += (i ? "," : "") + folder(i, std::string(60, 'x') + std::to_string(100000 + i));
    std::string items;
    const std::string item = note(kFolders - 1);
    for (int i = 0; i < 150000; ++i)
        items += (i ? "," : "") + item;
    return bitwarden(folders, items);
}

// The review's file: 25 MB of rows of 256 empty columns.
std::string rowsOfEmptyColumns() { return "name,url,username,password\n" + repeated(std::string(255, ',') + "\n", 25 * kMiB / 256); }

// A header of 256 columns with names of 16 KiB, which the notes of every
// row's card would repeat, and 20 MB of rows with a value in each.
std::string longColumnNames()
{
    std::string header = "name,url,username,password";
    for (int i = 4; i < 256; ++i)
        header += "," + std::string(16 * 1024, 'c') + std::to_string(i);
    std::string row = "n";
    for (int i = 1; i < 256; ++i)
        row += ",v";
    return header + "\n" + repeated(row + "\n", 20 * kMiB / 512);
}

struct HostileFile {
    const char* name;
    Format format;
    std::string (*make)();
    // The message of the refusal after the file's name; empty for a file imported.
    std::string refusal;
    std::size_t cards = 0;
};

const HostileFile kFiles[] = {
    {"KeePass: a 2 MiB group name over 20 000 entries with a history", Format::KeePassXml, longGroupName,
     "group \"" + std::string(40, 'g') + "...\": a value is longer than 65536 bytes."},
    {"KeePass: 64 groups deep of 60 KiB names over 20 000 entries with a history and attachments", Format::KeePassXml,
     deepGroupsOfLongNames, "", 20000},
    {"KeePass: an element of 100 000 attributes", Format::KeePassXml, manyAttributes, "line 1: an element has more than 64 attributes."},
    {"KeePass: 2 000 000 elements of their own names", Format::KeePassXml, manyElementNames,
     "line 1: more than 1000 names of elements and attributes."},
    {"KeePass: a run of 3 000 000 comments", Format::KeePassXml, runOfComments,
     "line 1: more than 10000 comments and processing instructions."},
    {"Bitwarden: 60 000 folders, an item in each", Format::BitwardenJson, manyFolders,
     "folder 50001: more than 50000 folders (each level of a nested name counts as one)."},
    {"Bitwarden: 30 000 folders of two levels", Format::BitwardenJson, nestedFolders,
     "folder 25001: more than 50000 folders (each level of a nested name counts as one)."},
    {"Bitwarden: 49 000 folders and 150 000 items in the last", Format::BitwardenJson, itemsInTheLastOfManyFolders, "", 150000},
    {"CSV: 25 MB of rows of 256 empty columns", Format::ChromiumCsv, rowsOfEmptyColumns, "line 2: 256 fields where the header has 4."},
    {"CSV: 256 column names of 16 KiB over 20 MB of rows", Format::ChromiumCsv, longColumnNames, "line 1: the header is longer than 1024 bytes."},
};

// The process's address space and resident size, in bytes.
struct ProcessSize {
    std::size_t addressSpace = 0;
    std::size_t resident = 0;
};

ProcessSize processSize()
{
    std::ifstream statm("/proc/self/statm");
    ProcessSize size;
    statm >> size.addressSpace >> size.resident;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return {size.addressSpace * page, size.resident * page};
}

struct ChildOutcome {
    // "refused: MESSAGE" or "imported: CARDS", or how the child ended otherwise.
    std::string result;
    // The peak of its resident size beyond what it had before the import.
    std::size_t grownBytes = 0;
};

// How the child ended, for a failure.
std::string endOf(int status)
{
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGXCPU ? "ran out of its CPU time" : std::string("was ended by ") + strsignal(WTERMSIG(status));
    return "exited with " + std::to_string(WEXITSTATUS(status));
}

class HostileFileLimits : public DocumentTest {
protected:
    void SetUp() override
    {
#ifdef KELDRA_ADDRESS_SANITIZER
        GTEST_SKIP() << "The address sanitizer reserves terabytes of address space and makes memory and time many times larger; "
                        "these tests run in the build without it.";
#endif
        createWallet();
        answerPassword("pw", "pw");
        ASSERT_TRUE(doc->setPassword());
        original = fileBytes();
        // For the child's import, which asks for it.
        answerPassword("pw");
    }

    // The wallet as it was made, open as in the windows.
    void openOriginal()
    {
        doc->deleteContents();
        writeFileBytes(nativePath(), original);
        ASSERT_TRUE(doc->openWalletFile(walletPath()));
    }

    // Imports the file in a child process held to `addressSpace` bytes.
    ChildOutcome importInChild(const std::string& path, Format format, rlim_t addressSpace)
    {
        int channel[2];
        if (pipe(channel) != 0)
            return {};
        const pid_t child = fork();
        if (child == 0) {
            ::close(channel[0]);
            const rlimit space{addressSpace, addressSpace};
            setrlimit(RLIMIT_AS, &space);
            const rlimit cpu{kCpuSeconds, kCpuSeconds + 5};
            setrlimit(RLIMIT_CPU, &cpu);
            std::string said = std::to_string(processSize().resident) + "\n";
            // Nothing may leave the child but its message: it must not go on with the test.
            try {
                said += import(path, format);
            } catch (const std::exception& thrown) {
                said += std::string("threw ") + thrown.what();
            }
            (void)!::write(channel[1], said.data(), said.size());
            _exit(0);
        }
        ::close(channel[1]);
        std::string said;
        char buffer[4096];
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
        ::close(channel[0]);
        ChildOutcome outcome;
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const std::size_t lineEnd = said.find('\n');
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lineEnd == std::string::npos) {
            outcome.result = "the import " + endOf(status);
            return outcome;
        }
        const std::size_t start = std::stoull(said.substr(0, lineEnd));
        const std::size_t peak = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
        outcome.result = said.substr(lineEnd + 1);
        outcome.grownBytes = peak > start ? peak - start : 0;
        return outcome;
    }

    // "refused: MESSAGE" or "imported: CARDS", as the windows import.
    std::string import(const std::string& path, Format format)
    {
        Interchange::ImportFile file;
        std::string error;
        if (!file.read(path, error) || !file.parse(format, error))
            return "refused: " + error;
        if (!doc->ensureKeyForEncryption())
            return "no key";
        Interchange::MappedImport mapped = file.map(true, CIconNames());
        std::size_t cards = 0;
        for (const auto& [kind, count] : mapped.summary.cardsPerKind)
            cards += count;
        return Interchange::addImportAsCategory(*doc, doc->getRoot(), mapped, "Imported") ? "imported: " + std::to_string(cards) : "not added";
    }

    std::string writeHostileFile(const std::string& text) const
    {
        const std::string path = nativePath("hostile");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    Bytes original;
};

} // namespace

TEST_F(HostileFileLimits, RefusedOrImportedWithinMemoryAndTime)
{
    for (const HostileFile& hostile : kFiles) {
        SCOPED_TRACE(hostile.name);
        std::size_t fileSize = 0;
        std::string path;
        {
            const std::string text = hostile.make();
            fileSize = text.size();
            path = writeHostileFile(text);
        }
        openOriginal();
        const Bytes before = fileBytes();

        const ChildOutcome outcome = importInChild(path, hostile.format, kAddressSpace);
        const Bytes after = fileBytes();
        if (hostile.refusal.empty()) {
            EXPECT_EQ(outcome.result, "imported: " + std::to_string(hostile.cards));
        } else {
            EXPECT_EQ(outcome.result, "refused: \"" + path + "\", " + hostile.refusal);
            EXPECT_TRUE(after == before) << "the wallet changed";
        }
        // The memory of the import: a small multiple of the file and of what it added to the wallet.
        const std::size_t walletGrowth = after.size() > before.size() ? after.size() - before.size() : 0;
        EXPECT_LE(outcome.grownBytes, kMemoryAllowance + kMemoryPerByte * (fileSize + walletGrowth))
            << "file " << fileSize / 1024 << " KiB, wallet grown by " << walletGrowth / 1024 << " KiB";
    }
}

// Should memory run out all the same, the file is refused with a message
// and the program goes on, the wallet as it was.
TEST_F(HostileFileLimits, MemoryRunningOutRefusesTheFile)
{
    // As many notes as a file may hold, 32 MB written piece by piece, so
    // that the test's own heap keeps no room for the child to read them into.
    const std::string path = nativePath("hostile");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << R"({"encrypted": false, "folders": [], "items": [)";
        const std::string item = R"({"type": 2, "name": "n", "notes": ")" + std::string(120, 'x') + "\"}";
        for (std::size_t i = 0; i < Interchange::kMaxEntries; ++i)
            out << (i ? "," : "") << item;
        out << "]}";
    }
    openOriginal();
    const Bytes before = fileBytes();
    // What the test freed before goes back to the system, so that the child
    // cannot read into it.
    malloc_trim(0);
    const ChildOutcome outcome = importInChild(path, Format::BitwardenJson, processSize().addressSpace + 16 * kMiB);
    EXPECT_EQ(outcome.result, "refused: \"" + path + "\", there is not enough memory to read it.");
    EXPECT_TRUE(fileBytes() == before) << "the wallet changed";
}
