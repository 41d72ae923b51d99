/*
 * Tests the file input and output streams and the file-replace helpers against real files in a
 * temporary folder. Values go out through CFileOutputStream in little-endian encodings and come
 * back through CFileInputStream. Texts are written as a four-byte count followed by UTF-16 units.
 * Several tests create a FaultyFileApi and check its recorded calls, or set its fail settings, to
 * see the order of disk calls and what a failed write leaves behind. Stream failure is read
 * through getError, where 1 marks a failed stream.
 */
#include "model/FileInputStream.h"
#include "model/FileOutputStream.h"
#include "platform/FileReplace.h"
#include "platform/NativePath.h"
#include "support/FaultyFileApi.h"
#include "support/TempDir.h"
#include "zenthoLib/Base/SizedArray.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Reads the whole file as bytes; a missing file gives an empty vector because the stream reads
// nothing.
Bytes fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's content with exactly these bytes, creating the file if needed. It plants
// prepared or damaged data for the readers.
void putFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes through a fresh truncating stream into values.wal and returns what reached the file. Each
// call truncates first, so one case never sees the bytes of the previous case.
Bytes written(const TempDir& dir, const std::function<void(COutputStream&)>& write)
{
    const std::string path = dir.file("values.wal");
    CFileOutputStream out;
    EXPECT_TRUE(out.open(path.c_str(), true));
    write(out);
    EXPECT_EQ(out.getError(), 0);
    EXPECT_TRUE(out.close());
    return fileBytes(path);
}

// Only the nine permission bits are kept, so file-type bits in st_mode cannot affect the
// comparison.
mode_t modeOf(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 0777;
}

