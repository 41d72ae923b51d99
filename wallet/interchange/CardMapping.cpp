#include "CardMapping.h"

#include "cards/CardCatalogue.h"
#include "cards/CardKinds.h"
#include "cards/FieldCard.h"
#include "images/IconIndex.h"
#include "images/IconNames.h"
#include "interchange/InterchangeLimits.h"
#include "model/Category.h"
#include "model/CryptRecord.h"
#include "model/TreeContext.h"
#include "otp/CardOtp.h"
#include "platform/UnicodeText.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace Interchange {

namespace {

struct FieldRoute {
    const char* key;
    int field;
};

using Web = CCardWebSite;
constexpr FieldRoute kWebSite[] = {
    {"title", Web::field("siteName")},
    {"username", Web::field("username")},
    {"password", Web::field("password")},
    {"url", Web::field("url")},
};
using Login = CCardPassword;
constexpr FieldRoute kPassword[] = {
    {"title", Login::field("system")},
    {"username", Login::field("username")},
    {"password", Login::field("password")},
};
using Credit = CCardCreditCard;
constexpr FieldRoute kCreditCard[] = {
    {"cardholder", Credit::field("nameOnCard")},
    {"brand", Credit::field("cardType")},
    {"number", Credit::field("cardNumber")},
    {"expires", Credit::field("expires")},
    {"pin", Credit::field("pin")},
};
using Id = CCardIdCard;
constexpr FieldRoute kIdCard[] = {
    {"idType", Id::field("cardTitle")},
    {"country", Id::field("countryOrOrganization")},
    {"idNumber", Id::field("idNumber")},
    {"fullName", Id::field("holderName")},
};
using Contact = CCardContact;
constexpr FieldRoute kContact[] = {
    {"firstName", Contact::field("firstName")},
    {"lastName", Contact::field("lastName")},
    {"personTitle", Contact::field("title")},
    {"company", Contact::field("company")},
    {"phone", Contact::field("homePhone")},
    {"email", Contact::field("email")},
    {"address", Contact::field("address")},
    {"city", Contact::field("city")},
    {"state", Contact::field("state")},
    {"zip", Contact::field("zip")},
    {"country", Contact::field("country")},
};

struct KindRoute {
    EntryKind kind;
    // A key the entry must have a value under for this row; null: any entry of the kind.
    const char* requiredKey;
    CardType type;
    std::span<const FieldRoute> fields;
};

// First matching row wins.
constexpr KindRoute kRoutes[] = {
    {EntryKind::Login, "url", CardType::WebSite, kWebSite},
    {EntryKind::Login, nullptr, CardType::Password, kPassword},
    {EntryKind::PaymentCard, nullptr, CardType::CreditCard, kCreditCard},
    {EntryKind::Identity, "idNumber", CardType::IdCard, kIdCard},
    {EntryKind::Identity, nullptr, CardType::Contact, kContact},
    {EntryKind::Note, nullptr, CardType::FreeForm, {}},
};

const KindRoute& routeOfEntry(const ImportedEntry& entry)
{
    for (const KindRoute& route : kRoutes) {
        if (route.kind == entry.kind && (!route.requiredKey || entry.find(route.requiredKey)))
            return route;
    }
    return kRoutes[std::size(kRoutes) - 1];
}

const KindRoute* routeOfType(int typeId)
{
    for (const KindRoute& route : kRoutes) {
        if (typeIdOf(route.type) == typeId)
            return &route;
    }
    return nullptr;
}

// Text from another manager's file, made valid UTF-8.
CString walletText(std::string_view utf8) { return CString(validUtf8(utf8)); }

// Sets the field from its text; false for no field, the enumeration's index
// (worked out from its text) or a text that is no value of the field's type.
bool setField(CFieldCard& card, int field, std::string_view value)
{
    if (field == kNoField || field == card.getKind().enumeration.indexField)
        return false;
    switch (card.fieldType(field)) {
    case FieldType::Text:
        card.setText(field, walletText(value));
        return true;
    case FieldType::Boolean:
        if (value != "true" && value != "false")
            return false;
        card.setNumber(field, value == "true" ? 1 : 0);
        return true;
    case FieldType::Integer:
    case FieldType::ListIndex:
        break;
    }
    int number = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (failure != std::errc() || end != value.data() + value.size())
        return false;
    card.setNumber(field, number);
    return true;
}

// The field's value as an export carries it; empty for a zero number or a false flag.
std::string fieldValue(const CFieldCard& card, int field)
{
    switch (card.fieldType(field)) {
    case FieldType::Text:
        return card.text(field).str();
    case FieldType::Boolean:
        return card.number(field) ? "true" : "";
    case FieldType::Integer:
    case FieldType::ListIndex:
        break;
    }
    return card.number(field) ? std::to_string(card.number(field)) : "";
}

// The Key URI line of a one-time code the source holds as a URI or a bare
// secret (named after the entry); nothing when it is neither.
std::optional<std::string> otpLineOfValue(const std::string& value, const std::string& title)
{
    const OtpReading reading = readOtpInput(value);
    if (!reading.parameters)
        return std::nullopt;
    if (looksLikeOtpUri(value)) {
        const std::size_t first = value.find_first_not_of(" \t\n");
        return value.substr(first, value.find_last_not_of(" \t\n") + 1 - first);
    }
    OtpParameters named = *reading.parameters;
    named.account = title;
    return otpUri(named);
}

// The kind the entry names through kKindLabel, or none.
int markedKind(const ImportedEntry& entry)
{
    for (const EntryValue& value : entry.values) {
        if (value.key.empty() && value.label == kKindLabel) {
            const int typeId = typeIdFromKindName(value.value);
            return typeId >= 0 ? typeId : kNoKind;
        }
    }
    return kNoKind;
}

std::unique_ptr<CCard> cardFromEntry(const ImportedEntry& entry, std::size_t& valuesInNotes)
{
    const int marked = markedKind(entry);
    const KindRoute* route = marked != kNoKind ? routeOfType(marked) : &routeOfEntry(entry);
    const int typeId = marked != kNoKind ? marked : typeIdOf(route->type);
    std::unique_ptr<CCard> card = createCard(typeId);
    CFieldCard& fields = fieldCard(*card);
    // The name first: a field it fills may still take a value of its own below.
    if (route) {
        for (const FieldRoute& field : route->fields) {
            if (std::string_view(field.key) == "title")
                setField(fields, field.field, entry.title);
        }
    }
    std::string notes;
    std::string lines;
    std::optional<std::string> otpLine;
    for (const EntryValue& value : entry.values) {
        if (value.key == "notes") {
            notes = value.value;
            continue;
        }
        // A one-time code becomes the notes' Key URI line; one that cannot be read stays a value in the notes.
        if (value.key == "otp" && !otpLine) {
            otpLine = otpLineOfValue(value.value, entry.title);
            if (otpLine)
                continue;
        }
        bool taken = false;
        if (route) {
            for (const FieldRoute& field : route->fields) {
                if (!value.key.empty() && value.key == field.key)
                    taken = setField(fields, field.field, value.value) || taken;
            }
        }
        if (value.key.empty() && marked != kNoKind)
            taken = value.label == kKindLabel || setField(fields, fields.getKind().findField(value.label), value.value);
        if (taken || value.derived)
            continue;
        lines += (lines.empty() ? "" : "\n") + value.label + ": " + value.value;
        ++valuesInNotes;
    }
    fields.applyEditRules();
    notes = notes.empty() || lines.empty() ? notes + lines : notes + "\n" + lines;
    card->getNotes() = walletText(otpLine ? notesWithOtpLine(notes, *otpLine) : notes);
    card->setName(walletText(entry.title));
    if (entry.modified >= 0)
        card->setModifiedTime(entry.modified);
    return card;
}

// Whether every text of the card stays within what an import takes.
bool withinValueLimit(const CCard& card)
{
    const CFieldCard& fields = fieldCard(card);
    bool within = card.getNotes().view().size() <= kMaxValueBytes;
    for (int field = 0; field < fields.fieldCount(); ++field)
        within = within &&
                 (fields.fieldType(field) != FieldType::Text || fields.text(field).view().size() <= kMaxValueBytes);
    return within;
}

// Whether the card's record fits a sealed record.
bool fitsSealed(CCard& card)
{
    return fitsSealBuffer(CodePage::Utf8, kSealBufferSize, [&card](COutputStream& out) { return card.save(out, TreeContext()); });
}

bool namedBefore(const ImportedCard& a, const ImportedCard& b) { return a.card->getName().CompareNoCase(b.card->getName()) < 0; }
bool namedAfter(const std::unique_ptr<CCategory>& a, const std::unique_ptr<CCategory>& b) { return a->getName().CompareNoCase(b->getName()) > 0; }

// A new category shows the standard icon, named the same in every wallet.
std::unique_ptr<CCategory> importCategory(const CString& name, bool encrypted, const IIconIndex& icons)
{
    return std::make_unique<CCategory>(name, icons.variantIndex(IconNames::kDefaultCategoryIndex), 0, encrypted);
}

// The plain category a group's cards go to when they cannot be sealed: made
// when the first such card comes, inside its parent's (the holder for kUnsealedCategory).
class UnsealedPlace {
public:
    UnsealedPlace(CCategory& holder, ImportSummary& summary, const IIconIndex& icons)
        : holder(&holder), name(kUnsealedCategory), summary(summary), icons(icons)
    {
    }
    UnsealedPlace(UnsealedPlace& parent, const CString& name)
        : parent(&parent), name(name), summary(parent.summary), icons(parent.icons)
    {
    }

