/*
 * Describes the free-form kind, whose only field is the smallFont flag, stored as 1 or 0. It has
 * no export or search tables.
 */
#include "CardFreeForm.h"

constinit const CardKind CCardFreeForm::kKind = {
    .type = CardType::FreeForm,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Free Form"),
    .fields = kFields,
};

CCardFreeForm::CCardFreeForm() : CFieldCard(kKind) {}

CCardFreeForm::CCardFreeForm(const CString& name, const CString& notes, bool smallFont) : CFieldCard(kKind)
{
    setNumber(field("smallFont"), smallFont ? 1 : 0);
    assign(name, notes, {});
}
