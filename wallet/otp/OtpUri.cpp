/*
 * Parses and builds otpauth Key URIs and bare base32 secrets. readOtpUri checks the scheme and the
 * totp type, then splits the label into issuer and account. It then walks the query pairs,
 * rejecting duplicates and feeding each one to takeParameter, which decodes the secret through
 * readOtpSecret. otpUri goes the other way, using otpSecretBase32 and percentEncoded. Each failure
 * returns an OtpReading holding only a message, and local copies that held secret text are wiped
 * with secureWipe.
 */
#include "OtpUri.h"

#include "OtpLibrary.h"
#include "platform/SecureWipe.h"

#include <liboath/oath.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr std::string_view kScheme = "otpauth://";

// ASCII case-insensitive equality of texts of equal length; it is used for the scheme, the type,
// and parameter and algorithm names.
bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

OtpReading failure(std::string message) { return {std::nullopt, std::move(message)}; }

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Decodes %XX escapes and takes every other character, '+' included, as it stands. A '%' without
// two hex digits after it, as in "%4" or "%zz", makes the whole text unreadable: "%41" (size 3)
// passes, "%4" (size 2) does not.
std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

// Keeps only letters, digits and - . _ ~ as they are, and writes every other byte as %XX in
// capitals. A ':' in an account becomes %3A, and a UTF-8 byte 0xC3 becomes %C3.
std::string percentEncoded(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}

// A whole number from `low` to `high`.
std::optional<int> numberIn(std::string_view text, int low, int high)
{
    int number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "6" passes, but "6x", "" and "+6" do not, and neither
    // does a value outside the range.
    if (problem != std::errc() || end != text.data() + text.size() || number < low || number > high)
        return std::nullopt;
    return number;
}

struct AlgorithmName {
    const char* name;
    OtpAlgorithm algorithm;
};
constexpr AlgorithmName kAlgorithms[] = {{"SHA1", OtpAlgorithm::Sha1}, {"SHA256", OtpAlgorithm::Sha256}, {"SHA512", OtpAlgorithm::Sha512}};

// Takes one parameter of the query into `parameters`; the message when its value is wrong.
std::optional<std::string> takeParameter(std::string_view name, const std::string& value, OtpParameters& parameters)
{
    if (sameLetters(name, "secret")) {
        OtpReading secret = readOtpSecret(value);
        if (!secret.parameters)
            return secret.error;
        // The secret is decoded into bytes here, so a bad secret fails the whole URI with
        // readOtpSecret's message.
        parameters.secret = std::move(secret.parameters->secret);
    } else if (sameLetters(name, "issuer")) {
        parameters.issuer = value;
    } else if (sameLetters(name, "algorithm")) {
        const auto known = std::find_if(std::begin(kAlgorithms), std::end(kAlgorithms), [&](const AlgorithmName& a) { return sameLetters(value, a.name); });
        if (known == std::end(kAlgorithms))
            return "The algorithm \"" + value + "\" is not known: a one-time code uses SHA1, SHA256 or SHA512.";
        parameters.algorithm = known->algorithm;
    } else if (sameLetters(name, "digits")) {
        const std::optional<int> digits = numberIn(value, kMinOtpDigits, kMaxOtpDigits);
        if (!digits)
            return "The number of digits must be 6, 7 or 8, not \"" + value + "\".";
        parameters.digits = *digits;
    } else if (sameLetters(name, "period")) {
        const std::optional<int> period = numberIn(value, 1, kMaxOtpPeriod);
        if (!period)
            return "The period must be a whole number of seconds from 1 to " + std::to_string(kMaxOtpPeriod) + ", not \"" + value + "\".";
        parameters.period = *period;
    }
    return std::nullopt;
}

} // namespace

// With a user-declared destructor and copy operations, OtpParameters has no implicit move. A
// std::move therefore copies, and each copy's secret is wiped when that copy is destroyed.
OtpParameters::~OtpParameters() { secureWipe(secret); }

bool looksLikeOtpUri(std::string_view text)
{
    text = trimmed(text);
    // Only the first 8 characters after trimming count, so "OTPAUTH:junk" passes here and
    // readOtpUri later rejects it with its own message.
    return text.size() >= 8 && sameLetters(text.substr(0, 8), "otpauth:");
}

