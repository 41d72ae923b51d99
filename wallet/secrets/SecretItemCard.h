// A desktop secret kept as a Password card. The item's label is the card's
// name and its secret the card's password. Its lookup attributes are lines
// "name=value" of the card's notes, except that "service", "user" and
// "server" with a value fill the System, Username and Access Info fields.
// The command-line tool and the program show all of it as the card's own.
#pragma once

#include "model/SecretBytes.h"

#include "platform/CString.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

class CCard;
class CCardPassword;

// Attribute names and values, in UTF-8.
using SecretAttributes = std::map<std::string, std::string>;

// What a client sees of an item besides its secret.
struct SecretItemText {
    std::string label;
    SecretAttributes attributes;

    bool operator==(const SecretItemText&) const = default;
};

// Whether the card can hold an item (only Password cards do).
bool isSecretItemCard(const CCard& card);

SecretItemText itemTextOf(const CCardPassword& card);
// Writes the label and the attributes into the card, keeping the lines of
// its notes that are no attributes. False, with the card unchanged, when a
// text cannot be kept in the wallet's code page.
bool writeItemText(CCardPassword& card, const SecretItemText& text);

SecretBytes secretOf(const CCardPassword& card);
// False, with the card unchanged, when the secret is no text the wallet can
// keep (it is not UTF-8, holds a zero byte, or does not fit the code page).
bool writeSecret(CCardPassword& card, const SecretBytes& secret);

// A client's text as a wallet text; none when it is no text the wallet can
// keep unchanged (not UTF-8, or holding a zero byte).
std::optional<CString> walletTextOf(std::string_view utf8);

// Whether `attributes` holds every name of `wanted` with the same value.
bool attributesMatch(const SecretAttributes& attributes, const SecretAttributes& wanted);
