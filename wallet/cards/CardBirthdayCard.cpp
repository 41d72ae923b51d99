/*
 * Defines the birthday card kind: export and search both cover the person and then the birthday,
 * and it sets no length rules, secrets or enumeration list. The constructors give CFieldCard this
 * kind, and the full one stores both texts under their fields after the name and the notes.
 */
#include "CardBirthdayCard.h"

namespace {

using Card = CCardBirthdayCard;

constexpr ExportLine kExportLines[] = {
    {"Person : ", Card::field("person")},
    {"Birthday : ", Card::field("birthday")},
};
constexpr SearchField kSearched[] = {
    {Card::field("person")},
    {Card::field("birthday")},
};

} // namespace

// Members not named here keep the CardKind defaults.
constinit const CardKind CCardBirthdayCard::kKind = {
    .type = CardType::BirthdayCard,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Birthday"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardBirthdayCard::CCardBirthdayCard() : CFieldCard(kKind) {}

CCardBirthdayCard::CCardBirthdayCard(const CString& name, const CString& notes, const CString& person, const CString& birthday)
    : CFieldCard(kKind)
{
    assign(name, notes, {{field("person"), person}, {field("birthday"), birthday}});
}
