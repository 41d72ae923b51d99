/*
 * Describes the library-card kind and builds cards of it; both of its fields are text, exported
 * and searched.
 */
#include "CardLibraryCard.h"

namespace {

using Card = CCardLibraryCard;

constexpr ExportLine kExportLines[] = {
    {"Library : ", Card::field("library")},
    {"Library Card Number : ", Card::field("libraryCardNumber")},
};
constexpr SearchField kSearched[] = {
    {Card::field("library")},
    {Card::field("libraryCardNumber")},
};

} // namespace

constinit const CardKind CCardLibraryCard::kKind = {
    .type = CardType::LibraryCard,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Library Card"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardLibraryCard::CCardLibraryCard() : CFieldCard(kKind) {}

CCardLibraryCard::CCardLibraryCard(const CString& name, const CString& notes, const CString& library, const CString& libraryCardNumber)
    : CFieldCard(kKind)
{
    // One assign stores everything, because the brace list pairs each value with its field number:
    // library is 0 and libraryCardNumber is 1.
    assign(name, notes, {{field("library"), library}, {field("libraryCardNumber"), libraryCardNumber}});
}
