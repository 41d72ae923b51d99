// The key or number of a piece of software.
#pragma once

#include "FieldCard.h"

class CCardSoftwareSerialNumber : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"title"},
        {"version"},
        {"manufacturer"},
        {"purchasedFrom"},
        {"purchaseDate"},
        {"supportInfo"},
        {"softwareTypeValue"},
        {"softwareType"},
        {"softwareTypeIndex", FieldType::Integer},
    };
    static constexpr const char* kSoftwareTypes[] = {"", "CDKey", "Code#", "Reg#", "Serial#"};

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardSoftwareSerialNumber();
    CCardSoftwareSerialNumber(const CString& name, const CString& notes, const CString& title, const CString& version,
                              const CString& manufacturer, const CString& purchasedFrom, const CString& purchaseDate,
                              const CString& supportInfo, const CString& softwareTypeValue, const CString& softwareType);
    CCardSoftwareSerialNumber* clone() override { return new CCardSoftwareSerialNumber(*this); }
};
