// A library card.
#pragma once

#include "FieldCard.h"

class CCardLibraryCard : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"library"},
        {"libraryCardNumber"},
    };

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardLibraryCard();
    CCardLibraryCard(const CString& name, const CString& notes, const CString& library, const CString& libraryCardNumber);
    CCardLibraryCard* clone() override { return new CCardLibraryCard(*this); }
};
