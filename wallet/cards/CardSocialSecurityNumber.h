// A social security number and whose it is.
#pragma once

#include "FieldCard.h"

class CCardSocialSecurityNumber : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"holderName"},
        {"ssn"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardSocialSecurityNumber();
    CCardSocialSecurityNumber(const CString& name, const CString& notes, const CString& holderName, const CString& ssn);
    CCardSocialSecurityNumber* clone() override { return new CCardSocialSecurityNumber(*this); }
};
