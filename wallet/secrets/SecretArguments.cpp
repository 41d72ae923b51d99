/*
 * Checks the arguments of Secret Service calls against SecretLimits before they are used. Each
 * check returns nothing on success, or a refusal that pairs an error name with a message. The read
 * functions check a variant's D-Bus type signature and size before copying its value out, and
 * readItemProperties runs them over an item's label and attributes properties.
 */
#include "secrets/SecretArguments.h"

namespace {

constexpr std::string_view kLabelProperty = "org.freedesktop.Secret.Item.Label";
constexpr std::string_view kAttributesProperty = "org.freedesktop.Secret.Item.Attributes";

SecretRefusal tooLong(std::string_view what, std::size_t limit)
{
    return {kLimitsExceeded, std::string(what) + " is longer than " + std::to_string(limit) + " bytes."};
}

SecretRefusal wrongType(std::string_view what, std::string_view wanted, std::string_view given)
{
    // An empty signature appears as "none" in the message.
    return {kInvalidArgs, std::string(what) + " must be of the type " + std::string(wanted) + ", not " + (given.empty() ? "none" : std::string(given)) + "."};
}

} // namespace

SecretCheck checkText(std::string_view what, std::string_view text)
{
    if (text.size() > SecretLimits::kTextBytes)
        return tooLong(what, SecretLimits::kTextBytes);
    return std::nullopt;
}

SecretCheck checkAttributes(const SecretAttributes& attributes)
{
    // The count is checked before any entry, so an oversized map is refused without walking it.
    if (attributes.size() > SecretLimits::kAttributes)
        return SecretRefusal{kLimitsExceeded, "At most " + std::to_string(SecretLimits::kAttributes) + " attributes are taken."};
    for (const auto& [name, value] : attributes) {
        if (name.size() > SecretLimits::kAttributeBytes)
            return tooLong("An attribute's name", SecretLimits::kAttributeBytes);
        // The name is quoted in the message only after its own length has passed.
        if (value.size() > SecretLimits::kAttributeBytes)
            return tooLong("The value of the attribute \"" + name + "\"", SecretLimits::kAttributeBytes);
    }
    return std::nullopt;
}

SecretCheck checkPathCount(std::size_t count)
{
    if (count > SecretLimits::kPaths)
        return SecretRefusal{kLimitsExceeded, "At most " + std::to_string(SecretLimits::kPaths) + " objects are taken in one call."};
    return std::nullopt;
}

SecretCheck checkSecret(const ClientSecret& secret)
{
    // The session, value, parameters and content type are checked in that order, and the first one
    // over its limit is the one reported.
    if (SecretCheck refused = checkText("The secret's session", secret.session))
        return refused;
    if (secret.value.size() > SecretLimits::kSecretBytes)
        return tooLong("The secret", SecretLimits::kSecretBytes);
    if (secret.parameters.size() > SecretLimits::kParameterBytes)
        return tooLong("The secret's parameters", SecretLimits::kParameterBytes);
    if (secret.contentType.size() > SecretLimits::kParameterBytes)
        return tooLong("The secret's content type", SecretLimits::kParameterBytes);
    return std::nullopt;
}

SecretCheck checkSessionInput(std::string_view algorithm, const ClientVariant& input)
{
    // The input must be a byte array only for the algorithm named kDhAesAlgorithm. For any other
    // algorithm every signature passes, and only the sizes are checked.
    if (algorithm == kDhAesAlgorithm && input.signature != "ay")
        return wrongType("The session's public key", "ay", input.signature);
    if (input.bytes.size() > SecretLimits::kParameterBytes)
        return tooLong("The session's input", SecretLimits::kParameterBytes);
    // The text part is bounded too, whatever the signature.
    return checkText("The session's input", input.text);
}

SecretCheck readLabel(const ClientVariant& value, std::string& label)
{
    if (value.signature != "s")
        return wrongType("A label", "s", value.signature);
    if (SecretCheck refused = checkText("The label", value.text))
        return refused;
    label = value.text;
    return std::nullopt;
}

SecretCheck readAttributes(const ClientVariant& value, SecretAttributes& attributes)
{
    if (value.signature != "a{ss}")
        return wrongType("Attributes", "a{ss}", value.signature);
    if (SecretCheck refused = checkAttributes(value.attributes))
        return refused;
    attributes = value.attributes;
    return std::nullopt;
}

SecretCheck readItemProperties(const ClientProperties& properties, SecretItemText& text)
{
    // Properties share the attribute count limit.
    if (properties.size() > SecretLimits::kAttributes)
        return SecretRefusal{kLimitsExceeded, "At most " + std::to_string(SecretLimits::kAttributes) + " properties are taken."};
    // Results are collected in read and moved into text only when every property passed, so a
    // refusal leaves text as it was.
    SecretItemText read;
    for (const auto& [name, value] : properties) {
        SecretCheck refused = checkText("A property's name", name);
        // Each property's name is length-checked first. Properties other than the label and the
        // attributes then pass without being read.
        if (!refused && name == kLabelProperty)
            refused = readLabel(value, read.label);
        else if (!refused && name == kAttributesProperty)
            refused = readAttributes(value, read.attributes);
        if (refused)
            return refused;
    }
    text = std::move(read);
    return std::nullopt;
}
