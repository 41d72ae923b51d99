// Free text: the text is the notes, shown in a small or a large font.
#pragma once

#include "FieldCard.h"

class CCardFreeForm : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"smallFont", FieldType::Boolean},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardFreeForm();
    CCardFreeForm(const CString& name, const CString& notes, bool smallFont);
    CCardFreeForm* clone() override { return new CCardFreeForm(*this); }

    bool isSmallFont() const { return number(field("smallFont")) != 0; }
};
