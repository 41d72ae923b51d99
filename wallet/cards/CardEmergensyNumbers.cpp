/*
 * Describes the emergency-numbers kind: eleven text fields stored alphabetically. They are
 * exported and searched in the order fire, ambulance, police, doctor, poison, then the three
 * custom captions and their three values. The full constructor takes its values in stored order
 * and passes them all to assign.
 */
#include "CardEmergensyNumbers.h"

namespace {

using Card = CCardEmergensyNumbers;

// The custom captions get fixed labels of their own instead of naming their values, so custom1 and
// customValue1 export as two separate lines.
constexpr ExportLine kExportLines[] = {
    {"Fire : ", Card::field("fire")},
    {"Ambulance : ", Card::field("ambulance")},
    {"Police : ", Card::field("police")},
    {"Doctor : ", Card::field("doctor")},
    {"Poison : ", Card::field("poison")},
    {"Custom 1 : ", Card::field("custom1")},
    {"Custom 2 : ", Card::field("custom2")},
    {"Custom 3 : ", Card::field("custom3")},
    {"Custom Value 1 : ", Card::field("customValue1")},
    {"Custom Value 2 : ", Card::field("customValue2")},
    {"Custom Value 3 : ", Card::field("customValue3")},
};
// Search covers all eleven fields, in export order.
constexpr SearchField kSearched[] = {
    {Card::field("fire")},
    {Card::field("ambulance")},
    {Card::field("police")},
    {Card::field("doctor")},
    {Card::field("poison")},
    {Card::field("custom1")},
    {Card::field("custom2")},
    {Card::field("custom3")},
    {Card::field("customValue1")},
    {Card::field("customValue2")},
    {Card::field("customValue3")},
};

} // namespace

// displayName spells "Emergency", while the type and class names keep "Emergensy".
constinit const CardKind CCardEmergensyNumbers::kKind = {
    .type = CardType::EmergensyNumbers,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Emergency Numbers"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardEmergensyNumbers::CCardEmergensyNumbers() : CFieldCard(kKind) {}

CCardEmergensyNumbers::CCardEmergensyNumbers(const CString& name, const CString& notes, const CString& ambulance, const CString& custom1,
                                             const CString& custom2, const CString& custom3, const CString& customValue1,
                                             const CString& customValue2, const CString& customValue3, const CString& doctor,
                                             const CString& fire, const CString& poison, const CString& police)
    : CFieldCard(kKind)
{
    // Eleven pairs in stored order, ambulance first and police last.
    assign(name, notes,
           {{field("ambulance"), ambulance},
            {field("custom1"), custom1},
            {field("custom2"), custom2},
            {field("custom3"), custom3},
            {field("customValue1"), customValue1},
            {field("customValue2"), customValue2},
            {field("customValue3"), customValue3},
            {field("doctor"), doctor},
            {field("fire"), fire},
            {field("poison"), poison},
            {field("police"), police}});
}