    CCategory& category()
    {
        if (!made) {
            auto category = importCategory(name, false, icons);
            made = category.get();
            ++summary.categories;
            (parent ? parent->category() : *holder).insertCategory(std::move(category));
        }
        return *made;
    }

private:
    CCategory* holder = nullptr;
    UnsealedPlace* parent = nullptr;
    CString name;
    ImportSummary& summary;
    const IIconIndex& icons;
    CCategory* made = nullptr;
};

class Mapper {
public:
    Mapper(bool sealed, ImportSummary& summary, const IIconIndex& icons)
        : sealed(sealed), summary(summary), icons(icons)
    {
    }

    void fill(ImportedGroup& group, CCategory& category, UnsealedPlace& unsealed)
    {
        std::vector<std::unique_ptr<CCategory>> children;
        for (const std::unique_ptr<ImportedGroup>& sub : group.groups) {
            auto& child = children.emplace_back(importCategory(walletText(sub->name), sealed, icons));
            child->getNotes() = walletText(sub->notes);
            UnsealedPlace unsealedChild(unsealed, child->getName());
            fill(*sub, *child, unsealedChild);
            ++summary.categories;
        }
        group.byName.clear();
        decltype(group.groups)().swap(group.groups);
        // Last name first: the category's list is searched from its front for
        // the place of each, which is then found at once (equal names keep
        // the file's order, as inserting one by one would).
        std::stable_sort(children.begin(), children.end(), namedAfter);
        for (std::unique_ptr<CCategory>& child : children)
            category.insertCategory(std::move(child));
        // In the order of the category's list, so that each card goes at its
        // end (equal names keep the file's order, as inserting one by one would).
        std::stable_sort(group.cards.begin(), group.cards.end(), namedBefore);
        for (ImportedCard& made : group.cards) {
            summary.valuesInNotes += made.valuesInNotes;
            ++summary.cardsPerKind[made.card->getTypeId()];
            if (sealed && !made.tooLargeToSeal.empty()) {
                summary.unsealed.push_back(made.tooLargeToSeal);
                unsealed.category().insertCard(std::move(made.card));
            } else {
                category.insertCard(std::move(made.card));
            }
        }
        std::vector<ImportedCard>().swap(group.cards);
    }

private:
    bool sealed;
    ImportSummary& summary;
    const IIconIndex& icons;
};

} // namespace

