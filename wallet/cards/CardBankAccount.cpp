/*
 * Defines the bank-account card kind as one constant CardKind built over the fields declared in
 * the header. It lists the labelled lines written on export, the fields that search looks at, a
 * length rule and a secret entry for the PIN, and the account-type list tied to a text field and
 * an index field. Each table names its fields through Card::field, which resolves the name to an
 * index at compile time. The constructors hand the kind to CFieldCard, and the full one stores
 * each given value under its own field.
 */
#include "CardBankAccount.h"

namespace {

using Card = CCardBankAccount;

// The order here is the order the lines appear in the export, which differs from the stored field
// order; each label is written exactly as it stands.
constexpr ExportLine kExportLines[] = {
    {"Accont Type : ", Card::field("accountType")}, // kept as the original wrote it: the export's bytes
    {"Bank Name : ", Card::field("bankName")},
    {"Sort Code : ", Card::field("sortCode")},
    {"Telephone : ", Card::field("telephone")},
    {"SWIFT : ", Card::field("swift")},
    {"Pin : ", Card::field("pin")},
    {"Account Number : ", Card::field("accountNumber")},
};
// Only the pin carries the true flag among the searched fields.
constexpr SearchField kSearched[] = {
    {Card::field("accountType")},
    {Card::field("sortCode")},
    {Card::field("bankName")},
    {Card::field("telephone")},
    {Card::field("swift")},
    {Card::field("accountNumber")},
    {Card::field("pin"), true},
};
// The pin appears both in the length rule and in the secret table, each time with 4.
constexpr LengthRule kLengthRules[] = {{Card::field("pin"), 4}};
constexpr SecretField kSecrets[] = {{Card::field("pin"), 4}};

} // namespace

// constinit means the kind is initialised at compile time, so other static objects can read it at
// start-up without depending on initialisation order; members not named here keep the CardKind
// defaults.
constinit const CardKind CCardBankAccount::kKind = {
    .type = CardType::BankAccount,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Bank Account"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .lengthRules = kLengthRules,
    .enumeration = {.textField = field("accountType"), .indexField = field("accountTypeIndex"), .list = kAccountTypes},
    .newHiddenMode = CCard::kHideHidden,
    .secrets = kSecrets,
};

// Builds an empty card of this kind.
CCardBankAccount::CCardBankAccount() : CFieldCard(kKind) {}

CCardBankAccount::CCardBankAccount(const CString& name, const CString& notes, const CString& accountType, const CString& accountNumber,
                                   const CString& bankName, const CString& pin, const CString& sortCode, const CString& swift,
                                   const CString& telephone)
    : CFieldCard(kKind)
{
    // Each value is paired with a field index rather than given by position.
    assign(name, notes,
           {{field("accountType"), accountType},
            {field("accountNumber"), accountNumber},
            {field("bankName"), bankName},
            {field("pin"), pin},
            {field("sortCode"), sortCode},
            {field("swift"), swift},
            {field("telephone"), telephone}});
}
