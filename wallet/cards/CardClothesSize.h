// The clothes sizes of one person.
#pragma once

#include "FieldCard.h"

class CCardClothesSize : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"glove"},
        {"inseam"},
        {"neck"},
        {"pants"},
        {"shirt"},
        {"shoe"},
        {"sizeFor"},
        {"skirt"},
        {"suit"},
        {"waist"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardClothesSize();
    CCardClothesSize(const CString& name, const CString& notes, const CString& glove, const CString& inseam, const CString& neck,
                     const CString& pants, const CString& shirt, const CString& shoe, const CString& sizeFor, const CString& skirt,
                     const CString& suit, const CString& waist);
    CCardClothesSize* clone() override { return new CCardClothesSize(*this); }
};
