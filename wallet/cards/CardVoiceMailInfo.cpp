/*
 * Describes the voice mail card kind to the shared CFieldCard code: which fields the text export
 * writes and under which labels, which fields the search looks in, and which field is a secret.
 * CFieldCard reads these tables through kKind for saving, exporting and searching. The two
 * constructors only pass the kind, or the kind and the given values, on to CFieldCard.
 */
#include "CardVoiceMailInfo.h"

namespace {

using Card = CCardVoiceMailInfo;

// Each label is written before its field's value by CFieldCard::exportText, in this order, after
// the card name line. Card::field is consteval, so every name is resolved to its kFields index
// when compiling.
constexpr ExportLine kExportLines[] = {
    {"Access Number : ", Card::field("accessNumber")},
    {"Password : ", Card::field("password")},
    {"Play : ", Card::field("play")},
    {"Delete It : ", Card::field("deleteIt")},
    {"Save : ", Card::field("save")},
    {"Record : ", Card::field("record")},
    {"Next : ", Card::field("next")},
    {"Prev : ", Card::field("prev")},
    {"Rewind : ", Card::field("rewind")},
    {"FFwd : ", Card::field("ffwd")},
    {"Help : ", Card::field("help")},
};
// The search covers the same eleven fields, in the same order as the export.
constexpr SearchField kSearched[] = {
    {Card::field("accessNumber")},
    {Card::field("password")},
    {Card::field("play")},
    {Card::field("deleteIt")},
    {Card::field("save")},
    {Card::field("record")},
    {Card::field("next")},
    {Card::field("prev")},
    {Card::field("rewind")},
    {Card::field("ffwd")},
    {Card::field("help")},
};
// The password is the only field listed as a secret for this kind.
constexpr SecretField kSecrets[] = {{Card::field("password"), 4}};

} // namespace

// constinit makes kKind constant-initialized, so a card built during static initialization already
// finds it filled. Members not named here keep the values CardKind gives them by default.
constinit const CardKind CCardVoiceMailInfo::kKind = {
    .type = CardType::VoiceMailInfo,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Voice Mail Info"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .secrets = kSecrets,
};

CCardVoiceMailInfo::CCardVoiceMailInfo() : CFieldCard(kKind) {}

CCardVoiceMailInfo::CCardVoiceMailInfo(const CString& name, const CString& notes, const CString& accessNumber, const CString& password,
                                       const CString& play, const CString& deleteIt, const CString& save, const CString& record,
                                       const CString& next, const CString& prev, const CString& rewind, const CString& ffwd,
                                       const CString& help)
    : CFieldCard(kKind)
{
    // assign sets the name and notes, cuts each text to its field's length rule if the kind has
    // one, then recomputes the enumeration index.
    assign(name, notes,
           {{field("accessNumber"), accessNumber},
            {field("password"), password},
            {field("play"), play},
            {field("deleteIt"), deleteIt},
            {field("save"), save},
            {field("record"), record},
            {field("next"), next},
            {field("prev"), prev},
            {field("rewind"), rewind},
            {field("ffwd"), ffwd},
            {field("help"), help}});
}
