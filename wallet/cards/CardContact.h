// A person to reach: name, phones, mail and address.
#pragma once

#include "FieldCard.h"

class CCardContact : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"firstName"},
        {"lastName"},
        {"title"},
        {"company"},
        {"workPhone"},
        {"homePhone"},
        {"fax"},
        {"email"},
        {"address"},
        {"city"},
        {"state"},
        {"zip"},
        {"country"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardContact();
    CCardContact(const CString& name, const CString& notes, const CString& firstName, const CString& lastName, const CString& title,
                 const CString& company, const CString& workPhone, const CString& homePhone, const CString& fax, const CString& email,
                 const CString& address, const CString& city, const CString& state, const CString& zip, const CString& country);
    CCardContact* clone() override { return new CCardContact(*this); }
};
