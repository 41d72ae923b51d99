// A bank account: the bank, the account and its PIN.
#pragma once

#include "FieldCard.h"

class CCardBankAccount : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"accountType"},
        {"accountNumber"},
        {"bankName"},
        {"pin"},
        {"sortCode"},
        {"swift"},
        {"telephone"},
        {"accountTypeIndex", FieldType::Integer},
    };
    static constexpr const char* kAccountTypes[] = {"", "401K", "Brokerage", "Checking", "Chequing", "IRA", "Money Market", "Saving"};

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardBankAccount();
    CCardBankAccount(const CString& name, const CString& notes, const CString& accountType, const CString& accountNumber,
                     const CString& bankName, const CString& pin, const CString& sortCode, const CString& swift, const CString& telephone);
    CCardBankAccount* clone() override { return new CCardBankAccount(*this); }
};
