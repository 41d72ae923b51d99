// The login to a system: user name, password and where to reach it.
#pragma once

#include "FieldCard.h"

class CCardPassword : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"system"},
        {"username"},
        {"password"},
        {"accessInfo"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardPassword();
    CCardPassword(const CString& name, const CString& notes, const CString& system, const CString& username, const CString& password,
                  const CString& accessInfo);
    CCardPassword* clone() override { return new CCardPassword(*this); }
};
