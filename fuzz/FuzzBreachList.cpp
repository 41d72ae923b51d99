// An offline breach list as anyone may hand it over. Whatever its bytes, the
// open and every lookup end with an answer or a message; and when the bytes
// are a list in the published form (lines of 40 hexadecimal digits, a colon
// and a count, sorted by hash), it opens, finds every hash of its lines with
// a count that line has, and finds no other.
#include "FuzzWalletSupport.h"
#include "health/BreachList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The lines of `text` as the published form has them; none when one is not such a line or the hashes are out of order.
std::optional<std::multimap<Sha1Digest, std::uint64_t>> publishedLines(std::string_view text)
{
    std::multimap<Sha1Digest, std::uint64_t> lines;
    if (text.empty())
        return std::nullopt;
    if (text.back() == '\n')
        text.remove_suffix(1);
    Sha1Digest previous{};
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view count = line.size() > 41 ? line.substr(41) : std::string_view();
        const std::optional<Sha1Digest> hash =
            line.size() > 41 && line[40] == ':' ? sha1FromHex(line.substr(0, 40)) : std::nullopt;
        if (!hash || count.empty() || count.size() > 19 ||
            !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }) || *hash < previous)
            return std::nullopt;
        std::uint64_t seen = 0;
        for (const char digit : count)
            seen = seen * 10 + static_cast<std::uint64_t>(digit - '0');
        lines.emplace(*hash, seen);
        previous = *hash;
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

// Whatever the list, an answer or a message.
std::optional<std::uint64_t> lookUp(CBreachList& list, const Sha1Digest& hash)
{
    std::string error;
    const std::optional<std::uint64_t> seen = list.timesSeen(hash, error);
    if (!seen && error.empty())
        fail("a lookup failed without a message");
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = fuzzFolder() / "breaches.txt";
    writeFuzzFile(file, data, size);
    const auto published = publishedLines(text);
    std::string error;
    const std::unique_ptr<CBreachList> list = CBreachList::open(file.string(), error);
    if (!list) {
        if (error.empty())
            fail("a list refused without a message");
        if (published)
            fail("a list in the published form was refused");
        return 0;
    }
    // The hashes of the list's own lines (as far as they read), and a few that are not there.
    std::set<Sha1Digest> asked{Sha1Digest{}, sha1Of(text)};
    Sha1Digest highest;
    highest.fill(0xFF);
    asked.insert(highest);
    for (std::size_t at = 0; at < text.size() && asked.size() < 64;) {
        if (const std::optional<Sha1Digest> hash = sha1FromHex(text.substr(at, 40)))
            asked.insert(*hash);
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    for (const Sha1Digest& hash : asked) {
        const std::optional<std::uint64_t> seen = lookUp(*list, hash);
        if (!published)
            continue;
        const auto [first, last] = published->equal_range(hash);
        const bool listed =
            std::any_of(first, last, [&seen](const auto& line) { return seen && line.second == *seen; });
        if (!seen || (first == last ? *seen != 0 : !listed))
            fail("a list in the published form gave a wrong answer");
    }
    return 0;
}
