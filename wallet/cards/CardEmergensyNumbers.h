// The numbers to call in an emergency, with three the user names.
#pragma once

#include "FieldCard.h"

// The class name is the original's, slip and all.
class CCardEmergensyNumbers : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"ambulance"},
        {"custom1"},
        {"custom2"},
        {"custom3"},
        {"customValue1"},
        {"customValue2"},
        {"customValue3"},
        {"doctor"},
        {"fire"},
        {"poison"},
        {"police"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardEmergensyNumbers();
    CCardEmergensyNumbers(const CString& name, const CString& notes, const CString& ambulance, const CString& custom1,
                          const CString& custom2, const CString& custom3, const CString& customValue1, const CString& customValue2,
                          const CString& customValue3, const CString& doctor, const CString& fire, const CString& poison,
                          const CString& police);
    CCardEmergensyNumbers* clone() override { return new CCardEmergensyNumbers(*this); }
};
