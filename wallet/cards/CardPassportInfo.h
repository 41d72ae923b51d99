// A passport.
#pragma once

#include "FieldCard.h"

// Holds twelve text fields, numbered 0 to 11 in the order of kFields.
class CCardPassportInfo : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"type"},
        {"stateCode"},
        {"passportNo"},
        {"surname"},
        {"dateOfBirth"},
        {"sex"},
        {"givenNames"},
        {"placeOfBirth"},
        {"nationality"},
        {"dateOfIssue"},
        {"dateOfExpiry"},
        {"authority"},
    };

    // This is evaluated at compile time only. field("authority") is 11, and a name not in kFields
    // stops the build.
    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardPassportInfo();
    // Takes the twelve field values in stored order, after the name and notes that assign also
    // receives.
    CCardPassportInfo(const CString& name, const CString& notes, const CString& type, const CString& stateCode, const CString& passportNo,
                      const CString& surname, const CString& dateOfBirth, const CString& sex, const CString& givenNames,
                      const CString& placeOfBirth, const CString& nationality, const CString& dateOfIssue, const CString& dateOfExpiry,
                      const CString& authority);
    // Returns a new heap copy made by the copy constructor; the caller owns it.
    CCardPassportInfo* clone() override { return new CCardPassportInfo(*this); }
};
