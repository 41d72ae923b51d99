/*
 * Describes the social-security-number kind and builds cards of it from a holder's name and the
 * number, both text.
 */
#include "CardSocialSecurityNumber.h"

namespace {

using Card = CCardSocialSecurityNumber;

constexpr ExportLine kExportLines[] = {
    {"Name : ", Card::field("holderName")},
    {"Social Security Number : ", Card::field("ssn")},
};
constexpr SearchField kSearched[] = {
    {Card::field("holderName")},
    {Card::field("ssn")},
};

} // namespace

constinit const CardKind CCardSocialSecurityNumber::kKind = {
    .type = CardType::SocialSecurityNumber,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Social Security Number"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardSocialSecurityNumber::CCardSocialSecurityNumber() : CFieldCard(kKind) {}

CCardSocialSecurityNumber::CCardSocialSecurityNumber(const CString& name, const CString& notes, const CString& holderName,
                                                     const CString& ssn)
    : CFieldCard(kKind)
{
    // holderName is 0 and ssn is 1. ssn is searched without the hidden condition and is not listed
    // among the kind's secrets.
    assign(name, notes, {{field("holderName"), holderName}, {field("ssn"), ssn}});
}
