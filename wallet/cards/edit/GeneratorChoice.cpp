/*
 * Turns a generator choice into a short text of name=value parts and back again, and keeps that
 * text for each kind of field under one registry key of the current user. rememberedChoice reads
 * the text back through parseChoice and falls back to the defaults on any failure; rememberChoice
 * writes choiceText's form. Both sides share the table of class letters. generateSecret makes what
 * a choice asks for: a password held to the field's limit, or passphrases drawn until one fits.
 */
#include "GeneratorChoice.h"

#include "zenthoLib/Base/RegKey.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace {

// Beside the framework's own settings of the program.
constexpr const char* kGeneratorKey = "Software\\Local AppWizard-Generated Applications\\Keldra\\Generator";
// A passphrase is drawn again this often before the field is said to be too short for it.
constexpr int kPassphraseTries = 200;
constexpr std::size_t kStoredTextSize = 128;

struct ClassLetter {
    char letter;
    bool PasswordRules::*chosen;
};
constexpr ClassLetter kClassLetters[] = {{'d', &PasswordRules::digits},
                                         {'l', &PasswordRules::lower},
                                         {'u', &PasswordRules::upper},
                                         {'s', &PasswordRules::symbols}};

// Only a whole decimal int counts: "", "12a", " 12", "+12" and a value past int's range all give
// nothing.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::string choiceText(const GeneratorChoice& choice)
{
    std::string classes;
    for (const ClassLetter& letter : kClassLetters)
        if (choice.rules.*letter.chosen)
            classes += letter.letter;
    // Look-alikes are written inverted, "0" when they are left out. Length 16 with digits and
    // upper chosen, look-alikes left out and no words gives
    // "length=16;classes=du;lookalikes=0;words=0".
    return "length=" + std::to_string(choice.rules.length) + ";classes=" + classes +
           ";lookalikes=" + (choice.rules.noLookalikes ? "0" : "1") + ";words=" + std::to_string(choice.words);
}

std::optional<GeneratorChoice> parseChoice(std::string_view text, const GeneratorChoice& defaults)
{
    // Starting from the defaults, a name the text leaves out keeps its default, and empty text
    // gives the defaults unchanged.
    GeneratorChoice choice = defaults;
    while (!text.empty()) {
        // With no ';' left, find gives npos and the part is the rest. A trailing ';' leaves empty
        // text and ends the loop, but an empty part between two ';' has no '=' and rejects the
        // whole text.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view part = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = part.substr(0, equals);
        const std::string_view value = part.substr(equals + 1);
        if (name == "length") {
            const std::optional<int> length = number(value);
            if (!length || *length < 1 || *length > kMaxPasswordLength)
                return std::nullopt;
            choice.rules.length = *length;
        } else if (name == "classes") {
            for (const ClassLetter& letter : kClassLetters)
                choice.rules.*letter.chosen = value.find(letter.letter) != std::string_view::npos;
            for (const char c : value)
                if (std::none_of(std::begin(kClassLetters), std::end(kClassLetters),
                                 [c](const ClassLetter& l) { return l.letter == c; }))
                    return std::nullopt;
        } else if (name == "lookalikes") {
            // Any value but "0", even "1" or an empty one, means look-alikes are allowed.
            choice.rules.noLookalikes = value == "0";
        } else if (name == "words") {
            const std::optional<int> words = number(value);
            if (!words || *words < 0 || *words > kMaxPassphraseWords)
                return std::nullopt;
            choice.words = *words;
        } else {
            // An unknown name rejects the whole text, which rememberedChoice then replaces with
            // the defaults.
            return std::nullopt;
        }
    }
    return choice;
}

GeneratorChoice rememberedChoice(const std::string& fieldKey, const GeneratorChoice& defaults, int limit)
{
    GeneratorChoice choice = defaults;
    RegKey key;
    char stored[kStoredTextSize] = {};
    // One byte is held back so the buffer always ends in a zero, and strnlen takes the text no
    // further than `size`.
    DWORD size = sizeof stored - 1;
    if (key.Open(HKEY_CURRENT_USER, kGeneratorKey, KEY_READ) == ERROR_SUCCESS &&
        key.QueryValue(reinterpret_cast<unsigned char*>(stored), fieldKey.c_str(), &size) == ERROR_SUCCESS)
        choice = parseChoice(std::string_view(stored, strnlen(stored, size)), defaults).value_or(defaults);
    // The limit is applied after the fallback, so the defaults are cut too. A limit of 0 or less
    // means no limit, and the number of words is left for generateSecret to check.
    if (limit > 0 && choice.rules.length > limit)
        choice.rules.length = limit;
    return choice;
}

void rememberChoice(const std::string& fieldKey, const GeneratorChoice& choice)
{
    RegKey key;
    // When Create fails, nothing is stored and nothing is reported.
    if (key.Create(HKEY_CURRENT_USER, kGeneratorKey) == ERROR_SUCCESS)
        key.SetValue(choiceText(choice).c_str(), fieldKey.c_str());
}

std::optional<std::string> generateSecret(const GeneratorChoice& choice, int limit)
{
    if (choice.words == 0) {
        PasswordRules rules = choice.rules;
        // A password is asked at the field's limit when its length is above it: length 20 and
        // limit 4 ask for 4 characters.
        if (limit > 0)
            rules.length = std::min(rules.length, limit);
        return generatePassword(rules);
    }
    // A passphrase's length depends on the words drawn, so each draw is measured. With a limit of
    // 30, draws go on until one has at most 30 characters or 200 have failed. A draw that yields
    // nothing is returned at once, and a limit of 0 or less takes the first draw.
    for (int attempt = 0; attempt < kPassphraseTries; ++attempt) {
        std::optional<std::string> phrase = generatePassphrase(choice.words);
        if (!phrase || limit <= 0 || static_cast<int>(phrase->size()) <= limit)
            return phrase;
    }
    return std::nullopt;
}
