// Six fields that the user captions, under a title.
#pragma once

#include "FieldCard.h"

class CCardGeneralPurpose : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"label1"},
        {"label2"},
        {"label3"},
        {"label4"},
        {"label5"},
        {"label6"},
        {"value1"},
        {"value2"},
        {"value3"},
        {"value4"},
        {"value5"},
        {"value6"},
        {"title"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardGeneralPurpose();
    CCardGeneralPurpose(const CString& name, const CString& notes, const CString& label1, const CString& label2, const CString& label3,
                        const CString& label4, const CString& label5, const CString& label6, const CString& value1, const CString& value2,
                        const CString& value3, const CString& value4, const CString& value5, const CString& value6, const CString& title);
    CCardGeneralPurpose* clone() override { return new CCardGeneralPurpose(*this); }
};
