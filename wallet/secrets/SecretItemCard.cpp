/*
 * Maps an item's label, attributes and secret onto a Password card and back: the label is the
 * card's name, the secret its password field, and attributes go either into one of three dedicated
 * fields or into escaped name=value lines of the notes. The escaping, the line splitting and the
 * search for an unescaped separator all work together, so that itemTextOf reads back what
 * writeItemText wrote. Every text entering the card first passes walletTextOf.
 */
#include "secrets/SecretItemCard.h"

#include "cards/CardPassword.h"
#include "interchange/InterchangeText.h"
#include "platform/SecureWipe.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr int kPasswordField = CCardPassword::field("password");
constexpr char kEscape = '\\';
constexpr char kSeparator = '=';

// The attributes that have a field of their own.
struct FieldAttribute {
    const char* name;
    int field;
};
constexpr FieldAttribute kFieldAttributes[] = {
    {"service", CCardPassword::field("system")},
    {"user", CCardPassword::field("username")},
    {"server", CCardPassword::field("accessInfo")},
};

// A name or a value on one line of the notes: the escape character, line
// breaks and, in a name, the separator are escaped.
std::string escaped(std::string_view text, bool isName)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == kEscape || (isName && c == kSeparator))
            out += {kEscape, c};
        else
            out += c;
    }
    return out;
}

std::string unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end is kept as it is; after a backslash, n and r become line
        // breaks and any other character stands for itself.
        if (text[i] != kEscape || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// The offset of the first separator that is not escaped, or npos: a line
// without one is no attribute.
std::size_t separatorOf(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kEscape)
            ++i;
        else if (line[i] == kSeparator)
            return i;
    }
    return std::string_view::npos;
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A CR before the LF is dropped, and no empty line follows a final LF; empty lines in the
        // middle are kept.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

} // namespace

std::optional<CString> walletTextOf(std::string_view utf8)
{
    if (!Interchange::isUtf8(utf8) || utf8.find('\0') != std::string_view::npos)
        return std::nullopt;
    return CString(utf8);
}

bool isSecretItemCard(const CCard& card) { return card.getTypeId() == typeIdOf(CardType::Password); }

SecretItemText itemTextOf(const CCardPassword& card)
{
    SecretItemText text;
    text.label = card.getName().str();
    const std::string& notes = card.getNotes().str();
    for (const std::string_view line : linesOf(notes)) {
        const std::size_t separator = separatorOf(line);
        // Lines without a separator are notes of the person, not attributes, and are passed over.
        if (separator != std::string_view::npos)
            text.attributes.emplace(unescaped(line.substr(0, separator)), unescaped(line.substr(separator + 1)));
    }
    for (const FieldAttribute& attribute : kFieldAttributes) {
        const CString& value = card.text(attribute.field);
        if (!value.IsEmpty())
            text.attributes.emplace(attribute.name, value.str());
    }
    return text;
}

bool writeItemText(CCardPassword& card, const SecretItemText& text)
{
    const std::optional<CString> label = walletTextOf(text.label);
    if (!label)
        return false;
    CString fields[std::size(kFieldAttributes)];
    const std::string previousNotes = card.getNotes().str();
    std::string notes;
    // Non-empty notes lines that hold no attribute are kept ahead of the new attributes; the old
    // attribute lines are all replaced.
    for (const std::string_view line : linesOf(previousNotes)) {
        if (!line.empty() && separatorOf(line) == std::string_view::npos)
            notes.append(line).append("\n");
    }
    for (const auto& [name, value] : text.attributes) {
        const std::string_view attributeName = name;
        const auto own =
            std::find_if(std::begin(kFieldAttributes), std::end(kFieldAttributes),
                         [attributeName](const FieldAttribute& attribute) { return attributeName == attribute.name; });
        // A field attribute with an empty value goes to the notes as "service=" and similar, since
        // an empty field reads back as no attribute.
        if (own != std::end(kFieldAttributes) && !value.empty()) {
            const std::optional<CString> field = walletTextOf(value);
            if (!field)
                return false;
            fields[own - std::begin(kFieldAttributes)] = *field;
            continue;
        }
        notes += escaped(name, true) + kSeparator + escaped(value, false) + "\n";
    }
    // The last line's LF is removed, so the notes do not end in a blank line.
    if (!notes.empty())
        notes.pop_back();
    const std::optional<CString> walletNotes = walletTextOf(notes);
    if (!walletNotes)
        return false;
    // The card is first touched here, after every text has passed walletTextOf, which keeps it
    // unchanged on failure. Fields not given are cleared.
    card.setName(*label);
    card.getNotes() = *walletNotes;
    for (std::size_t i = 0; i < std::size(kFieldAttributes); ++i)
        card.setText(kFieldAttributes[i].field, fields[i]);
    return true;
}

SecretBytes secretOf(const CCardPassword& card)
{
    const std::string_view utf8 = card.text(kPasswordField).view();
    return SecretBytes(utf8.begin(), utf8.end());
}

bool writeSecret(CCardPassword& card, const SecretBytes& secret)
{
    std::optional<CString> text =
        walletTextOf(std::string_view(reinterpret_cast<const char*>(secret.data()), secret.size()));
    if (!text)
        return false;
    card.setText(kPasswordField, *text);
    // The temporary copy of the secret is wiped once the card holds it.
    secureWipe(*text);
    return true;
}

bool attributesMatch(const SecretAttributes& attributes, const SecretAttributes& wanted)
{
    // An empty `wanted` matches every item.
    return std::all_of(wanted.begin(), wanted.end(), [&attributes](const auto& pair) {
        const auto found = attributes.find(pair.first);
        return found != attributes.end() && found->second == pair.second;
    });
}