TEST(FileStream, ValuesHaveTheWalletFileEncodings)
{
    TempDir dir;
    // The two-byte array is captured by reference in the byte-array case, which expects a
    // four-byte length of 2 followed by the raw bytes.
    CSizedArray array;
    array.init(2);
    array.getData()[0] = 0xAB;
    array.getData()[1] = 0xCD;
    const struct {
        const char* what;
        std::function<void(COutputStream&)> write;
        Bytes bytes;
    } cases[] = {
        {"int -2", [](COutputStream& s) { s << -2; }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"unsigned long", [](COutputStream& s) { s << 258UL; }, {0x02, 0x01, 0x00, 0x00}},
        {"short", [](COutputStream& s) { s << static_cast<short>(-1); }, {0xFF, 0xFF}},
        {"char", [](COutputStream& s) { s << 'A'; }, {0x41}},
        {"bool true is one byte", [](COutputStream& s) { s << true; }, {0x01}},
        {"bool false", [](COutputStream& s) { s << false; }, {0x00}},
        {"float", [](COutputStream& s) { s << 1.0f; }, {0x00, 0x00, 0x80, 0x3F}},
        {"double", [](COutputStream& s) { s << -2.0; }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
        {"byte array", [&](COutputStream& s) { s << array; }, {0x02, 0, 0, 0, 0xAB, 0xCD}},
        {"text ab", [](COutputStream& s) { s << CString("ab"); }, {2, 0, 0, 0, 'a', 0, 'b', 0, 0, 0}},
        {"empty text", [](COutputStream& s) { s << CString(""); }, {0, 0, 0, 0}},
        {"character string", [](COutputStream& s) { s << "ab"; }, {2, 0, 0, 0, 'a', 0, 'b', 0, 0, 0}},
        {"wide string", [](COutputStream& s) { s << u"ab"; }, {2, 0, 0, 0, 'a', 0, 'b', 0, 0, 0}},
        {"e-acute in 1252: n counts its one byte",
         [](COutputStream& s) {
             // A text is a count n followed by n+1 UTF-16 units: the text's units first, then zero
             // units to fill. In Windows-1252 n is the one byte the character takes, so one unit
             // plus one zero unit follow.
             s.setCodePage(CodePage::Windows1252);
             s << CString("\xC3\xA9");
         },
         {1, 0, 0, 0, 0xE9, 0, 0, 0}},
        {"Zhe in 1252, which has no byte for it: n counts its unit, the unit is whole",
         [](COutputStream& s) {
             // With no 1252 byte for the character, n is still 1, but the single unit carries the
             // character's full UTF-16 value.
             s.setCodePage(CodePage::Windows1252);
             s << CString("\xD0\x96");
         },
         {1, 0, 0, 0, 0x16, 0x04, 0, 0}},
        {"e-acute in UTF-8: n counts bytes, the rest is zero units",
         [](COutputStream& s) { s << CString("\xC3\xA9"); },
         {2, 0, 0, 0, 0xE9, 0, 0, 0, 0, 0}},
        {"a character outside the BMP",
         [](COutputStream& s) { s << CString("\xF0\x9F\x94\x91"); },
         {4, 0, 0, 0, 0x3D, 0xD8, 0x11, 0xDD, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(dir, c.write), c.bytes) << c.what;
}

TEST(FileStream, ValuesReadBackAndTextStopsAtTheFirstZeroUnit)
{
    TempDir dir;
    const std::string path = dir.file("values.wal");
    CSizedArray array;
    array.init(3);
    std::fill_n(array.getData(), 3, 0x11);
    {
        CFileOutputStream out;
        ASSERT_TRUE(out.open(path.c_str(), true));
        // Nothing in the file marks where one value ends, so the reads below must take the values
        // in the same order and with the same types.
        out << 7 << true << CString("wallet document version 1") << CString("") << CString("\xC3\xA4\xE2\x82\xAC");
        ASSERT_TRUE(out << array);
        out << 2.5 << static_cast<short>(-3);
        ASSERT_TRUE(out.close());
    }
    CFileInputStream in;
    ASSERT_TRUE(in.open(path.c_str()));
    int number = 0;
    bool flag = false;
    // empty starts as "x", so the check proves that reading an empty text overwrites its target.
    CString header, empty = "x", unicode;
    CSizedArray back;
    double real = 0;
    short small = 0;
    in >> number >> flag >> header >> empty >> unicode;
    EXPECT_TRUE(in.readArray(back));
    in >> real >> small;
    EXPECT_EQ(in.getError(), 0);
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(flag);
    EXPECT_EQ(header, "wallet document version 1");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(unicode, "\xC3\xA4\xE2\x82\xAC");
    ASSERT_EQ(back.getSize(), 3u);
    EXPECT_EQ(back.getData()[2], 0x11);
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(small, -3);
    // The file is spent after the last value, so reading one more byte must fail.
    unsigned char more = 0;
    in >> more;
    EXPECT_EQ(in.getError(), 1) << "reading past the end";
}

// Texts of every short length, ASCII and not, some lying across the ends of
// the read and write buffers, come back as they were written; a zero unit
// anywhere ends a text.
TEST(FileStream, TextsReadBackWhereverTheyLie)
{
    TempDir dir;
    const std::string path = dir.file("texts.wal");
    std::vector<CString> texts;
    // Lengths cycle through 0..12 and letters through a..z. Every fifth non-empty text gets a
    // two-byte UTF-8 sequence inserted at (i % 7) % size, so unit counts and byte counts differ.
    // With 30000 texts of mixed size, many of them cross buffer ends.
    for (int i = 0; texts.size() < 30000; ++i) {
        std::string text(static_cast<std::size_t>(i % 13), static_cast<char>('a' + i % 26));
        if (i % 5 == 0 && !text.empty())
            text.insert(static_cast<std::size_t>(i % 7) % text.size(), "\xC3\xA9");
        texts.emplace_back(std::move(text));
    }
    {
        CFileOutputStream out;
        ASSERT_TRUE(out.open(path.c_str(), true));
        for (const CString& text : texts)
            out << text;
        ASSERT_TRUE(out.close());
    }
    {
        CFileInputStream in;
        ASSERT_TRUE(in.open(path.c_str()));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            CString back;
            in >> back;
            ASSERT_EQ(back, texts[i]) << i;
        }
        EXPECT_EQ(in.getError(), 0);
    }

    // Counts 7, 5 and 4 promise 8, 6 and 5 units. The reader ends a text at the first zero unit,
    // giving "abc", or "" when the zero comes first. In noTerminator no unit is zero, so all five
    // units are kept.
    const Bytes zeroInside = {7, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0, 0, 0, 'e', 0, 'f', 0, 'g', 0, 0, 0};
    const Bytes zeroFirst = {5, 0, 0, 0, 0, 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0, 0, 0};
    const Bytes noTerminator = {4, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0};
    for (const auto& [bytes, expected] : {std::pair{zeroInside, "abc"}, std::pair{zeroFirst, ""}, std::pair{noTerminator, "abcde"}}) {
        putFile(path, bytes);
        CFileInputStream stored;
        ASSERT_TRUE(stored.open(path.c_str()));
        CString text = "untouched";
        stored >> text;
        EXPECT_EQ(text, expected);
        // An early zero unit is not a failure: the error stays 0.
        EXPECT_EQ(stored.getError(), 0);
    }
}

TEST(FileStream, DamagedLengthsFailWithoutAllocating)
{
    TempDir dir;
    const std::string path = dir.file("damaged.wal");
    const struct {
        const char* what;
        Bytes bytes;
        bool asText;
    } cases[] = {
        {"text of four billion characters", {0xF0, 0xFF, 0xFF, 0xFF, 'a', 0, 0, 0}, true},
        {"text of the largest length", {0xFF, 0xFF, 0xFF, 0xFF}, true},
        {"text one unit short", {2, 0, 0, 0, 'a', 0, 'b', 0}, true},
        {"array longer than the file", {0x00, 0x00, 0x00, 0xC0, 1, 2, 3}, false},
        {"length itself cut short", {5, 0}, false},
    };
    // A count n needs 4 + 2(n+1) bytes, and every text case falls short of that. For example,
    // count 2 needs 10 bytes but only 8 are given. The array case's length reaches far past its
    // seven-byte file, and the last case ends inside the length itself.
    for (const auto& c : cases) {
        putFile(path, c.bytes);
        CFileInputStream in;
        ASSERT_TRUE(in.open(path.c_str()));
        if (c.asText) {
            CString text = "untouched";
            in >> text;
            // A failed text read leaves its target unchanged.
            EXPECT_EQ(text, "untouched") << c.what;
        } else {
            CSizedArray array;
            EXPECT_FALSE(in.readArray(array)) << c.what;
        }
        EXPECT_EQ(in.getError(), 1) << c.what;
    }
}

TEST(FileStream, PositionsReadsAndSeeksAcrossTheBuffer)
{
    TempDir dir;
    const std::string path = dir.file("big.wal");
    // The byte at each offset is i % 251, so any byte read can be checked against its offset.
    Bytes content(200000);
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<unsigned char>(i % 251);
    putFile(path, content);
    CFileInputStream in;
    ASSERT_TRUE(in.open(path.c_str()));
    std::uint32_t size = 0;
    ASSERT_TRUE(in.getSize(size));
    EXPECT_EQ(size, 200000u);
    // The seeks jump backwards and forwards and land on both sides of 65536. After each one-byte
    // read, the position must be one past the seek target.
    for (std::uint32_t at : {150000u, 3u, 65536u, 65535u, 199999u}) {
        ASSERT_TRUE(in.setCurrentPosition(at));
        EXPECT_EQ(in.ReadByte(), content[at]) << at;
        std::uint32_t position = 0;
        ASSERT_TRUE(in.getCurrentStreamPosition(position));
        EXPECT_EQ(position, at + 1);
    }
    Bytes chunk(100000);
    // Restart returns to offset 0 before the bulk read.
    in.Restart();
    EXPECT_EQ(in.ReadBytes(chunk.data(), 100000), 100000u);
    EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), content.begin()));
    ASSERT_TRUE(in.setCurrentPosition(150000));
    // From 150000 only 50000 bytes remain. The 60000-byte read fails as a whole, returning
    // 0xFFFFFFFF instead of a short count, and sets error 1.
    EXPECT_EQ(in.ReadBytes(chunk.data(), 60000), 0xFFFFFFFFu) << "only 50000 bytes are left";
    EXPECT_EQ(in.getError(), 1);
}

