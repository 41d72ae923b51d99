/*
 * Describes the contact kind: thirteen text fields whose stored, export, search and constructor
 * orders all agree, from firstName to country. Its descriptor turns exportsNotes off, which no
 * other kind in these files does.
 */
#include "CardContact.h"

namespace {

using Card = CCardContact;

// Lists all thirteen fields, in the same order as kFields.
constexpr ExportLine kExportLines[] = {
    {"First Name : ", Card::field("firstName")},
    {"Last Name : ", Card::field("lastName")},
    {"Title : ", Card::field("title")},
    {"Company : ", Card::field("company")},
    {"Work Phone : ", Card::field("workPhone")},
    {"Home Phone : ", Card::field("homePhone")},
    {"Fax : ", Card::field("fax")},
    {"Email : ", Card::field("email")},
    {"Address : ", Card::field("address")},
    {"City : ", Card::field("city")},
    {"State : ", Card::field("state")},
    {"ZIP : ", Card::field("zip")},
    {"Country : ", Card::field("country")},
};
// Every field is searched, and none carries the second flag that the credit-card kind sets on its
// pin.
constexpr SearchField kSearched[] = {
    {Card::field("firstName")},
    {Card::field("lastName")},
    {Card::field("title")},
    {Card::field("company")},
    {Card::field("workPhone")},
    {Card::field("homePhone")},
    {Card::field("fax")},
    {Card::field("email")},
    {Card::field("address")},
    {Card::field("city")},
    {Card::field("state")},
    {Card::field("zip")},
    {Card::field("country")},
};

} // namespace

// exportsNotes is false here; the other kinds in these files leave it at its default.
constinit const CardKind CCardContact::kKind = {
    .type = CardType::Contact,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Contact"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
    .exportsNotes = false,
};

CCardContact::CCardContact() : CFieldCard(kKind) {}

CCardContact::CCardContact(const CString& name, const CString& notes, const CString& firstName, const CString& lastName,
                           const CString& title, const CString& company, const CString& workPhone, const CString& homePhone,
                           const CString& fax, const CString& email, const CString& address, const CString& city, const CString& state,
                           const CString& zip, const CString& country)
    : CFieldCard(kKind)
{
    // Thirteen pairs, one per field, in the parameter order, which also matches kFields.
    assign(name, notes,
           {{field("firstName"), firstName},
            {field("lastName"), lastName},
            {field("title"), title},
            {field("company"), company},
            {field("workPhone"), workPhone},
            {field("homePhone"), homePhone},
            {field("fax"), fax},
            {field("email"), email},
            {field("address"), address},
            {field("city"), city},
            {field("state"), state},
            {field("zip"), zip},
            {field("country"), country}});
}
