// An insurance policy.
#pragma once

#include "FieldCard.h"

// Stores five text fields and typeIndex, the kind's one Integer field, at number 5.
class CCardInsurancePolicy : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"expiresOn"},
        {"insuranceCompany"},
        {"policyNumber"},
        {"telephone"},
        {"type"},
        {"typeIndex", FieldType::Integer},
    };
    // The list the enumeration matches type against; an empty type matches position 0.
    static constexpr const char* kTypes[] = {"", "Auto", "Health", "Home", "Liability", "Life"};

    // Because this is consteval, every call needs a constant name, and a name missing from kFields
    // is a build error rather than kNoField.
    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardInsurancePolicy();
    CCardInsurancePolicy(const CString& name, const CString& notes, const CString& expiresOn, const CString& insuranceCompany,
                         const CString& policyNumber, const CString& telephone, const CString& type);
    CCardInsurancePolicy* clone() override { return new CCardInsurancePolicy(*this); }
};