TEST(FileStream, OutputKeepsOrEmptiesTheFileAndMovesAsTold)
{
    TempDir dir;
    const std::string path = dir.file("w.wal");
    putFile(path, {1, 2, 3, 4, 5, 6});
    CFileOutputStream out;
    // Opening with false keeps the six bytes. Then 9 overwrites offset 0, seekToEnd reports size
    // 6, and 7 lands at offset 6. From offset 7, seekRelative(-4) goes to 3, where 8 replaces the
    // 4.
    ASSERT_TRUE(out.open(path.c_str(), false));
    out << static_cast<unsigned char>(9);
    ASSERT_TRUE(out.seekToEnd());
    EXPECT_EQ(out.getDataSize(), 6u);
    out << static_cast<unsigned char>(7);
    ASSERT_TRUE(out.seekRelative(-4));
    out << static_cast<unsigned char>(8);
    ASSERT_TRUE(out.close());
    EXPECT_EQ(fileBytes(path), (Bytes{9, 2, 3, 8, 5, 6, 7}));

    // Opening with true empties the file, so only the one byte written remains.
    ASSERT_TRUE(out.open(path.c_str(), true));
    out << static_cast<unsigned char>(1);
    ASSERT_TRUE(out.close());
    EXPECT_EQ(fileBytes(path), Bytes{1});

    ASSERT_TRUE(out.open(path.c_str(), false));
    // A seek before offset 0 fails and sets error 1; close then reports that error as false.
    EXPECT_FALSE(out.seekRelative(-100)) << "before the start";
    EXPECT_EQ(out.getError(), 1);
    EXPECT_FALSE(out.close());
}

