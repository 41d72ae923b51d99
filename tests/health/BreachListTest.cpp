// The offline breach list: binary search in a sorted file, and the lists it refuses.
#include "health/BreachList.h"
#include "support/NamedPipe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

// One line of a breach list: a SHA-1 digest and how often it was seen.
struct ListLine {
    Sha1Digest hash;
    std::uint64_t count;
};

// The digest in hex, a colon, the decimal count, then the line end (CRLF unless given), e.g. 40
// hex digits, ":3", "\r\n".
std::string lineText(const ListLine& line, const char* end = "\r\n") { return sha1Hex(line.hash) + ":" + std::to_string(line.count) + end; }

void writeList(const std::string& path, const std::vector<ListLine>& lines, const char* end = "\r\n")
{
    std::ofstream out(path, std::ios::binary);
    for (const ListLine& line : lines)
        out << lineText(line, end);
}

// The passwords "pw0", "pw1", ... with counts, sorted by hash as the published lists are.
std::vector<ListLine> sortedLines(int count)
{
    std::vector<ListLine> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back({sha1Of("pw" + std::to_string(i)), static_cast<std::uint64_t>(i % 5000 + 1)});
    // Digests are compared with <, the order a list has to keep.
    std::sort(lines.begin(), lines.end(), [](const ListLine& a, const ListLine& b) { return a.hash < b.hash; });
    return lines;
}

class BreachListTest : public ::testing::Test {
protected:
    std::unique_ptr<CBreachList> open(const std::string& name, std::string& error) { return CBreachList::open(dir.file(name), error); }

    TempDir dir;
};

TEST_F(BreachListTest, FindsEveryListedHashOfAMillionLinesAndNoOther)
{
    const std::vector<ListLine> lines = sortedLines(1000000);
    writeList(dir.file("list.txt"), lines);
    std::string error;
    const auto list = open("list.txt", error);
    ASSERT_TRUE(list) << error;
    // The first line, the last and lines spread over the file.
    for (std::size_t i = 0; i < lines.size(); i += (i < 10 || i > lines.size() - 10) ? 1 : 997) {
        // The loop above steps by 1 for the first ten and last ten indexes and by 997 otherwise:
        // from 9 it goes to 10, then to 1007, 2004 and on.
        EXPECT_EQ(list->timesSeen(lines[i].hash, error), lines[i].count) << i << " " << error;
    }
    // A hash that is not listed gives 0, not an empty result, and leaves error empty.
    for (int i = 0; i < 2000; ++i)
        EXPECT_EQ(list->timesSeen(sha1Of("not listed " + std::to_string(i)), error), 0u) << error;
    Sha1Digest lowest{};
    Sha1Digest highest;
    highest.fill(0xFF);
    // The smallest and largest possible digests test both ends of the binary search.
    EXPECT_EQ(list->timesSeen(lowest, error), 0u);
    EXPECT_EQ(list->timesSeen(highest, error), 0u);
    EXPECT_EQ(error, "");
}

TEST_F(BreachListTest, TakesLineFeedsLowerCaseAndNoFinalLineBreak)
{
    std::vector<ListLine> lines = sortedLines(300);
    std::string text;
    for (const ListLine& line : lines)
        text += lineText(line, "\n");
    // Lowering the text changes only the hex letters; the counts are digits and stay as they were.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Removes the last "\n", so the final line has no line break.
    text.pop_back();
    std::ofstream(dir.file("lower.txt"), std::ios::binary) << text;
    std::string error;
    const auto list = open("lower.txt", error);
    ASSERT_TRUE(list) << error;
    for (const ListLine& line : lines)
        EXPECT_EQ(list->timesSeen(line.hash, error), line.count) << error;
}

