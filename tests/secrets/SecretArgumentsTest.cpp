// What a client sends, checked before the wallet takes it: the types the
// interfaces name, and the bounds of every text and list.
#include "secrets/SecretArguments.h"
#include "secrets/SecretObjectPaths.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a client value typed "s" with the text in the second slot and the other slots empty. The
// table below pairs a wrong type string with kInvalidArgs, so the type string is what these
// helpers vary.
ClientVariant text(std::string value) { return {"s", std::move(value), {}, {}}; }
// Builds an "a{ss}" value with the attributes in the fourth slot; the label case hands this to a
// text reader to get kInvalidArgs.
ClientVariant attributes(SecretAttributes value) { return {"a{ss}", {}, {}, std::move(value)}; }
// An "i" value with every slot empty. No reader here takes this type, so it serves as the wrong
// type for each of them.
ClientVariant number() { return {"i", {}, {}, {}}; }

// Makes count attributes named "a0", "a1", … each valued "v"; count 3 gives a0, a1, a2. The names
// differ so that each emplace adds one entry and the size is exactly count.
SecretAttributes manyAttributes(std::size_t count)
{
    SecretAttributes made;
    for (std::size_t i = 0; i < count; ++i)
        made.emplace("a" + std::to_string(i), "v");
    return made;
}

// Reduces a check to one string: an empty SecretCheck tests false and reads as "taken", otherwise
// its error. This lets EXPECT_STREQ compare accepted and refused cases the same way.
const char* errorOf(const SecretCheck& check) { return check ? check->error : "taken"; }

} // namespace

// Each bound is tried at its limit and one past it, so an off-by-one in either direction fails a
// row.
TEST(SecretArguments, WrongTypesAreInvalidArgsAndEveryBoundIsKept)
{
    using namespace SecretLimits;
    // The longest text is accepted and the one a byte longer is refused, which shows kTextBytes is
    // the inclusive maximum.
    const std::string longest(kTextBytes, 'x'), tooLong(kTextBytes + 1, 'x');
    // The reader lambdas throw away what they read; in the table only the returned check matters.
    const auto label = [](const ClientVariant& value) {
        std::string read;
        return readLabel(value, read);
    };
    const auto attributesOf = [](const ClientVariant& value) {
        SecretAttributes read;
        return readAttributes(value, read);
    };
    const auto properties = [](ClientProperties given) {
        SecretItemText read;
        return readItemProperties(given, read);
    };
    // The session path and content type stay fixed, so only the secret's value length and
    // parameter length vary between rows.
    const auto secret = [](std::size_t valueBytes, std::size_t parameterBytes) {
        return checkSecret({"/org/freedesktop/secrets/session/1", ByteVector(parameterBytes), SecretBytes(valueBytes), "text/plain"});
    };
    // name labels a failing row, check runs the call, and error is the expected constant or
    // "taken".
    const struct {
        const char* name;
        std::function<SecretCheck()> check;
        const char* error;
    } cases[] = {
        {"label of the longest length", [&] { return label(text(longest)); }, "taken"},
        {"label too long", [&] { return label(text(tooLong)); }, kLimitsExceeded},
        {"label as a number", [&] { return label(number()); }, kInvalidArgs},
        {"label as attributes", [&] { return label(attributes({})); }, kInvalidArgs},
        {"attributes as a number", [&] { return attributesOf(number()); }, kInvalidArgs},
        {"attributes as a text", [&] { return attributesOf(text("a=b")); }, kInvalidArgs},
        {"as many attributes as taken", [&] { return attributesOf(attributes(manyAttributes(kAttributes))); }, "taken"},
        {"one attribute too many", [&] { return attributesOf(attributes(manyAttributes(kAttributes + 1))); }, kLimitsExceeded},
        {"an attribute's name too long", [&] { return checkAttributes({{tooLong, "v"}}); }, kLimitsExceeded},
        {"an attribute's value too long", [&] { return checkAttributes({{"n", tooLong}}); }, kLimitsExceeded},
        {"a new item's properties", [&] { return properties({{"org.freedesktop.Secret.Item.Label", text("Mail")},
                                                             {"org.freedesktop.Secret.Item.Attributes", attributes({{"a", "b"}})},
                                                             {"org.example.Other", number()}}); }, "taken"},
        {"a new item's attributes as a number", [&] { return properties({{"org.freedesktop.Secret.Item.Attributes", number()}}); }, kInvalidArgs},
        {"a new item's label as a number", [&] { return properties({{"org.freedesktop.Secret.Item.Label", number()}}); }, kInvalidArgs},
        {"a property's name too long", [&] { return properties({{tooLong, text("x")}}); }, kLimitsExceeded},
        {"the longest secret", [&] { return secret(kSecretBytes, 16); }, "taken"},
        {"a secret too long", [&] { return secret(kSecretBytes + 1, 16); }, kLimitsExceeded},
        {"parameters too long", [&] { return secret(8, kParameterBytes + 1); }, kLimitsExceeded},
        {"as many paths as taken", [&] { return checkPathCount(kPaths); }, "taken"},
        {"one path too many", [&] { return checkPathCount(kPaths + 1); }, kLimitsExceeded},
        {"a public key", [&] { return checkSessionInput(kDhAesAlgorithm, {"ay", {}, ByteVector(128), {}}); }, "taken"},
        {"a public key as a text", [&] { return checkSessionInput(kDhAesAlgorithm, text("key")); }, kInvalidArgs},
        {"a public key too long", [&] { return checkSessionInput(kDhAesAlgorithm, {"ay", {}, ByteVector(kParameterBytes + 1), {}}); }, kLimitsExceeded},
        {"plain with an empty text", [&] { return checkSessionInput(kPlainAlgorithm, text("")); }, "taken"},
    };
    // The row's name is streamed into the failure message so the failing case can be found.
    for (const auto& c : cases)
        EXPECT_STREQ(errorOf(c.check()), c.error) << c.name;

    // ASSERT_FALSE because an empty SecretCheck means the properties were accepted and read.
    SecretItemText read;
    ASSERT_FALSE(readItemProperties({{"org.freedesktop.Secret.Item.Label", text("Mail")},
                                     {"org.freedesktop.Secret.Item.Attributes", attributes({{"user", "joe"}})}},
                                    read));
    EXPECT_EQ(read, (SecretItemText{"Mail", {{"user", "joe"}}}));
    // Reads into the same read that already holds Mail, so the check on the next lines can show a
    // refusal leaves the earlier output untouched.
    const SecretCheck refused = readItemProperties({{"org.freedesktop.Secret.Item.Attributes", number()}}, read);
    ASSERT_TRUE(refused);
    // The message names both the wanted type and the type the client gave.
    EXPECT_EQ(refused->text, "Attributes must be of the type a{ss}, not i.");
    EXPECT_EQ(read, (SecretItemText{"Mail", {{"user", "joe"}}})) << "a refused call changes nothing";
}