TEST(FileStream, ClosedStreamsSetErrorOne)
{
    // The streams were never opened. Writing or reading a value sets error 1, and flush fails.
    CFileOutputStream out;
    out << 5;
    EXPECT_EQ(out.getError(), 1);
    EXPECT_FALSE(out.flush());
    CFileInputStream in;
    int value = 0;
    in >> value;
    EXPECT_EQ(in.getError(), 1);
    TempDir dir;
    EXPECT_FALSE(in.open(dir.file("missing.wal").c_str()));
}

TEST(FileStream, SecondProcessIsRefusedWhileTheFileIsOpen)
{
    TempDir dir;
    const std::string path = dir.file("locked.wal");
    putFile(path, {1, 2, 3});
    // 0: the child opened the file, 1: it was refused.
    const auto childOpens = [&](const std::function<bool()>& open) {
        const pid_t child = fork();
        if (child == 0)
            _exit(open() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const struct {
        const char* what;
        std::function<bool()> open;
    } openers[] = {
        {"reading", [&] { return CFileInputStream().open(path.c_str()); }},
        {"writing", [&] { return CFileOutputStream().open(path.c_str(), false); }},
        {"writing with truncate", [&] { return CFileOutputStream().open(path.c_str(), true); }},
    };
    // The file is held once by a reader and once by a writer. While it is held, every kind of open
    // from another process must be refused, and so must a second read open in this process.
    for (const auto& holder : {0, 1}) {
        CFileInputStream reader;
        CFileOutputStream writer;
        ASSERT_TRUE(holder == 0 ? reader.open(path.c_str()) : writer.open(path.c_str(), false));
        for (const auto& o : openers)
            EXPECT_EQ(childOpens(o.open), 1) << o.what << " while held by " << (holder == 0 ? "a reader" : "a writer");
        EXPECT_FALSE(CFileInputStream().open(path.c_str())) << "a second open in the same process";
        EXPECT_EQ(fileBytes(path), (Bytes{1, 2, 3})) << "a refused truncate changes nothing";
    }
    // The reader and writer go out of scope at the end of each pass, which releases the file for
    // the child.
    EXPECT_EQ(childOpens(openers[0].open), 0) << "free again once closed";
}

TEST(FileStream, NewFilesAreForTheOwnerOnly)
{
    TempDir dir;
    // With the umask cleared, the 0600 checked below comes from the modes the code itself asks
    // for, not from the process mask.
    const mode_t previous = umask(0);
    CFileOutputStream out;
    const bool opened = out.open(dir.file("new.wal").c_str(), true);
    std::string native;
    const bool created = createTemporaryFileBeside(dir.file("new.wal"), "wall", native);
    // The umask is restored before any ASSERT can return early, so later tests never run with a
    // cleared mask.
    umask(previous);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(created);
    EXPECT_EQ(modeOf(dir.file("new.wal")), 0600u);
    EXPECT_EQ(modeOf(native), 0600u);
    EXPECT_EQ(std::filesystem::path(native).parent_path(), dir.path());
    EXPECT_EQ(std::filesystem::path(native).filename().string().rfind("wall", 0), 0u) << native;
}

TEST(FileStream, ReadOnlyAttributeFollowsTheWriteBits)
{
    TempDir dir;
    const std::string path = dir.file("ro.wal");
    putFile(path, {0});
    // The file counts as read-only whenever the owner's write bit is clear: 0400 and 0444 are
    // read-only, 0600 is not.
    for (const auto& [mode, readOnly] : {std::pair{0400, true}, std::pair{0600, false}, std::pair{0444, true}}) {
        ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(mode)), 0);
        CFileInputStream in;
        ASSERT_TRUE(in.open(path.c_str()));
        // The flag starts opposite to the expected value, so a call that leaves it untouched fails
        // the check.
        bool flag = !readOnly;
        ASSERT_TRUE(in.isReadOnly(flag));
        EXPECT_EQ(flag, readOnly) << std::oct << mode;
    }
}

