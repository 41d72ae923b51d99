/*
 * Describes the driver's-license kind: four text fields in a stored order that is not
 * alphabetical, with expirationDate last.
 */
#include "CardDriversLicense.h"

namespace {

using Card = CCardDriversLicense;

// location is left out of the export lines but is searched below.
constexpr ExportLine kExportLines[] = {
    {"License Number : ", Card::field("licenseNumber")},
    {"Date Issued : ", Card::field("dateIssued")},
    {"Expiration Date : ", Card::field("expirationDate")},
};
constexpr SearchField kSearched[] = {
    {Card::field("licenseNumber")},
    {Card::field("location")},
    {Card::field("dateIssued")},
    {Card::field("expirationDate")},
};

} // namespace

// Sets no secrets, length rules or hidden mode.
constinit const CardKind CCardDriversLicense::kKind = {
    .type = CardType::DriversLicense,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Driver's License"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardDriversLicense::CCardDriversLicense() : CFieldCard(kKind) {}

CCardDriversLicense::CCardDriversLicense(const CString& name, const CString& notes, const CString& dateIssued, const CString& licenseNumber,
                                         const CString& location, const CString& expirationDate)
    : CFieldCard(kKind)
{
    // Pairs follow the parameter order dateIssued, licenseNumber, location, expirationDate, which
    // is also the stored order.
    assign(name, notes,
           {{field("dateIssued"), dateIssued},
            {field("licenseNumber"), licenseNumber},
            {field("location"), location},
            {field("expirationDate"), expirationDate}});
}
