/*
 * Describes the lens-prescription kind and builds cards of it. Most of its fields are numbers.
 * lensType is a ListIndex whose text comes from kLensTypes through listTexts, and the six eye
 * values and pupilDistance are Integer fields. The full constructor stores these with setNumber,
 * and assign then takes the name, notes and the two doctor fields.
 */
#include "CardLensPrescription.h"

namespace {

using Card = CCardLensPrescription;

// The eye values go out in decimal, so their lines are written also for 0.
constexpr ExportLine kExportLines[] = {
    {"Doctor name : ", Card::field("doctorName")},
    {"Doctor phone : ", Card::field("doctorPhone")},
    {"Lens type : ", Card::field("lensType")},
    {"Left eye power: ", Card::field("leftPower")},
    {"Left eye base curve: ", Card::field("leftBaseCurve")},
    {"Left eye diameter: ", Card::field("leftDiameter")},
    {"|Right eye power: ", Card::field("rightPower")}, // kept as the original wrote it: the export's bytes
    {"Right eye base curve: ", Card::field("rightBaseCurve")},
    {"Right eye diameter: ", Card::field("rightDiameter")},
};
// pupilDistance is neither searched nor exported; each of the other nine fields appears in both
// tables.
constexpr SearchField kSearched[] = {
    {Card::field("doctorName")},
    {Card::field("doctorPhone")},
    {Card::field("lensType")},
    {Card::field("leftPower")},
    {Card::field("leftBaseCurve")},
    {Card::field("leftDiameter")},
    {Card::field("rightPower")},
    {Card::field("rightBaseCurve")},
    {Card::field("rightDiameter")},
};

} // namespace

// listTexts lets lensType be shown as text: 0 shows as "Contact Lens" and 1 as "Eyeglasses".
constinit const CardKind CCardLensPrescription::kKind = {
    .type = CardType::LensPrescription,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Lens Prescription"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .listTexts = kLensTypes,
};

CCardLensPrescription::CCardLensPrescription() : CFieldCard(kKind) {}

CCardLensPrescription::CCardLensPrescription(const CString& name, const CString& notes, const CString& doctorName,
                                             const CString& doctorPhone, int lensType, const EyeValues& leftEye, const EyeValues& rightEye,
                                             int pupilDistance)
    : CFieldCard(kKind)
{
    // EyeValues members map onto stored fields by name. So leftEye.power goes to leftPower (number
    // 5), not to leftBaseCurve (number 3), the first eye field in stored order.
    setNumber(field("lensType"), lensType);
    setNumber(field("leftPower"), leftEye.power);
    setNumber(field("leftBaseCurve"), leftEye.baseCurve);
    setNumber(field("leftDiameter"), leftEye.diameter);
    setNumber(field("rightPower"), rightEye.power);
    setNumber(field("rightBaseCurve"), rightEye.baseCurve);
    setNumber(field("rightDiameter"), rightEye.diameter);
    setNumber(field("pupilDistance"), pupilDistance);
    assign(name, notes, {{field("doctorName"), doctorName}, {field("doctorPhone"), doctorPhone}});
}
