// A car: make and model, licence and insurance.
#pragma once

#include "FieldCard.h"

// The field list and descriptor are static members, so every instance shares one kKind.
class CCardCarInfo : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"cylinders", FieldType::ListIndex},
        {"expiresOn"},
        {"insuranceCompany"},
        {"insuranceExpiresOn"},
        {"insurancePhone"},
        {"licenceNumber"},
        {"make"},
        {"model"},
        {"policyNumber"},
        {"vehicleNumber"},
        {"year"},
    };
    // Texts for the cylinders list-index field. Entry 0 is empty, so 5 is the highest index,
    // naming "12".
    static constexpr const char* kCylinders[] = {"", "2", "4", "6", "8", "12"};

    // Being consteval, this resolves a name against kFields only while compiling.
    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardCarInfo();
    CCardCarInfo(const CString& name, const CString& notes, int cylinders, const CString& expiresOn, const CString& insuranceCompany,
                 const CString& insuranceExpiresOn, const CString& insurancePhone, const CString& licenceNumber, const CString& make,
                 const CString& model, const CString& policyNumber, const CString& vehicleNumber, const CString& year);
    // Returns a new heap copy made by the copy constructor, and the caller holds it.
    CCardCarInfo* clone() override { return new CCardCarInfo(*this); }
};
