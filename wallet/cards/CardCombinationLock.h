// A combination lock: which lock, where, and its combination.
#pragma once

#include "FieldCard.h"

class CCardCombinationLock : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"combination"},
        {"location"},
        {"lock"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardCombinationLock();
    CCardCombinationLock(const CString& name, const CString& notes, const CString& combination, const CString& location,
                         const CString& lock);
    CCardCombinationLock* clone() override { return new CCardCombinationLock(*this); }
};
