// A prescribed drug.
#pragma once

#include "FieldCard.h"

// Holds eight text fields, numbered 0 (drugName) to 7 (doctorsPhone).
class CCardPrescription : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"drugName"},
        {"amount"},
        {"whenToTake"},
        {"brand"},
        {"purchaseDate"},
        {"pharmacy"},
        {"doctor"},
        {"doctorsPhone"},
    };

    // A compile-time lookup into kFields; an unknown name is a build error, not kNoField.
    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardPrescription();
    // Takes the eight field values in stored order after the name and notes.
    CCardPrescription(const CString& name, const CString& notes, const CString& drugName, const CString& amount, const CString& whenToTake,
                      const CString& brand, const CString& purchaseDate, const CString& pharmacy, const CString& doctor,
                      const CString& doctorsPhone);
    // The copy is made with new, and the caller owns it.
    CCardPrescription* clone() override { return new CCardPrescription(*this); }
};
