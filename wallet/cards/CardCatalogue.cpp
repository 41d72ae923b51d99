/*
 * Keeps one constexpr table, indexed by type id, that pairs each card kind's descriptor with a
 * factory. Lookups, card creation, type-table rows and name searches all read from that table. The
 * int overloads first turn an id into a CardType with cardTypeOf.
 */
#include "CardCatalogue.h"

#include "CardKinds.h"
#include "images/IconNames.h"

#include <cctype>
#include <charconv>
#include <string>

namespace {

struct CatalogueEntry {
    const CardKind* kind;
    // The capture-free lambda in entryOf converts to this plain function pointer, which keeps the
    // whole table constexpr.
    std::unique_ptr<CCard> (*make)();
};

template <class Card> constexpr CatalogueEntry entryOf()
{
    return {&Card::kKind, []() -> std::unique_ptr<CCard> { return std::make_unique<Card>(); }};
}

// Each kind once, in type-id order (a test holds every entry to the type its descriptor names).
constexpr CatalogueEntry kCatalogue[] = {
    entryOf<CCardBankAccount>(),
    entryOf<CCardBirthdayCard>(),
    entryOf<CCardCalling>(),
    entryOf<CCardCarInfo>(),
    entryOf<CCardClothesSize>(),
    entryOf<CCardCombinationLock>(),
    entryOf<CCardContact>(),
    entryOf<CCardCreditCard>(),
    entryOf<CCardDriversLicense>(),
    entryOf<CCardEmergensyNumbers>(),
    entryOf<CCardFreeForm>(),
    entryOf<CCardGeneralPurpose>(),
    entryOf<CCardHealthNumbers>(),
    entryOf<CCardIdCard>(),
    entryOf<CCardInsurancePolicy>(),
    entryOf<CCardLensPrescription>(),
    entryOf<CCardLibraryCard>(),
    entryOf<CCardMembershipInfo>(),
    entryOf<CCardPassportInfo>(),
    entryOf<CCardPassword>(),
    entryOf<CCardPrescription>(),
    entryOf<CCardSerialNumber>(),
    entryOf<CCardSocialSecurityNumber>(),
    entryOf<CCardSoftwareSerialNumber>(),
    entryOf<CCardVoiceMailInfo>(),
    entryOf<CCardVoterCard>(),
    entryOf<CCardWebSite>(),
};
// This checks counts only. A kind listed out of order would still compile and would be reached by
// the wrong id.
static_assert(std::size(kCatalogue) == kCardTypeCount && kCardTypeCount == IconNames::kCardTypeCount);

// There is no bounds check, so type must be a card kind, not Category.
const CatalogueEntry& entry(CardType type) { return kCatalogue[typeIdOf(type)]; }

// Letters and digits only, in lower case.
std::string folded(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        // The unsigned char cast keeps negative chars out of isalnum and tolower. For example,
        // "Driver's License" folds to "driverslicense".
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

const CardKind& cardKind(CardType type) { return *entry(type).kind; }

const CardKind* cardKind(int typeId)
{
    const std::optional<CardType> type = cardTypeOf(typeId);
    return type ? &cardKind(*type) : nullptr;
}

std::unique_ptr<CCard> createCard(CardType type) { return entry(type).make(); }

std::unique_ptr<CCard> createCard(int typeId)
{
    const std::optional<CardType> type = cardTypeOf(typeId);
    return type ? createCard(*type) : nullptr;
}

CardTypeRow cardTypeRow(int typeId)
{
    if (typeId == typeIdOf(CardType::Category))
        return {QT_TRANSLATE_NOOP("CardKind", "Category"), IconNames::kSpecialFiles[IconNames::kDefaultCategoryIndex]};
    // cardKind is dereferenced without a null check and the icon table is indexed by the id, so
    // typeId must belong to a card kind.
    return {cardKind(typeId)->displayName, IconNames::kCardTypeFiles[typeId]};
}

int typeIdFromKindName(std::string_view name)
{
    constexpr int first = typeIdOf(CardType::Category);
    int number = 0;
    // The number path is taken only if the whole text parses: "3" gives 3, while "3a", " 3" or an
    // overflowing number fall through to the name search.
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (failure == std::errc() && end == name.data() + name.size())
        return number >= first && number < kCardTypeCount ? number : kNoKind;
    const std::string wanted = folded(name);
    for (int typeId = first; typeId < kCardTypeCount; ++typeId) {
        // Starting at first lets "category" match too. Input that folds to nothing, such as "--",
        // never matches.
        if (!wanted.empty() && folded(cardTypeRow(typeId).displayName) == wanted)
            return typeId;
    }
    return kNoKind;
}
