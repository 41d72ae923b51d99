/*
 * Looks up a SHA-1 hash with a range service through libcurl. It sends the first five hex digits
 * appended to the base address, parses the answer's suffix and count lines into a map, and matches
 * the remaining 35 digits locally. Answers are cached per prefix on the object, so later hashes in
 * the same range need no request. A failed request is not cached, so the next call for that range
 * tries again. The address is checked before every lookup as well as by the caller that builds the
 * source.
 */
#include "BreachRange.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

namespace {

// An answer larger than any range the services send is cut off.
constexpr std::size_t kMaxAnswer = 8 << 20;
constexpr long kTimeoutSeconds = 30;

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// This is libcurl's write callback. Returning fewer bytes than were handed in makes the transfer
// fail, so an answer past kMaxAnswer ends in an error rather than a truncated range.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& answer = *static_cast<std::string*>(target);
    const std::size_t bytes = size * count;
    if (answer.size() + bytes > kMaxAnswer)
        return 0;
    answer.append(data, bytes);
    return bytes;
}

// rfind starting at position 0 can only match at the start, so this tests for a prefix without
// searching the rest of the text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Whether a plain http address names this machine.
bool isLoopbackHttp(const std::string& address)
{
    constexpr std::string_view kHttp = "http://";
    if (!startsWith(address, "http://"))
        return false;
    const std::string_view rest = std::string_view(address).substr(kHttp.size());
    // A bracketed IPv6 host runs up to and including its closing bracket. Any other host ends at
    // the first colon of a port or the slash of a path, so "localhost:8080/..." yields
    // "localhost".
    const std::string_view host = rest.substr(0, rest.starts_with("[") ? rest.find(']') + 1 : rest.find_first_of(":/"));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// The "SUFFIX:COUNT" lines of an answer; false when one is not such a line.
bool readRange(const std::string& answer, std::map<std::string, std::uint64_t>& suffixes)
{
    std::size_t begin = 0;
    while (begin < answer.size()) {
        std::size_t end = answer.find('\n', begin);
        if (end == std::string::npos)
            end = answer.size();
        std::string line = answer.substr(begin, end - begin);
        begin = end + 1;
        // CR LF line endings are accepted, and blank lines are skipped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::size_t colon = line.find(':');
        // The colon must come after exactly 35 characters, the suffix length for a five-digit
        // prefix. The count may have at most 19 digits, so it fits in 64 bits.
        if (colon != 35)
            return false;
        std::uint64_t count = 0;
        for (std::size_t i = colon + 1; i < line.size(); ++i) {
            if (line[i] < '0' || line[i] > '9' || i - colon > 19)
                return false;
            count = count * 10 + static_cast<std::uint64_t>(line[i] - '0');
        }
        std::string suffix = line.substr(0, colon);
        // Suffixes are upper-cased so they match sha1Hex's upper-case digits whatever case the
        // service writes. A repeated suffix keeps its last count.
        for (char& c : suffix)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        suffixes[suffix] = count;
    }
    return true;
}

} // namespace

CBreachRange::CBreachRange(std::string baseAddress) : baseAddress(std::move(baseAddress))
{
    // libcurl's global setup runs once per process, before the first handle is made, even when
    // objects are built on several threads.
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool CBreachRange::acceptsAddress(const std::string& address, std::string& error)
{
    if (startsWith(address, "https://") || isLoopbackHttp(address))
        return true;
    error = "The range service's address must start with https:// (plain http only on this machine): " + address;
    return false;
}

std::optional<std::uint64_t> CBreachRange::timesSeen(const Sha1Digest& hash, std::string& error)
{
    // The address is checked again on each lookup, so a source built without calling
    // acceptsAddress still refuses a plain http address that is not on this machine.
    if (!acceptsAddress(baseAddress, error))
        return std::nullopt;
    const std::string hex = sha1Hex(hash);
    // For a hash whose hex begins "ABCDE", the request goes to base + "ABCDE", and the match then
    // uses the other 35 digits.
    const std::string prefix = hex.substr(0, 5);
    auto known = answers.find(prefix);
    if (known == answers.end()) {
        const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
        const std::unique_ptr<curl_slist, HeaderListDeleter> headers(curl_slist_append(nullptr, "Add-Padding: true"));
        std::string answer;
        const std::string address = baseAddress + prefix;
        curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "Keldra");
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
        curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Keeps libcurl from using signals, including for its timeout.
        curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        // Loopback hosts bypass any configured proxy, so a service on this machine is reached
        // directly.
        curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        const CURLcode result = curl_easy_perform(curl.get());
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        // A transport failure is reported before the status, which stays 0 when no response
        // arrived.
        if (result != CURLE_OK) {
            error = "The range service at " + baseAddress + " did not answer: " + curl_easy_strerror(result) + ".";
            return std::nullopt;
        }
        if (status != 200) {
            error = "The range service at " + baseAddress + " answered with status " + std::to_string(status) + ".";
            return std::nullopt;
        }
        std::map<std::string, std::uint64_t> suffixes;
        if (!readRange(answer, suffixes)) {
            error = "The range service at " + baseAddress + " sent an answer that is not a list of hash suffixes and counts.";
            return std::nullopt;
        }
        // Only an answer that was read successfully is cached; every error path returns before
        // this point and leaves the map unchanged.
        known = answers.emplace(prefix, std::move(suffixes)).first;
    }
    const auto found = known->second.find(hex.substr(5));
    // A suffix missing from the range means the hash was not seen, so the result is 0 and not an
    // error.
    return found == known->second.end() ? 0 : found->second;
}
