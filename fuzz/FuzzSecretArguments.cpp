// What a client of the Secret Service sends, as the provider hands it to the
// checks once it is off the bus (SecretCallBytes.h says how the input reads
// as calls). Whatever is sent, each check takes it or refuses it with one of
// the two errors; an object path names an object only in the form the
// service gives out; an item's label and attributes that are taken and kept
// in a card read back unchanged, as does a secret; a session that starts
// opens what it sealed.
#include "SecretCallBytes.h"
#include "cards/CardPassword.h"
#include "secrets/SecretArguments.h"
#include "secrets/SecretObjectPaths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace SecretCallBytes;

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// A refusal is one of the two errors, with a text.
bool taken(const SecretCheck& check)
{
    if (check && ((std::strcmp(check->error, kInvalidArgs) != 0 && std::strcmp(check->error, kLimitsExceeded) != 0) ||
                  check->text.empty()))
        fail("a refusal without its error or its text");
    return !check;
}

ClientVariant variant(Reader& in)
{
    ClientVariant value;
    value.signature = kSignatures[in.byte() % kSignatureCount];
    if (value.signature == "s")
        value.text = in.text();
    else if (value.signature == "ay") {
        const std::string bytes = in.text();
        value.bytes.assign(bytes.begin(), bytes.end());
    } else if (value.signature == "a{ss}") {
        for (unsigned char count = in.byte(); count > 0; --count) {
            std::string name = in.text();
            value.attributes[name] = in.text();
        }
    }
    return value;
}

void path(Reader& in)
{
    const std::string given = in.text();
    const SecretPaths::Object object = SecretPaths::parse(given);
    using Object = SecretPaths::Object;
    const std::string canonical = object.kind == Object::Item      ? SecretPaths::itemPath(object.id)
                                  : object.kind == Object::Session ? SecretPaths::sessionPath(object.id)
                                  : object.kind == Object::Prompt  ? SecretPaths::promptPath(object.id)
                                                                   : std::string();
    if (!canonical.empty() && canonical != given)
        fail("a path not in the service's own form names an object");
    taken(checkText("A path", given));
}

void itemProperties(Reader& in)
{
    ClientProperties properties;
    for (unsigned char count = in.byte(); count > 0 && !in.atEnd(); --count) {
        std::string name = in.byte() % 2
                               ? std::string("org.freedesktop.Secret.Item.") + (in.byte() % 2 ? "Label" : "Attributes")
                               : in.text();
        properties.emplace_back(std::move(name), variant(in));
    }
    SecretItemText text;
    const std::string secretText = in.text();
    const SecretBytes secret(secretText.begin(), secretText.end());
    if (!taken(readItemProperties(properties, text)) || !taken(checkSecret({"/", {}, secret, "text/plain"})))
        return;
    CCardPassword card;
    if (writeItemText(card, text) && itemTextOf(card) != text)
        fail("an item's label and attributes do not read back from its card");
    if (writeSecret(card, secret) && secretOf(card) != secret)
        fail("a secret does not read back from its card");
}

void searchAttributes(Reader& in)
{
    const ClientVariant given = variant(in);
    SecretAttributes attributes;
    if (taken(readAttributes(given, attributes)) &&
        (!attributesMatch(attributes, attributes) || !attributesMatch(attributes, {})))
        fail("attributes do not match themselves");
}

void session(Reader& in)
{
    const unsigned char choice = in.byte() % 3;
    const std::string algorithm = choice == 0   ? std::string(kPlainAlgorithm)
                                  : choice == 1 ? std::string(kDhAesAlgorithm)
                                                : in.text();
    const ClientVariant input = variant(in);
    if (!taken(checkSessionInput(algorithm, input)))
        return;
    auto started = startSession(algorithm, input.bytes);
    if (!std::holds_alternative<SessionStart>(started))
        return;
    const SessionCipher& cipher = *std::get<SessionStart>(started).cipher;
    const std::string parameters = in.text(), value = in.text();
    (void)cipher.open({ByteVector(parameters.begin(), parameters.end()), SecretBytes(value.begin(), value.end())});
    const SecretBytes secret(value.begin(), value.end());
    const std::optional<SecretBytes> back = cipher.open(cipher.seal(secret));
    if (!back || *back != secret)
        fail("a session does not open what it sealed");
}

// In the order of SecretCallBytes::Call.
constexpr void (*kCalls[])(Reader&) = {path, itemProperties, searchAttributes, session};
static_assert(std::size(kCalls) == Session + 1);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size > 256 * 1024)
        return 0;
    Reader in(data, size);
    while (!in.atEnd())
        kCalls[in.byte() % std::size(kCalls)](in);
    return 0;
}
