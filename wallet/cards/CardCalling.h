// A calling card: how to reach the provider, the card and its PIN.
#pragma once

#include "FieldCard.h"

class CCardCalling : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"accessNumber"},
        {"cardNumber"},
        {"cardProvider"},
        {"lostCardNumber"},
        {"pin"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardCalling();
    CCardCalling(const CString& name, const CString& notes, const CString& accessNumber, const CString& cardNumber,
                 const CString& cardProvider, const CString& lostCardNumber, const CString& pin);
    CCardCalling* clone() override { return new CCardCalling(*this); }
};
