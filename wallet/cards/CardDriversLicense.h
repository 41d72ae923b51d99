// A driver's license.
#pragma once

#include "FieldCard.h"

class CCardDriversLicense : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"dateIssued"},
        {"licenseNumber"},
        {"location"},
        {"expirationDate"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardDriversLicense();
    CCardDriversLicense(const CString& name, const CString& notes, const CString& dateIssued, const CString& licenseNumber,
                        const CString& location, const CString& expirationDate);
    CCardDriversLicense* clone() override { return new CCardDriversLicense(*this); }
};