TEST_F(BreachListTest, RefusesListsThatAreNotSortedOrMalformed)
{
    // Small enough for the open to look at every line.
    std::vector<ListLine> lines = sortedLines(500);
    const std::string good = lineText(lines[0]);
    std::vector<ListLine> reversed(lines.rbegin(), lines.rend());
    writeList(dir.file("reversed.txt"), reversed);
    std::vector<ListLine> swapped = lines;
    std::swap(swapped[100], swapped[400]);
    writeList(dir.file("swapped.txt"), swapped);
    std::ofstream(dir.file("empty.txt"));
    // The second line lacks its first character and has only 39 hex digits, so the error is at
    // byte lineBytes, where that line starts.
    std::ofstream(dir.file("short-hash.txt"), std::ios::binary) << good << good.substr(1);
    std::ofstream(dir.file("no-count.txt"), std::ios::binary) << sha1Hex(lines[0].hash) << "\r\n";
    std::ofstream(dir.file("letters.txt"), std::ios::binary) << sha1Hex(lines[0].hash) << ":12x\r\n";
    std::ofstream(dir.file("text.txt"), std::ios::binary) << "password123\nletmein\n";
    // 300 more characters join the end of the first line to the next, making one line far too
    // long.
    std::ofstream(dir.file("long-line.txt"), std::ios::binary) << good << std::string(300, 'A') << "\n" << good;

    struct Case {
        const char* file;
        std::string message;
    };
    const std::size_t lineBytes = good.size();
    // The reversed list is first out of order at its second line, so the reported byte is the
    // length of the first line.
    const Case cases[] = {
        {"reversed.txt", "The breach list is not sorted by hash (at byte " + std::to_string(lineText(reversed[0]).size())},
        {"swapped.txt", "The breach list is not sorted by hash (at byte "},
        {"empty.txt", "The breach list " + dir.file("empty.txt") + " is empty."},
        {"short-hash.txt", "The breach list is malformed at byte " + std::to_string(lineBytes) + ": each line must be the 40 hexadecimal digits"},
        {"no-count.txt", "The breach list is malformed at byte 0: "},
        {"letters.txt", "The breach list is malformed at byte 0: "},
        {"text.txt", "The breach list is malformed at byte 0: "},
        {"long-line.txt", "The breach list is malformed at byte "},
        {"missing.txt", "Cannot read the breach list " + dir.file("missing.txt") + ": No such file or directory."},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(open(c.file, error)) << c.file;
        // Only each message's start is compared, since several go on with more detail.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.file;
    }
}

TEST_F(BreachListTest, ALookupThatMeetsDisorderSaysSo)
{
    // Out of order between the lines the open looks at: the lookup that lands there refuses.
    std::vector<ListLine> lines = sortedLines(200000);
    // 100 lines in the middle of 200000 are reversed, with the sorted lines around them left as
    // they are.
    std::reverse(lines.begin() + 100000, lines.begin() + 100100);
    writeList(dir.file("list.txt"), lines);
    std::string error;
    const auto list = open("list.txt", error);
    ASSERT_TRUE(list) << error;
    bool refused = false;
    // Stops at the first lookup that gives no result; at least one lookup in the reversed range
    // has to run into the disorder.
    for (int i = 100000; i < 100100 && !refused; ++i)
        refused = !list->timesSeen(lines[static_cast<std::size_t>(i)].hash, error);
    EXPECT_TRUE(refused);
    EXPECT_EQ(error.rfind("The breach list is not sorted by hash (at byte ", 0), 0u) << error;
}

TEST_F(BreachListTest, TwoNeighboursSwappedAroundTheHashAreRefusedNotMissed)
{
    // Swapped between the lines the open looks at: a lookup of either hash
    // finds it or says the list is out of order, never "not seen".
    const std::vector<ListLine> sorted = sortedLines(200000);
    for (const std::size_t at : {std::size_t{1}, std::size_t{4321}, std::size_t{100000}, std::size_t{150001}, sorted.size() - 2}) {
        std::vector<ListLine> lines = sorted;
        std::swap(lines[at], lines[at + 1]);
        writeList(dir.file("list.txt"), lines);
        std::string error;
        const auto list = open("list.txt", error);
        ASSERT_TRUE(list) << at << " " << error;
        for (const ListLine& swapped : {lines[at], lines[at + 1]}) {
            error.clear();
            // Because every count is at least 1, a wrong 0 fails the first check, and an empty
            // result must carry the disorder message.
            const std::optional<std::uint64_t> seen = list->timesSeen(swapped.hash, error);
            if (seen)
                EXPECT_EQ(*seen, swapped.count) << "line " << at;
            else
                EXPECT_EQ(error.rfind("The breach list is not sorted by hash (at byte ", 0), 0u) << error;
        }
    }
}

TEST_F(BreachListTest, ANamedPipeIsRefusedAtOnce)
{
    // Opening a named pipe for reading would wait for a writer, so the open has to refuse it
    // before it tries to read.
    const NamedPipe pipe(dir.file("list.fifo"));
    ASSERT_TRUE(pipe.made());
    std::string error;
    EXPECT_FALSE(open("list.fifo", error));
    EXPECT_EQ(error, "Cannot read the breach list " + pipe.path() + ": not a regular file.");
}

} // namespace