TEST(FileStream, ValuesAreBufferedAndFlushSyncsThem)
{
    TempDir dir;
    FaultyFileApi disk;
    CFileOutputStream out;
    ASSERT_TRUE(out.open(dir.file("b.wal").c_str(), true));
    for (int i = 0; i < 1000; ++i)
        out << i << CString("card");
    // The calls list is checked after 1000 values have been written.
    EXPECT_TRUE(disk.calls.empty()) << "no value reaches the disk by itself";
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(disk.calls, (std::vector<std::string>{"write", "sync"}));
    // Each pass writes a four-byte int plus "card" as a count and five units (four letters and a
    // zero): 4 + 4 + 10 = 18 bytes, 18000 in all.
    EXPECT_EQ(fileBytes(dir.file("b.wal")).size(), 1000u * (4 + 4 + 10));
}

TEST(FileStream, AppendedRecordIsDurableBeforeItsSlotIsPatched)
{
    TempDir dir;
    const std::string path = dir.file("slot.wal");
    putFile(path, {0, 0, 0, 0});
    FaultyFileApi disk;
    CFileOutputStream out;
    ASSERT_TRUE(out.open(path.c_str(), false));
    ASSERT_TRUE(out.seekToEnd());
    out << CString("record");
    // syncAndSetPosition writes and syncs the appended record before seeking back. The slot at 0
    // is patched by the second write and sync only after the record is on disk.
    ASSERT_TRUE(out.syncAndSetPosition(0));
    out << 4u;
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(disk.calls, (std::vector<std::string>{"write", "sync", "write", "sync"}));
    // The unsigned 4 goes out little-endian, so the slot's first byte becomes 4.
    EXPECT_EQ(fileBytes(path)[0], 4);
}

TEST(FileStream, FailedWriteIsAStreamErrorAndNothingFollowsIt)
{
    TempDir dir;
    const std::string path = dir.file("full.wal");
    putFile(path, {0, 0, 0, 0});
    FaultyFileApi disk;
    // A limit of 0 fails the very first write to the disk.
    disk.failWritesAfter = 0;
    CFileOutputStream out;
    ASSERT_TRUE(out.open(path.c_str(), false));
    ASSERT_TRUE(out.seekToEnd());
    out << CString("record that does not fit");
    EXPECT_EQ(out.getError(), 0) << "still in the buffer";
    // The buffered record meets the failing write only at syncAndSetPosition, which then fails and
    // sets error 1.
    EXPECT_FALSE(out.syncAndSetPosition(0));
    EXPECT_EQ(out.getError(), 1);
    // Even with the disk working again, the stream stays failed. The value 4 never reaches the
    // slot, and flush and close keep reporting failure.
    disk.failWritesAfter.reset();
    out << 4u;
    EXPECT_FALSE(out.flush());
    EXPECT_FALSE(out.close());
    EXPECT_EQ(fileBytes(path), (Bytes{0, 0, 0, 0})) << "the slot is never patched after a lost record";

    // A large write fails part-way through: the error surfaces at the latest on close.
    disk.failWritesAfter = 1;
    // One write is allowed here. The 40000 ints (160000 bytes) must reach a second, failing write
    // before close, because getError is already 1 below.
    ASSERT_TRUE(out.open(path.c_str(), true));
    for (int i = 0; i < 40000; ++i)
        out << i;
    EXPECT_EQ(out.getError(), 1);
    EXPECT_FALSE(out.close());
}

