/*
 * Describes the combination-lock kind: three text fields, with a length rule of 10 on lock,
 * combination listed as a secret with 6, and new cards started in hidden mode.
 */
#include "CardCombinationLock.h"

namespace {

using Card = CCardCombinationLock;

constexpr ExportLine kExportLines[] = {
    {"Lock : ", Card::field("lock")},
    {"Location : ", Card::field("location")},
    {"Combination : ", Card::field("combination")},
};
constexpr SearchField kSearched[] = {
    {Card::field("lock")},
    {Card::field("location")},
    {Card::field("combination")},
};
constexpr LengthRule kLengthRules[] = {{Card::field("lock"), 10}};
constexpr SecretField kSecrets[] = {{Card::field("combination"), 6}};

} // namespace

// Sets lengthRules, newHiddenMode and secrets, which most kinds in these files leave at their
// defaults.
constinit const CardKind CCardCombinationLock::kKind = {
    .type = CardType::CombinationLock,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Combination Lock"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .lengthRules = kLengthRules,
    .newHiddenMode = CCard::kHideHidden,
    .secrets = kSecrets,
};

CCardCombinationLock::CCardCombinationLock() : CFieldCard(kKind) {}

CCardCombinationLock::CCardCombinationLock(const CString& name, const CString& notes, const CString& combination, const CString& location,
                                           const CString& lock)
    : CFieldCard(kKind)
{
    // Arguments arrive in stored order, combination first, although export and search both begin
    // with lock.
    assign(name, notes, {{field("combination"), combination}, {field("location"), location}, {field("lock"), lock}});
}
