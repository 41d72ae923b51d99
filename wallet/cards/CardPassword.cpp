/*
 * Describes the password kind and builds login cards. It marks the password as a hidden search
 * field and as the kind's one secret.
 */
#include "CardPassword.h"

namespace {

using Card = CCardPassword;

constexpr ExportLine kExportLines[] = {
    {"System : ", Card::field("system")},
    {"Username : ", Card::field("username")},
    {"Password : ", Card::field("password")},
    {"Access Info : ", Card::field("accessInfo")},
};
// password is marked hidden, so the search looks at it only when hidden fields are included; the
// other three carry no such condition.
constexpr SearchField kSearched[] = {
    {Card::field("system")},
    {Card::field("username")},
    {Card::field("accessInfo")},
    {Card::field("password"), true},
};
// With pinLength 0, the editor treats this secret as a password to generate, not a PIN.
constexpr SecretField kSecrets[] = {{Card::field("password")}};

} // namespace

// New password cards start in hidden mode CCard::kHideHidden instead of the default 0.
constinit const CardKind CCardPassword::kKind = {
    .type = CardType::Password,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Password"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .newHiddenMode = CCard::kHideHidden,
    .secrets = kSecrets,
};

CCardPassword::CCardPassword() : CFieldCard(kKind) {}

CCardPassword::CCardPassword(const CString& name, const CString& notes, const CString& system, const CString& username,
                             const CString& password, const CString& accessInfo)
    : CFieldCard(kKind)
{
    assign(name, notes,
           {{field("system"), system},
            {field("username"), username},
            {field("password"), password},
            {field("accessInfo"), accessInfo}});
}
