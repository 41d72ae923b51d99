#include "BreachList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

// The longest line the list may have: a hash, a colon, a count of 20 digits, CR LF.
constexpr std::size_t kMaxLine = 64;
// Below this many bytes between the bounds, the lines are read one after the other.
constexpr std::uint64_t kScanWindow = 4096;
constexpr std::uint64_t kSampleCount = 1024;

std::string malformedAt(std::uint64_t offset)
{
    return "The breach list is malformed at byte " + std::to_string(offset) +
        ": each line must be the 40 hexadecimal digits of a SHA-1 hash, a colon and a count.";
}

std::string unsortedAt(std::uint64_t offset)
{
    return "The breach list is not sorted by hash (at byte " + std::to_string(offset) + "): sort it, or use the list as it is published.";
}

// The line of `text` that begins at its start, up to its line break; false when it is no list line.
bool parseLine(std::string_view text, CBreachList::Line& line)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    if (text.size() < 42 || text[40] != ':')
        return false;
    const std::optional<Sha1Digest> hash = sha1FromHex(text.substr(0, 40));
    const std::string_view count = text.substr(41);
    if (!hash || count.size() > 19 || !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    line.hash = *hash;
    line.count = 0;
    for (const char digit : count)
        line.count = line.count * 10 + static_cast<std::uint64_t>(digit - '0');
    return true;
}

} // namespace

CBreachList::CBreachList(int descriptor, std::uint64_t size) : descriptor(descriptor), size(size) {}

CBreachList::~CBreachList() { ::close(descriptor); }

std::unique_ptr<CBreachList> CBreachList::open(const std::string& path, std::string& error)
{
    // Without O_NONBLOCK a named pipe would hold the open until someone writes into it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "Cannot read the breach list " + path +
            (descriptor < 0 ? std::string(": ") + std::strerror(errno) : std::string(": not a regular file")) + ".";
        if (descriptor >= 0)
            ::close(descriptor);
        return nullptr;
    }
    if (status.st_size == 0) {
        ::close(descriptor);
        error = "The breach list " + path + " is empty.";
        return nullptr;
    }
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_RANDOM);
    std::unique_ptr<CBreachList> list(new CBreachList(descriptor, static_cast<std::uint64_t>(status.st_size)));
    if (!list->sample(error))
        return nullptr;
    return list;
}

std::optional<CBreachList::Line> CBreachList::lineFrom(std::uint64_t offset, std::string& error) const
{
    // From the byte before `offset`, so that a line starting exactly there is found.
    const std::uint64_t from = offset == 0 ? 0 : offset - 1;
    char buffer[2 * kMaxLine + 1];
    const ssize_t got = ::pread(descriptor, buffer, sizeof buffer, static_cast<off_t>(from));
    if (got < 0) {
        error = std::string("Cannot read the breach list: ") + std::strerror(errno) + ".";
        return std::nullopt;
    }
    const std::string_view text(buffer, static_cast<std::size_t>(got));
    std::size_t begin = 0;
    if (offset != 0) {
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            if (from + text.size() >= size)
                return std::nullopt;
            error = malformedAt(from);
            return std::nullopt;
        }
        begin = newline + 1;
    }
    Line line;
    line.start = from + begin;
    if (line.start >= size)
        return std::nullopt;
    const std::size_t end = text.find('\n', begin);
    const bool lastLine = end == std::string_view::npos && from + text.size() >= size;
    if ((end == std::string_view::npos && !lastLine) || !parseLine(text.substr(begin, (lastLine ? text.size() : end) - begin), line)) {
        error = malformedAt(line.start);
        return std::nullopt;
    }
    line.next = lastLine ? size : from + end + 1;
    return line;
}

bool CBreachList::sample(std::string& error)
{
    for (std::uint64_t step = 0; step < kSampleCount; ++step) {
        // A list of fewer lines than samples has each of its lines looked at.
        const std::uint64_t offset = std::max(size * step / kSampleCount, samples.empty() ? 0 : samples.back().next);
        const std::optional<Line> line = lineFrom(offset, error);
        if (!line) {
            if (!error.empty())
                return false;
            break;
        }
        if (!samples.empty() && line->hash < samples.back().hash) {
            error = unsortedAt(line->start);
            return false;
        }
        samples.push_back(*line);
    }
    if (samples.empty()) {
        error = malformedAt(0);
        return false;
    }
    return true;
}

std::optional<std::uint64_t> CBreachList::timesSeen(const Sha1Digest& hash, std::string& error)
{
    // The search keeps: every line before `low` is below the hash, every line from `high` on is not.
    const auto above = std::upper_bound(samples.begin(), samples.end(), hash, [](const Sha1Digest& h, const Line& l) { return h <= l.hash; });
    std::uint64_t low = 0;
    std::uint64_t high = size;
    // Where the line that bounds the window from below starts; none while `low` is the file's start.
    std::optional<std::uint64_t> lowLine;
    Sha1Digest lowBound{};
    Sha1Digest highBound;
    highBound.fill(0xFF);
    if (above != samples.begin()) {
        low = std::prev(above)->next;
        lowLine = std::prev(above)->start;
        lowBound = std::prev(above)->hash;
    }
    if (above != samples.end()) {
        high = above->start;
        highBound = above->hash;
    }
    while (high - low > kScanWindow) {
        const std::uint64_t middle = low + (high - low) / 2;
        const std::optional<Line> line = lineFrom(middle, error);
        if (!line && !error.empty())
            return std::nullopt;
        if (!line || line->start >= high) {
            high = middle;
            continue;
        }
        if (line->hash < lowBound || highBound < line->hash) {
            error = unsortedAt(line->start);
            return std::nullopt;
        }
        if (line->hash < hash) {
            low = line->next;
            lowLine = line->start;
            lowBound = line->hash;
        } else {
            high = line->start;
            highBound = line->hash;
        }
    }
    // The scan starts at the line before the lower bound's and ends at the
    // line after the first one above the hash: a line swapped with its
    // neighbour across a bound of the window, or around the hash, is out of
    // order there. (A line is at most kMaxLine bytes long.)
    std::uint64_t at = lowLine ? *lowLine - std::min<std::uint64_t>(*lowLine, kMaxLine) : low;
    std::optional<std::uint64_t> seen;
    Sha1Digest previous{};
    for (bool passedHash = false; at < size;) {
        const std::optional<Line> line = lineFrom(at, error);
        if (!line)
            break;
        if (line->hash < previous) {
            error = unsortedAt(line->start);
            return std::nullopt;
        }
        if (line->hash == hash)
            seen = line->count;
        if (passedHash)
            break;
        passedHash = hash < line->hash;
        previous = line->hash;
        at = line->next;
    }
    if (!error.empty())
        return std::nullopt;
    return seen.value_or(0);
}
