/*
 * Describes the general-purpose kind: six label and value pairs plus a title, all text. Export
 * gives the title a fixed label but gives each value line the index of its label field. Search
 * covers the title, then all labels, then all values.
 */
#include "CardGeneralPurpose.h"

namespace {

using Card = CCardGeneralPurpose;

// These lines carry no fixed label, only the value's index and, third, the index of the label
// field paired with it.
constexpr ExportLine kExportLines[] = {
    {"Title : ", Card::field("title")},
    {nullptr, Card::field("value1"), Card::field("label1")},
    {nullptr, Card::field("value2"), Card::field("label2")},
    {nullptr, Card::field("value3"), Card::field("label3")},
    {nullptr, Card::field("value4"), Card::field("label4")},
    {nullptr, Card::field("value5"), Card::field("label5")},
    {nullptr, Card::field("value6"), Card::field("label6")},
};
// title is searched first, although it is stored last.
constexpr SearchField kSearched[] = {
    {Card::field("title")},
    {Card::field("label1")},
    {Card::field("label2")},
    {Card::field("label3")},
    {Card::field("label4")},
    {Card::field("label5")},
    {Card::field("label6")},
    {Card::field("value1")},
    {Card::field("value2")},
    {Card::field("value3")},
    {Card::field("value4")},
    {Card::field("value5")},
    {Card::field("value6")},
};

} // namespace

constinit const CardKind CCardGeneralPurpose::kKind = {
    .type = CardType::GeneralPurpose,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "General Purpose"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardGeneralPurpose::CCardGeneralPurpose() : CFieldCard(kKind) {}

CCardGeneralPurpose::CCardGeneralPurpose(const CString& name, const CString& notes, const CString& label1, const CString& label2,
                                         const CString& label3, const CString& label4, const CString& label5, const CString& label6,
                                         const CString& value1, const CString& value2, const CString& value3, const CString& value4,
                                         const CString& value5, const CString& value6, const CString& title)
    : CFieldCard(kKind)
{
    // Stored order puts all labels before all values and the title last, so value1 is the seventh
    // pair here.
    assign(name, notes,
           {{field("label1"), label1},
            {field("label2"), label2},
            {field("label3"), label3},
            {field("label4"), label4},
            {field("label5"), label5},
            {field("label6"), label6},
            {field("value1"), value1},
            {field("value2"), value2},
            {field("value3"), value3},
            {field("value4"), value4},
            {field("value5"), value5},
            {field("value6"), value6},
            {field("title"), title}});
}
