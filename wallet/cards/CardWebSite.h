// The login to a web site (the display hides the password; the search does not).
#pragma once

#include "FieldCard.h"

class CCardWebSite : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"siteName"},
        {"username"},
        {"password"},
        {"url"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardWebSite();
    CCardWebSite(const CString& name, const CString& notes, const CString& siteName, const CString& username, const CString& password,
                 const CString& url);
    CCardWebSite* clone() override { return new CCardWebSite(*this); }
};
