// A voice mail box: how to reach it and the key of each command.
#pragma once

#include "FieldCard.h"

class CCardVoiceMailInfo : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"accessNumber"},
        {"password"},
        {"play"},
        {"deleteIt"},
        {"save"},
        {"record"},
        {"next"},
        {"prev"},
        {"rewind"},
        {"ffwd"},
        {"help"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardVoiceMailInfo();
    CCardVoiceMailInfo(const CString& name, const CString& notes, const CString& accessNumber, const CString& password, const CString& play,
                       const CString& deleteIt, const CString& save, const CString& record, const CString& next, const CString& prev,
                       const CString& rewind, const CString& ffwd, const CString& help);
    CCardVoiceMailInfo* clone() override { return new CCardVoiceMailInfo(*this); }
};