void addEntry(ImportSource& source, ImportedGroup& group, const ImportedEntry& entry)
{
    ImportedCard made;
    made.card = cardFromEntry(entry, made.valuesInNotes);
    // What the export writes of the card must read back in.
    if (!withinValueLimit(*made.card))
        return skipEntryOverValueLimit(source, entry.where);
    if (!fitsSealed(*made.card))
        made.tooLargeToSeal = entry.where;
    group.cards.push_back(std::move(made));
}

void skipEntryOverValueLimit(ImportSource& source, const std::string& where)
{
    source.skipped.push_back(
        {where, "a field, or the notes with the values moved into them, would be longer than " + std::to_string(kMaxValueBytes) + " bytes"});
}

MappedImport mapImport(ImportSource&& source, bool sealed, const IIconIndex& icons)
{
    MappedImport mapped;
    mapped.holder = std::make_unique<CCategory>(CString(), IconNames::kDefaultCategoryIndex, 0, sealed);
    mapped.holder->getNotes() = walletText(source.root.notes);
    mapped.summary.skipped = std::move(source.skipped);
    UnsealedPlace unsealed(*mapped.holder, mapped.summary, icons);
    Mapper(sealed, mapped.summary, icons).fill(source.root, *mapped.holder, unsealed);
    source = ImportSource();
    return mapped;
}

ExportedEntry entryFromCard(const CCard& card)
{
    const CFieldCard& fields = fieldCard(card);
    const int typeId = card.getTypeId();
    const KindRoute* route = routeOfType(typeId);
    ExportedEntry exported;
    ImportedEntry& entry = exported.entry;
    entry.kind = route ? route->kind : EntryKind::Note;
    entry.title = card.getName().str();
    entry.modified = card.getModifiedTime();
    // A one-time code's line goes where the format keeps codes, if it has a place.
    const std::string& notes = card.getNotes().str();
    const std::optional<std::string> otpLine = otpLineOf(notes);
    entry.add("notes", "Notes", otpLine ? notesWithoutOtpLine(notes) : notes);
    if (otpLine)
        entry.add("otp", "otp", *otpLine);
    for (int field = 0; field < fields.fieldCount(); ++field) {
        if (field == fields.getKind().enumeration.indexField)
            continue;
        const std::string value = fieldValue(fields, field);
        const char* key = "";
        if (route) {
            for (const FieldRoute& r : route->fields) {
                if (r.field == field)
                    key = r.key;
            }
        }
        // The name is the card's own; a field that repeats it needs no value of its own.
        if (std::string_view(key) == "title") {
            if (value == entry.title || value.empty())
                continue;
            key = "";
        }
        exported.kindMarked = exported.kindMarked || (!value.empty() && !*key);
        entry.add(key, fields.fieldName(field), value);
    }
    exported.kindMarked = exported.kindMarked || typeIdOf(routeOfEntry(entry).type) != typeId;
    return exported;
}

} // namespace Interchange