OtpReading readOtpUri(std::string_view uri)
{
    uri = trimmed(uri);
    if (uri.size() < kScheme.size() || !sameLetters(uri.substr(0, kScheme.size()), kScheme))
        return failure("This is not a one-time code's URI: it must start with otpauth://totp/.");
    uri.remove_prefix(kScheme.size());
    const std::size_t slash = uri.find('/');
    const std::string_view type = uri.substr(0, slash);
    if (sameLetters(type, "hotp"))
        return failure("Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).");
    if (!sameLetters(type, "totp") || slash == std::string_view::npos)
        return failure("The URI names no time-based code: it must start with otpauth://totp/.");
    uri.remove_prefix(slash + 1);
    const std::size_t question = uri.find('?');
    if (question == std::string_view::npos)
        return failure("The URI has no parameters: it needs at least secret=... after a \"?\".");
    // The label is "Issuer:account", the colon written as it is or escaped;
    // an escaped colon beside a plain one belongs to the issuer's name.
    const std::string_view label = uri.substr(0, question);
    // In "ACME:me" the plain colon splits at 4. In "ACME%3Ame" there is no plain colon, so the
    // lowercased search finds "%3a" at 4 and skips its three characters. In "A%3AB:me" the plain
    // colon wins, and the issuer decodes to "A:B".
    std::size_t colon = label.find(':');
    std::size_t colonLength = 1;
    if (colon == std::string_view::npos) {
        std::string lower(label);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        colon = lower.find("%3a");
        colonLength = 3;
    }
    const std::optional<std::string> issuer = percentDecoded(colon == std::string_view::npos ? std::string_view() : label.substr(0, colon));
    const std::optional<std::string> account = percentDecoded(colon == std::string_view::npos ? label : label.substr(colon + colonLength));
    if (!issuer || !account)
        return failure("The URI's label has a broken %-escape.");
    OtpParameters parameters;
    parameters.issuer = *issuer;
    // The account is trimmed after decoding, so "ACME: me" gives "me"; the issuer keeps its
    // blanks.
    parameters.account = std::string(trimmed(*account));
    std::string_view query = uri.substr(question + 1);
    query = query.substr(0, query.find('#'));
    std::vector<std::string> seen;
    bool hasSecret = false;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        // min keeps the last pair, which has no '&' after it, from removing past the end of the
        // query.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        std::string name(pair.substr(0, equals));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Names are compared after lowercasing, so "secret" and "SECRET" count as one parameter
        // given twice.
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            return failure("The parameter \"" + name + "\" is given twice.");
        seen.push_back(name);
        // A name without '=' gets an empty value, and readOtpSecret refuses an empty secret.
        std::optional<std::string> value = percentDecoded(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!value)
            return failure("The value of \"" + name + "\" has a broken %-escape.");
        if (std::optional<std::string> problem = takeParameter(name, *value, parameters))
            return failure(std::move(*problem));
        // This runs only after takeParameter succeeded, so a secret that failed to decode has
        // already returned.
        hasSecret = hasSecret || name == "secret";
        secureWipe(*value);
    }
    if (!hasSecret)
        return failure("The URI has no secret (secret=...).");
    return {std::move(parameters), {}};
}

OtpReading readOtpSecret(std::string_view base32)
{
    std::string letters;
    for (const char c : base32) {
        if (c != ' ' && c != '\t')
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // Only trailing '=' counts as padding; any '=' left inside is caught as a stray character
    // below.
    while (!letters.empty() && letters.back() == '=')
        letters.pop_back();
    OtpReading reading;
    if (letters.empty()) {
        reading.error = "The secret is empty.";
    } else if (const auto stray = std::find_if(letters.begin(), letters.end(), [](char c) { return !(c >= 'A' && c <= 'Z') && !(c >= '2' && c <= '7'); });
               stray != letters.end()) {
        // The position is 1-based among the kept characters, counted after blanks are removed, so
        // the message never shows any of the secret.
        reading.error = "The secret is not base32: character " + std::to_string(stray - letters.begin() + 1) +
            " is not one of the letters A to Z or the digits 2 to 7.";
    } else {
        startOtpLibrary();
        char* bytes = nullptr;
        std::size_t length = 0;
        // Both a failed decode and a decode yielding zero bytes are reported as a character count
        // that cannot end base32 text.
        if (oath_base32_decode(letters.data(), letters.size(), &bytes, &length) != OATH_OK || length == 0) {
            reading.error = "The secret is not base32: " + std::to_string(letters.size()) + " characters cannot end a base32 text.";
        } else {
            reading.parameters.emplace();
            reading.parameters->secret.assign(bytes, length);
        }
        // The decoded bytes are wiped before they are freed, and this happens on the failure path
        // too.
        if (bytes) {
            secureWipe(bytes, length);
            std::free(bytes);
        }
    }
    secureWipe(letters);
    return reading;
}

OtpReading readOtpInput(std::string_view text)
{
    // Any address is taken for a URI, so that the message says what kind it must be.
    return looksLikeOtpUri(text) || text.find("://") != std::string_view::npos ? readOtpUri(text) : readOtpSecret(text);
}

std::string otpSecretBase32(const OtpParameters& parameters)
{
    startOtpLibrary();
    char* text = nullptr;
    std::size_t length = 0;
    std::string base32;
    if (oath_base32_encode(parameters.secret.data(), parameters.secret.size(), &text, &length) == OATH_OK)
        base32.assign(text, length);
    if (text) {
        secureWipe(text, length);
        std::free(text);
    }
    // Padding is stripped: a 1-byte key encodes as 2 characters plus six '=', and only the 2
    // characters are kept.
    while (!base32.empty() && base32.back() == '=')
        base32.pop_back();
    return base32;
}

const char* otpAlgorithmName(OtpAlgorithm algorithm)
{
    for (const AlgorithmName& known : kAlgorithms) {
        if (known.algorithm == algorithm)
            return known.name;
    }
    return kAlgorithms[0].name;
}

std::string otpUri(const OtpParameters& parameters)
{
    // The colon is left out only where no reader could take a part of the
    // account for an issuer: without an issuer, and an account without one.
    std::string label = percentEncoded(parameters.issuer);
    // With no issuer and the account "a:b", the label is ":a%3Ab". Without the leading colon,
    // readOtpUri would find no plain colon, split at "%3A", and read issuer "a" and account "b".
    if (!parameters.issuer.empty() || parameters.account.find(':') != std::string::npos)
        label += ':';
    label += percentEncoded(parameters.account);
    std::string secret = otpSecretBase32(parameters);
    std::string uri = "otpauth://totp/" + label + "?secret=" + secret;
    // Only the local base32 copy is wiped; the secret still sits in uri, which the caller
    // receives.
    secureWipe(secret);
    if (!parameters.issuer.empty())
        uri += "&issuer=" + percentEncoded(parameters.issuer);
    uri += std::string("&algorithm=") + otpAlgorithmName(parameters.algorithm) + "&digits=" + std::to_string(parameters.digits) +
        "&period=" + std::to_string(parameters.period);
    return uri;
}
