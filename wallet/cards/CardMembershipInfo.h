// A membership of an airline, hotel or rental agency.
#pragma once

#include "FieldCard.h"

class CCardMembershipInfo : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"company"},
        {"idNumber"},
        {"telephone"},
        {"expiresOn"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardMembershipInfo();
    CCardMembershipInfo(const CString& name, const CString& notes, const CString& company, const CString& idNumber,
                        const CString& telephone, const CString& expiresOn);
    CCardMembershipInfo* clone() override { return new CCardMembershipInfo(*this); }
};
