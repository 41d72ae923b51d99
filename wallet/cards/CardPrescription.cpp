/*
 * Describes the prescription kind and builds cards of it. Its eight text fields are all exported,
 * but only seven are searched.
 */
#include "CardPrescription.h"

namespace {

using Card = CCardPrescription;

// There are eight lines, one per stored field, in stored order.
constexpr ExportLine kExportLines[] = {
    {"Drug Name : ", Card::field("drugName")},
    {"Amount : ", Card::field("amount")},
    {"When To Take : ", Card::field("whenToTake")},
    {"Brand : ", Card::field("brand")},
    {"Purchase Date : ", Card::field("purchaseDate")},
    {"Pharmacy : ", Card::field("pharmacy")},
    {"Doctor : ", Card::field("doctor")},
    {"Doctors Phone : ", Card::field("doctorsPhone")}, // kept as the original wrote it: the export's bytes
};
// purchaseDate is exported but left out of the search, so a purchase date does not match through
// this field.
constexpr SearchField kSearched[] = {
    {Card::field("drugName")},
    {Card::field("amount")},
    {Card::field("whenToTake")},
    {Card::field("brand")},
    {Card::field("pharmacy")},
    {Card::field("doctor")},
    {Card::field("doctorsPhone")},
};

} // namespace

constinit const CardKind CCardPrescription::kKind = {
    .type = CardType::Prescription,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Prescription"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardPrescription::CCardPrescription() : CFieldCard(kKind) {}

CCardPrescription::CCardPrescription(const CString& name, const CString& notes, const CString& drugName, const CString& amount,
                                     const CString& whenToTake, const CString& brand, const CString& purchaseDate, const CString& pharmacy,
                                     const CString& doctor, const CString& doctorsPhone)
    : CFieldCard(kKind)
{
    // The pairs are in stored order, drugName 0 through doctorsPhone 7, and all eight fields are
    // text.
    assign(name, notes,
           {{field("drugName"), drugName},
            {field("amount"), amount},
            {field("whenToTake"), whenToTake},
            {field("brand"), brand},
            {field("purchaseDate"), purchaseDate},
            {field("pharmacy"), pharmacy},
            {field("doctor"), doctor},
            {field("doctorsPhone"), doctorsPhone}});
}
