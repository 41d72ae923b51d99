// Glasses or contact lenses: the doctor, the kind of lens and the values of each eye.
#pragma once

#include "FieldCard.h"

class CCardLensPrescription : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"doctorName"},
        {"doctorPhone"},
        {"lensType", FieldType::ListIndex},
        {"leftBaseCurve", FieldType::Integer},
        {"leftDiameter", FieldType::Integer},
        {"leftPower", FieldType::Integer},
        {"rightBaseCurve", FieldType::Integer},
        {"rightDiameter", FieldType::Integer},
        {"rightPower", FieldType::Integer},
        {"pupilDistance", FieldType::Integer},
    };
    static constexpr const char* kLensTypes[] = {"Contact Lens", "Eyeglasses"};

    struct EyeValues {
        int power = 0;
        int baseCurve = 0;
        int diameter = 0;
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardLensPrescription();
    CCardLensPrescription(const CString& name, const CString& notes, const CString& doctorName, const CString& doctorPhone, int lensType,
                          const EyeValues& leftEye, const EyeValues& rightEye, int pupilDistance);
    CCardLensPrescription* clone() override { return new CCardLensPrescription(*this); }
};
