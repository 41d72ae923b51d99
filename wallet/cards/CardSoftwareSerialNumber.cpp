/*
 * Describes the software-serial-number kind and builds cards of it. Besides eight text fields, it
 * pairs softwareType with the integer softwareTypeIndex through kSoftwareTypes, the same
 * enumeration scheme the insurance policy uses for its type. The full constructor passes the eight
 * texts to assign; softwareTypeIndex is not among its arguments.
 */
#include "CardSoftwareSerialNumber.h"

namespace {

using Card = CCardSoftwareSerialNumber;

// softwareTypeValue and softwareType each get a line. softwareTypeIndex gets none and is not
// searched either.
constexpr ExportLine kExportLines[] = {
    {"Title : ", Card::field("title")},
    {"Version : ", Card::field("version")},
    {"Manufacturer : ", Card::field("manufacturer")},
    {"Purchased Form : ", Card::field("purchasedFrom")},
    {"Purchase Date : ", Card::field("purchaseDate")},
    {"Support Info : ", Card::field("supportInfo")},
    {"Software Type Value : ", Card::field("softwareTypeValue")},
    {"Software Type : ", Card::field("softwareType")},
};
constexpr SearchField kSearched[] = {
    {Card::field("title")},
    {Card::field("version")},
    {Card::field("manufacturer")},
    {Card::field("purchasedFrom")},
    {Card::field("purchaseDate")},
    {Card::field("supportInfo")},
    {Card::field("softwareTypeValue")},
    {Card::field("softwareType")},
};

} // namespace

// The enumeration names both fields through the consteval field(), so softwareTypeIndex and
// softwareType must both be in the header's kFields or the build stops. With ignoreCase left
// false, a type text matches a list entry only when the case is the same; otherwise the index is
// -1.
constinit const CardKind CCardSoftwareSerialNumber::kKind = {
    .type = CardType::SoftwareSerialNumber,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Software Serial Number"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .enumeration =
        {.textField = field("softwareType"), .indexField = field("softwareTypeIndex"), .list = kSoftwareTypes},
};

CCardSoftwareSerialNumber::CCardSoftwareSerialNumber() : CFieldCard(kKind) {}

CCardSoftwareSerialNumber::CCardSoftwareSerialNumber(const CString& name, const CString& notes, const CString& title,
                                                     const CString& version, const CString& manufacturer, const CString& purchasedFrom,
                                                     const CString& purchaseDate, const CString& supportInfo,
                                                     const CString& softwareTypeValue, const CString& softwareType)
    : CFieldCard(kKind)
{
    // Each value is paired with its field number, so the argument order does not decide where a
    // text is stored.
    assign(name, notes,
           {{field("title"), title},
            {field("version"), version},
            {field("manufacturer"), manufacturer},
            {field("purchasedFrom"), purchasedFrom},
            {field("purchaseDate"), purchaseDate},
            {field("supportInfo"), supportInfo},
            {field("softwareTypeValue"), softwareTypeValue},
            {field("softwareType"), softwareType}});
}
