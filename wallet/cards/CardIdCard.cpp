/*
 * Describes the ID-card kind as data and builds cards of it; all four fields are text, and all
 * four are exported and searched.
 */
#include "CardIdCard.h"

namespace {

using Card = CCardIdCard;

constexpr ExportLine kExportLines[] = {
    {"Card Title : ", Card::field("cardTitle")},
    {"Country Or Organization : ", Card::field("countryOrOrganization")},
    {"Name : ", Card::field("holderName")},
    {"Id Number : ", Card::field("idNumber")},
};
constexpr SearchField kSearched[] = {
    {Card::field("cardTitle")},
    {Card::field("countryOrOrganization")},
    {Card::field("holderName")},
    {Card::field("idNumber")},
};

} // namespace

// constinit makes kKind constant-initialized, so the constructors can pass it to CFieldCard even
// from another file's static initialization. Its spans point at arrays of static storage, so they
// stay valid.
constinit const CardKind CCardIdCard::kKind = {
    .type = CardType::IdCard,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "ID Card"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardIdCard::CCardIdCard() : CFieldCard(kKind) {}

CCardIdCard::CCardIdCard(const CString& name, const CString& notes, const CString& cardTitle, const CString& countryOrOrganization,
                         const CString& idNumber, const CString& holderName)
    : CFieldCard(kKind)
{
    assign(name, notes,
           {{field("cardTitle"), cardTitle},
            {field("countryOrOrganization"), countryOrOrganization},
            {field("idNumber"), idNumber},
            {field("holderName"), holderName}});
}
