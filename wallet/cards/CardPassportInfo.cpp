/*
 * Describes the passport kind and builds passport cards. All twelve fields are text, and the
 * export and the search each cover all of them in stored order. kKind gives no enumeration, length
 * rules or secrets, so those keep their empty defaults. Both constructors pass kKind to
 * CFieldCard, and the full one then fills every field through one assign call.
 */
#include "CardPassportInfo.h"

namespace {

using Card = CCardPassportInfo;

// Each line's label goes before the field's text. captionField stays at kNoField, so no label is
// taken from a field.
constexpr ExportLine kExportLines[] = {
    {"Type ", Card::field("type")},
    {"State Code ", Card::field("stateCode")},
    {"Passport No ", Card::field("passportNo")},
    {"Surname ", Card::field("surname")},
    {"Date Of Birth: ", Card::field("dateOfBirth")},
    {"Sex : ", Card::field("sex")},
    {"Given Names : ", Card::field("givenNames")},
    {"Place Of Birth : ", Card::field("placeOfBirth")},
    {"Nationality : ", Card::field("nationality")},
    {"Date Of Issue : ", Card::field("dateOfIssue")},
    {"Date Of Expiry : ", Card::field("dateOfExpiry")},
    {"Authority : ", Card::field("authority")},
};
constexpr SearchField kSearched[] = {
    {Card::field("type")},
    {Card::field("stateCode")},
    {Card::field("passportNo")},
    {Card::field("surname")},
    {Card::field("dateOfBirth")},
    {Card::field("sex")},
    {Card::field("givenNames")},
    {Card::field("placeOfBirth")},
    {Card::field("nationality")},
    {Card::field("dateOfIssue")},
    {Card::field("dateOfExpiry")},
    {Card::field("authority")},
};

} // namespace

// The new-card settings stay at CardKind's defaults: newHiddenMode 0, newShowIcon true and
// newPicturePlacement 0. exportsNotes also stays true, so the export ends with the notes.
constinit const CardKind CCardPassportInfo::kKind = {
    .type = CardType::PassportInfo,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Passport Info"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardPassportInfo::CCardPassportInfo() : CFieldCard(kKind) {}

CCardPassportInfo::CCardPassportInfo(const CString& name, const CString& notes, const CString& type, const CString& stateCode,
                                     const CString& passportNo, const CString& surname, const CString& dateOfBirth, const CString& sex,
                                     const CString& givenNames, const CString& placeOfBirth, const CString& nationality,
                                     const CString& dateOfIssue, const CString& dateOfExpiry, const CString& authority)
    : CFieldCard(kKind)
{
    // There are twelve pairs, numbered 0 (type) through 11 (authority), so every field of the kind
    // receives a value.
    assign(name, notes,
           {{field("type"), type},
            {field("stateCode"), stateCode},
            {field("passportNo"), passportNo},
            {field("surname"), surname},
            {field("dateOfBirth"), dateOfBirth},
            {field("sex"), sex},
            {field("givenNames"), givenNames},
            {field("placeOfBirth"), placeOfBirth},
            {field("nationality"), nationality},
            {field("dateOfIssue"), dateOfIssue},
            {field("dateOfExpiry"), dateOfExpiry},
            {field("authority"), authority}});
}
