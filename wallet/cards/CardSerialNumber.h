// The serial number of a product.
#pragma once

#include "FieldCard.h"

class CCardSerialNumber : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"product"},
        {"brand"},
        {"serialNumber"},
        {"modelNumber"},
        {"purchaseLocation"},
        {"purchaseDate"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardSerialNumber();
    CCardSerialNumber(const CString& name, const CString& notes, const CString& product, const CString& brand, const CString& serialNumber,
                      const CString& modelNumber, const CString& purchaseLocation, const CString& purchaseDate);
    CCardSerialNumber* clone() override { return new CCardSerialNumber(*this); }
};
