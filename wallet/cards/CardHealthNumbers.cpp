/*
 * Describes the health-numbers card kind as data and builds cards of it. kKind joins the header's
 * field table with this file's export and search tables, and both constructors hand kKind to
 * CFieldCard. The full constructor passes each text to assign paired with its field number.
 */
#include "CardHealthNumbers.h"

namespace {

using Card = CCardHealthNumbers;

// Field numbers come from the consteval field(), so a misspelled name stops the build. Here
// idNumber is 1 and group is 0, so the export's first line uses field 1.
constexpr ExportLine kExportLines[] = {
    {"Id Number : ", Card::field("idNumber")},
    {"Group : ", Card::field("group")},
    {"Plan : ", Card::field("plan")},
    {"Telephone : ", Card::field("telephone")},
    {"Plan Sponsor : ", Card::field("planSponsor")},
};
constexpr SearchField kSearched[] = {
    {Card::field("idNumber")},
    {Card::field("group")},
    {Card::field("plan")},
    {Card::field("telephone")},
    {Card::field("planSponsor")},
};

} // namespace

constinit const CardKind CCardHealthNumbers::kKind = {
    .type = CardType::HealthNumbers,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Health Numbers"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardHealthNumbers::CCardHealthNumbers() : CFieldCard(kKind) {}

CCardHealthNumbers::CCardHealthNumbers(const CString& name, const CString& notes, const CString& group, const CString& idNumber,
                                       const CString& plan, const CString& planSponsor, const CString& telephone)
    : CFieldCard(kKind)
{
    assign(name, notes,
           {{field("group"), group},
            {field("idNumber"), idNumber},
            {field("plan"), plan},
            {field("planSponsor"), planSponsor},
            {field("telephone"), telephone}});
}
