// What the editor's Generate button makes for one kind of field: a password
// by its rules (length, classes of characters, look-alikes left out) or a
// passphrase of a number of words. The person's last choice for each kind of
// field (a web site's password, a bank account's PIN, ...) is remembered in
// the settings and offered again.
#pragma once

#include "passwords/PasswordGenerator.h"

#include <optional>
#include <string>
#include <string_view>

struct GeneratorChoice {
    PasswordRules rules;
    // More than 0: a passphrase of that many words instead of a password.
    int words = 0;

    bool operator==(const GeneratorChoice&) const = default;
};

inline constexpr int kDefaultPassphraseWords = 5;

// The stored form, "length=20;classes=dlus;lookalikes=1;words=0".
std::string choiceText(const GeneratorChoice& choice);
// The stored form read back over `defaults`; nothing when it is not one
// (a length or a number of words out of range, an unknown class).
std::optional<GeneratorChoice> parseChoice(std::string_view text, const GeneratorChoice& defaults);

// The choice remembered for the kind of field `fieldKey` ("Web Site/password"),
// or `defaults` when none is; a length above `limit` comes down to it.
GeneratorChoice rememberedChoice(const std::string& fieldKey, const GeneratorChoice& defaults, int limit);
void rememberChoice(const std::string& fieldKey, const GeneratorChoice& choice);

// A secret by the choice that holds at most `limit` characters; nothing when
// none can be made (no passphrase of that many words fits the field).
std::optional<std::string> generateSecret(const GeneratorChoice& choice, int limit);
