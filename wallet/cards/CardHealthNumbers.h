// A health plan membership.
#pragma once

#include "FieldCard.h"

class CCardHealthNumbers : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"group"},
        {"idNumber"},
        {"plan"},
        {"planSponsor"},
        {"telephone"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardHealthNumbers();
    CCardHealthNumbers(const CString& name, const CString& notes, const CString& group, const CString& idNumber, const CString& plan,
                       const CString& planSponsor, const CString& telephone);
    CCardHealthNumbers* clone() override { return new CCardHealthNumbers(*this); }
};
