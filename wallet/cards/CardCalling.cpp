/*
 * Defines the calling card kind: its labelled export lines, the searched fields with the pin
 * flagged, a length rule and a secret entry on the pin, hidden mode for new cards and a picture
 * placement of 3. The constructors hand this kind to CFieldCard, and the full one stores each
 * value under its named field.
 */
#include "CardCalling.h"

namespace {

using Card = CCardCalling;

// The last label ends in ": " with no space before the colon, unlike the others' " : "; the export
// writes each literal as it stands.
constexpr ExportLine kExportLines[] = {
    {"Access Number : ", Card::field("accessNumber")},
    {"Card Number : ", Card::field("cardNumber")},
    {"Pin : ", Card::field("pin")},
    {"Card Provider : ", Card::field("cardProvider")},
    {"Call if card is lost: ", Card::field("lostCardNumber")},
};
constexpr SearchField kSearched[] = {
    {Card::field("lostCardNumber")},
    {Card::field("cardNumber")},
    {Card::field("accessNumber")},
    {Card::field("cardProvider")},
    {Card::field("pin"), true},
};
// The pin gets 10 in the length rule but 4 in the secret table, so the two numbers are set
// separately.
constexpr LengthRule kLengthRules[] = {{Card::field("pin"), 10}};
constexpr SecretField kSecrets[] = {{Card::field("pin"), 4}};

} // namespace

// Members not named here keep the CardKind defaults.
constinit const CardKind CCardCalling::kKind = {
    .type = CardType::Calling,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Calling Card"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .lengthRules = kLengthRules,
    .newHiddenMode = CCard::kHideHidden,
    .newPicturePlacement = 3,
    .secrets = kSecrets,
};

CCardCalling::CCardCalling() : CFieldCard(kKind) {}

CCardCalling::CCardCalling(const CString& name, const CString& notes, const CString& accessNumber, const CString& cardNumber,
                           const CString& cardProvider, const CString& lostCardNumber, const CString& pin)
    : CFieldCard(kKind)
{
    // Values are paired with field indices, not given by position.
    assign(name, notes,
           {{field("accessNumber"), accessNumber},
            {field("cardNumber"), cardNumber},
            {field("cardProvider"), cardProvider},
            {field("lostCardNumber"), lostCardNumber},
            {field("pin"), pin}});
}
