/*
 * Describes the web site login kind: four fields, all exported and all searched, including the
 * password. New cards of this kind start in the kHideHidden mode. The password is also the kind's
 * one secret field.
 */
#include "CardWebSite.h"

namespace {

using Card = CCardWebSite;

constexpr ExportLine kExportLines[] = {
    {"Site Name : ", Card::field("siteName")},
    {"Username : ", Card::field("username")},
    {"Password : ", Card::field("password")},
    {"URL : ", Card::field("url")},
};
constexpr SearchField kSearched[] = {
    {Card::field("siteName")},
    {Card::field("username")},
    {Card::field("password")},
    {Card::field("url")},
};
// Unlike the voice mail card's entry, this one gives only the field number, so the other
// SecretField members keep their defaults.
constexpr SecretField kSecrets[] = {{Card::field("password")}};

} // namespace

constinit const CardKind CCardWebSite::kKind = {
    .type = CardType::WebSite,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Web Site"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .newHiddenMode = CCard::kHideHidden,
    .secrets = kSecrets,
};

CCardWebSite::CCardWebSite() : CFieldCard(kKind) {}

CCardWebSite::CCardWebSite(const CString& name, const CString& notes, const CString& siteName, const CString& username,
                           const CString& password, const CString& url)
    : CFieldCard(kKind)
{
    // The values are assigned in kFields order, and each one is cut to its length rule as an
    // edited value would be.
    assign(name, notes,
           {{field("siteName"), siteName},
            {field("username"), username},
            {field("password"), password},
            {field("url"), url}});
}
