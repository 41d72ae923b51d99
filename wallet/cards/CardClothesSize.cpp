/*
 * Describes the clothes-size card kind: ten text fields, stored alphabetically but exported and
 * searched in display order starting with sizeFor. CFieldCard takes kKind first, and the full
 * constructor then passes every value to assign in stored order.
 */
#include "CardClothesSize.h"

namespace {

using Card = CCardClothesSize;

// Lines follow a display order that differs from kFields: suit comes second here but ninth in
// storage.
constexpr ExportLine kExportLines[] = {
    {"Size For : ", Card::field("sizeFor")},
    {"Suit : ", Card::field("suit")},
    {"Waist : ", Card::field("waist")},
    {"Inseam : ", Card::field("inseam")},
    {"Shoe : ", Card::field("shoe")},
    {"Pants : ", Card::field("pants")},
    {"Skirt : ", Card::field("skirt")},
    {"Shirt : ", Card::field("shirt")},
    {"Neck : ", Card::field("neck")},
    {"Glove : ", Card::field("glove")},
};
// All ten fields are searched, in the same order as the export lines.
constexpr SearchField kSearched[] = {
    {Card::field("sizeFor")},
    {Card::field("suit")},
    {Card::field("waist")},
    {Card::field("inseam")},
    {Card::field("shoe")},
    {Card::field("pants")},
    {Card::field("skirt")},
    {Card::field("shirt")},
    {Card::field("neck")},
    {Card::field("glove")},
};

} // namespace

// Sets no secrets, length rules or hidden mode, so those members keep their defaults.
constinit const CardKind CCardClothesSize::kKind = {
    .type = CardType::ClothesSize,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Clothes Sizes"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardClothesSize::CCardClothesSize() : CFieldCard(kKind) {}

CCardClothesSize::CCardClothesSize(const CString& name, const CString& notes, const CString& glove, const CString& inseam,
                                   const CString& neck, const CString& pants, const CString& shirt, const CString& shoe,
                                   const CString& sizeFor, const CString& skirt, const CString& suit, const CString& waist)
    : CFieldCard(kKind)
{
    // Pairs come in stored order, the same as the parameter order. Since every parameter is a
    // CString, a swapped argument lands in the wrong field without a compile error.
    assign(name, notes,
           {{field("glove"), glove},
            {field("inseam"), inseam},
            {field("neck"), neck},
            {field("pants"), pants},
            {field("shirt"), shirt},
            {field("shoe"), shoe},
            {field("sizeFor"), sizeFor},
            {field("skirt"), skirt},
            {field("suit"), suit},
            {field("waist"), waist}});
}