TEST(SecretArguments, OnlyThePathsTheServiceGivesOutNameObjects)
{
    using SecretPaths::Object;
    // Every valid form maps to an Object, and anything else maps to the default Object. 4294967295
    // is the largest item number taken and 4294967296 is refused. A leading zero, a sign, a
    // trailing slash, an empty number or a missing separator also fail.
    const struct {
        std::string path;
        Object object;
    } cases[] = {
        {"/org/freedesktop/secrets", {Object::Service}},
        {"/org/freedesktop/secrets/collection/wallet", {Object::Collection}},
        {"/org/freedesktop/secrets/aliases/default", {Object::Collection}},
        {"/org/freedesktop/secrets/collection/wallet/0", {Object::Item, 0}},
        {"/org/freedesktop/secrets/collection/wallet/4294967295", {Object::Item, 4294967295u}},
        {"/org/freedesktop/secrets/session/7", {Object::Session, 7}},
        {"/org/freedesktop/secrets/prompt/12", {Object::Prompt, 12}},
        {"/org/freedesktop/secrets/collection/wallet/4294967296", {}},
        {"/org/freedesktop/secrets/collection/wallet/07", {}},
        {"/org/freedesktop/secrets/collection/wallet/+7", {}},
        {"/org/freedesktop/secrets/collection/wallet/7/", {}},
        {"/org/freedesktop/secrets/collection/wallet/", {}},
        {"/org/freedesktop/secrets/collection/wallet7", {}},
        {"/org/freedesktop/secrets/session", {}},
        {"/not/existing/path", {}},
        {"", {}},
    };
    // A refused path must equal the default Object, not merely differ from a valid one.
    for (const auto& c : cases)
        EXPECT_EQ(SecretPaths::parse(c.path), c.object) << c.path;
    // itemPath writes the decimal number after the wallet collection's prefix, the same form parse
    // takes back.
    EXPECT_EQ(SecretPaths::itemPath(42), "/org/freedesktop/secrets/collection/wallet/42");
    EXPECT_EQ(SecretPaths::parse(SecretPaths::promptPath(3)), (Object{Object::Prompt, 3}));
}
