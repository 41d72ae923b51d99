/*
 * Describes the credit-card kind: seven text fields plus cardTypeIndex, an integer tied to
 * cardType through the descriptor's enumeration over kCardTypes. The pin is a secret of 6 and
 * carries its own search flag. New cards start hidden and without an icon.
 */
#include "CardCreditCard.h"

namespace {

using Card = CCardCreditCard;

constexpr ExportLine kExportLines[] = {
    {"Card Provider : ", Card::field("cardProvider")},
    {"Card Type : ", Card::field("cardType")},
    {"Card Number : ", Card::field("cardNumber")},
    {"Expires : ", Card::field("expires")},
    {"Pin : ", Card::field("pin")},
    {"Name On Card : ", Card::field("nameOnCard")},
    {"Number To Call If Card Is Lost : ", Card::field("lostCardNumber")},
};
// pin is searched last, and it is the only entry here with the second member set to true.
constexpr SearchField kSearched[] = {
    {Card::field("cardProvider")},
    {Card::field("cardType")},
    {Card::field("cardNumber")},
    {Card::field("expires")},
    {Card::field("nameOnCard")},
    {Card::field("lostCardNumber")},
    {Card::field("pin"), true},
};
constexpr SecretField kSecrets[] = {{Card::field("pin"), 6}};

} // namespace

// The enumeration pairs the text field cardType with the integer cardTypeIndex over kCardTypes,
// where entry 0 is empty and "VISA" is entry 6. ignoreCase is set for that pairing.
constinit const CardKind CCardCreditCard::kKind = {
    .type = CardType::CreditCard,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Credit Card"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .enumeration =
        {.textField = field("cardType"), .indexField = field("cardTypeIndex"), .list = kCardTypes, .ignoreCase = true},
    .newHiddenMode = CCard::kHideHidden,
    .newShowIcon = false,
    .secrets = kSecrets,
};

CCardCreditCard::CCardCreditCard() : CFieldCard(kKind) {}

CCardCreditCard::CCardCreditCard(const CString& name, const CString& notes, const CString& cardNumber, const CString& cardProvider,
                                 const CString& cardType, const CString& expires, const CString& nameOnCard, const CString& lostCardNumber,
                                 const CString& pin)
    : CFieldCard(kKind)
{
    // No value is passed for cardTypeIndex; only the seven text fields are assigned.
    assign(name, notes,
           {{field("cardNumber"), cardNumber},
            {field("cardProvider"), cardProvider},
            {field("cardType"), cardType},
            {field("expires"), expires},
            {field("nameOnCard"), nameOnCard},
            {field("lostCardNumber"), lostCardNumber},
            {field("pin"), pin}});
}
