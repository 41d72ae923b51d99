/*
 * Describes the product serial-number kind and builds cards of it from six text fields, taken in
 * stored order.
 */
#include "CardSerialNumber.h"

namespace {

using Card = CCardSerialNumber;

constexpr ExportLine kExportLines[] = {
    {"Product : ", Card::field("product")},
    {"Brand : ", Card::field("brand")},
    {"Serial Number : ", Card::field("serialNumber")},
    {"Model Number : ", Card::field("modelNumber")},
    {"Purchase Location : ", Card::field("purchaseLocation")},
    {"Purchase Date : ", Card::field("purchaseDate")},
};
// Every field appears in both the export and the search, and none is hidden.
constexpr SearchField kSearched[] = {
    {Card::field("product")},
    {Card::field("brand")},
    {Card::field("serialNumber")},
    {Card::field("modelNumber")},
    {Card::field("purchaseLocation")},
    {Card::field("purchaseDate")},
};

} // namespace

// No enumeration, list texts, length rules or secrets are given, so those members keep their empty
// defaults. No field is cut to a length, and none is offered to the generator.
constinit const CardKind CCardSerialNumber::kKind = {
    .type = CardType::SerialNumber,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Serial Number"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardSerialNumber::CCardSerialNumber() : CFieldCard(kKind) {}

CCardSerialNumber::CCardSerialNumber(const CString& name, const CString& notes, const CString& product, const CString& brand,
                                     const CString& serialNumber, const CString& modelNumber, const CString& purchaseLocation,
                                     const CString& purchaseDate)
    : CFieldCard(kKind)
{
    // The pairs run product 0 to purchaseDate 5.
    assign(name, notes,
           {{field("product"), product},
            {field("brand"), brand},
            {field("serialNumber"), serialNumber},
            {field("modelNumber"), modelNumber},
            {field("purchaseLocation"), purchaseLocation},
            {field("purchaseDate"), purchaseDate}});
}
