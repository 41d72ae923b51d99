/*
 * Describes the membership kind and builds cards of it. Its four text fields are all exported and
 * searched, and the full constructor takes them in stored order.
 */
#include "CardMembershipInfo.h"

namespace {

using Card = CCardMembershipInfo;

constexpr ExportLine kExportLines[] = {
    {"Company : ", Card::field("company")},
    {"IdNumber : ", Card::field("idNumber")}, // kept as the original wrote it: the export's bytes
    {"Telephone : ", Card::field("telephone")},
    {"ExpiresOn : ", Card::field("expiresOn")}, // kept as the original wrote it: the export's bytes
};
// The search looks at the same four fields the export writes, and none is marked hidden, so an
// expiry text can match a search too.
constexpr SearchField kSearched[] = {
    {Card::field("company")},
    {Card::field("idNumber")},
    {Card::field("telephone")},
    {Card::field("expiresOn")},
};

} // namespace

constinit const CardKind CCardMembershipInfo::kKind = {
    .type = CardType::MembershipInfo,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Membership Info"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardMembershipInfo::CCardMembershipInfo() : CFieldCard(kKind) {}

CCardMembershipInfo::CCardMembershipInfo(const CString& name, const CString& notes, const CString& company, const CString& idNumber,
                                         const CString& telephone, const CString& expiresOn)
    : CFieldCard(kKind)
{
    // The field numbers are company 0, idNumber 1, telephone 2 and expiresOn 3.
    assign(name, notes,
           {{field("company"), company},
            {field("idNumber"), idNumber},
            {field("telephone"), telephone},
            {field("expiresOn"), expiresOn}});
}
