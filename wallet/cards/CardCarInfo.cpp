/*
 * Describes the car-info card kind to the shared field-card code through an export table, a search
 * table and a kind descriptor that gathers them with the header's field list and cylinder texts.
 * Both constructors hand kKind to CFieldCard, and the full one then fills every stored field.
 */
#include "CardCarInfo.h"

namespace {

using Card = CCardCarInfo;

// Export lines run in display order, not stored order, and leave out cylinders and year. Because
// field is consteval, each index here is fixed at compile time.
constexpr ExportLine kExportLines[] = {
    {"Make : ", Card::field("make")},
    {"Model : ", Card::field("model")},
    {"Licence Number : ", Card::field("licenceNumber")},
    {"Expires On  : ", Card::field("expiresOn")}, // kept as the original wrote it: the export's bytes
    {"Vehicle Number : ", Card::field("vehicleNumber")},
    {"Insurance Company : ", Card::field("insuranceCompany")},
    {"Policy Number : ", Card::field("policyNumber")},
    {"Insurance Phone : ", Card::field("insurancePhone")},
    {"Insurance Expired On: ", Card::field("insuranceExpiresOn")}, // kept as the original wrote it: the export's bytes
};
constexpr SearchField kSearched[] = {
    {Card::field("make")},
    {Card::field("model")},
    {Card::field("licenceNumber")},
    {Card::field("expiresOn")},
    {Card::field("vehicleNumber")},
    {Card::field("insuranceCompany")},
    {Card::field("policyNumber")},
    {Card::field("insurancePhone")},
    {Card::field("insuranceExpiresOn")},
};

} // namespace

// listTexts points at kCylinders, whose first entry is empty, so a cylinders index of 0 has no
// text and index 2 names "4".
constinit const CardKind CCardCarInfo::kKind = {
    .type = CardType::CarInfo,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Car Info"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .listTexts = kCylinders,
};

CCardCarInfo::CCardCarInfo() : CFieldCard(kKind) {}

CCardCarInfo::CCardCarInfo(const CString& name, const CString& notes, int cylinders, const CString& expiresOn,
                           const CString& insuranceCompany, const CString& insuranceExpiresOn, const CString& insurancePhone,
                           const CString& licenceNumber, const CString& make, const CString& model, const CString& policyNumber,
                           const CString& vehicleNumber, const CString& year)
    : CFieldCard(kKind)
{
    // Cylinders is the only non-text field, so it goes through setNumber as an int. assign takes
    // the text fields, listed in stored order.
    setNumber(field("cylinders"), cylinders);
    assign(name, notes,
           {{field("expiresOn"), expiresOn},
            {field("insuranceCompany"), insuranceCompany},
            {field("insuranceExpiresOn"), insuranceExpiresOn},
            {field("insurancePhone"), insurancePhone},
            {field("licenceNumber"), licenceNumber},
            {field("make"), make},
            {field("model"), model},
            {field("policyNumber"), policyNumber},
            {field("vehicleNumber"), vehicleNumber},
            {field("year"), year}});
}
