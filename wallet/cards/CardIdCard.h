// An identity card of a country or an organization.
#pragma once

#include "FieldCard.h"

class CCardIdCard : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"cardTitle"},
        {"countryOrOrganization"},
        {"idNumber"},
        {"holderName"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardIdCard();
    CCardIdCard(const CString& name, const CString& notes, const CString& cardTitle, const CString& countryOrOrganization,
                const CString& idNumber, const CString& holderName);
    CCardIdCard* clone() override { return new CCardIdCard(*this); }
};
