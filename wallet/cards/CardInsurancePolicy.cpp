/*
 * Describes the insurance-policy kind and builds cards of it: five text fields plus typeIndex,
 * which the kind's enumeration ties to type.
 */
#include "CardInsurancePolicy.h"

namespace {

using Card = CCardInsurancePolicy;

constexpr ExportLine kExportLines[] = {
    {"Insurance Company : ", Card::field("insuranceCompany")},
    {"Policy Number : ", Card::field("policyNumber")},
    {"Type : ", Card::field("type")},
    {"Expires On : ", Card::field("expiresOn")},
    {"Telephone : ", Card::field("telephone")},
};
constexpr SearchField kSearched[] = {
    {Card::field("insuranceCompany")},
    {Card::field("policyNumber")},
    {Card::field("type")},
    {Card::field("expiresOn")},
    {Card::field("telephone")},
};

} // namespace

// The enumeration matches type against kTypes. A type of "Home" stands at position 3, and "Boat"
// is not listed and gives -1. Since ignoreCase stays false, "home" also gives -1.
constinit const CardKind CCardInsurancePolicy::kKind = {
    .type = CardType::InsurancePolicy,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Insurance Policy"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .enumeration = {.textField = field("type"), .indexField = field("typeIndex"), .list = kTypes},
};

CCardInsurancePolicy::CCardInsurancePolicy() : CFieldCard(kKind) {}

CCardInsurancePolicy::CCardInsurancePolicy(const CString& name, const CString& notes, const CString& expiresOn,
                                           const CString& insuranceCompany, const CString& policyNumber, const CString& telephone,
                                           const CString& type)
    : CFieldCard(kKind)
{
    // Only the five text fields are passed; typeIndex is not among the constructor's arguments.
    assign(name, notes,
           {{field("expiresOn"), expiresOn},
            {field("insuranceCompany"), insuranceCompany},
            {field("policyNumber"), policyNumber},
            {field("telephone"), telephone},
            {field("type"), type}});
}