TEST(FileReplace, RenamesTheSyncedFileOverTheOldOneAndSyncsTheFolder)
{
    TempDir dir;
    const std::string path = dir.file("wallet.wal");
    putFile(path, {1, 1});
    std::string temporary;
    // The temporary file is created in the target's own folder with the given name prefix, so the
    // rename stays within one folder.
    ASSERT_TRUE(createTemporaryFileBeside(path, "wall", temporary));
    EXPECT_EQ(std::filesystem::path(temporary).filename().string().rfind("wall", 0), 0u);
    putFile(temporary, {2, 2, 2});
    FaultyFileApi disk;
    ASSERT_TRUE(replaceFileWith(path, temporary));
    // The temporary file's content is synced before the rename, and the folder is synced after it.
    EXPECT_EQ(disk.calls, (std::vector<std::string>{"sync", "rename", "syncFolder"}));
    EXPECT_EQ(fileBytes(path), (Bytes{2, 2, 2}));
    EXPECT_FALSE(std::filesystem::exists(temporary));
    // Once the temporary file has been renamed away, a second call fails and the target keeps its
    // new content.
    EXPECT_FALSE(replaceFileWith(path, temporary)) << "the temporary file is gone";
    EXPECT_EQ(fileBytes(path), (Bytes{2, 2, 2}));
}

} // namespace

// Writing behind gives the same bytes as writing in place, across many
// blocks, with a patch written after a seek back; a failed write shows at the
// next point that needs the file as written, and nothing written after it
// reaches the file.
TEST(FileStream, WritingBehindGivesTheSameFileAndItsFailures)
{
    TempDir dir;
    // The values are 300000 ints plus, at every seventh, a text of up to 299 characters. The
    // result spans more than four write-behind blocks.
    const auto writeValues = [](CFileOutputStream& out) {
        for (unsigned int i = 0; i < 300000; ++i) {
            out << i;
            if (i % 7 == 0)
                out << CString(std::string(i % 300, static_cast<char>('a' + i % 26)));
        }
    };
    Bytes inPlace, behind;
    for (const bool writeBehind : {false, true}) {
        const std::string path = dir.file(writeBehind ? "behind.wal" : "in-place.wal");
        CFileOutputStream out;
        ASSERT_TRUE(out.open(path.c_str(), true));
        if (writeBehind) {
            ASSERT_TRUE(out.writeBehind());
        }
        writeValues(out);
        // Seeking back to offset 4 patches the second int, value 1, after the data was synced;
        // then one more int goes at the end. Both modes must give the same bytes for this rewrite
        // inside already written data.
        ASSERT_TRUE(out.syncAndSetPosition(4));
        out << 0xABCDEFu;
        ASSERT_TRUE(out.seekToEnd());
        out << 7u;
        ASSERT_TRUE(out.close());
        (writeBehind ? behind : inPlace) = fileBytes(path);
    }
    ASSERT_GT(inPlace.size(), 4u * kWriteBehindBlockSize);
    // EXPECT_TRUE keeps a mismatch from printing both multi-megabyte vectors.
    EXPECT_TRUE(inPlace == behind);

    const std::string path = dir.file("full.wal");
    FaultyFileApi disk;
    // failOneWriteAfter = 2 lets two writes through and fails only the third. The file must then
    // end with exactly two whole blocks: nothing after the failed write reaches it, even though
    // later writes would succeed.
    disk.failOneWriteAfter = 2;
    CFileOutputStream out;
    ASSERT_TRUE(out.open(path.c_str(), true));
    ASSERT_TRUE(out.writeBehind());
    writeValues(out);
    // The failed block write surfaces at flush as false, with error 1.
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.getError(), 1);
    EXPECT_FALSE(out.close());
    EXPECT_EQ(fileBytes(path).size(), 2 * kWriteBehindBlockSize) << "the two blocks before the failed write, nothing after it";
}
