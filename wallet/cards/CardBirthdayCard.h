// Whose birthday falls when (free text: no date format is imposed).
#pragma once

#include "FieldCard.h"

class CCardBirthdayCard : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"person"},
        {"birthday"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardBirthdayCard();
    CCardBirthdayCard(const CString& name, const CString& notes, const CString& person, const CString& birthday);
    CCardBirthdayCard* clone() override { return new CCardBirthdayCard(*this); }
};
