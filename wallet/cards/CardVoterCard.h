// A voter registration.
#pragma once

#include "FieldCard.h"

// Has no state of its own: CFieldCard keeps the values in a vector with one entry per kFields
// element.
class CCardVoterCard : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"holderName"},
        {"voterNumber"},
        {"ward"},
        {"precinct"},
        {"issueDate"},
        {"votingLocation"},
        {"congress"},
        {"stateSenate"},
        {"stateRepresentative"},
    };

    // Gives the kFields position of a field name; it can only be evaluated when compiling.
    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    // Defined with constinit in CardVoterCard.cpp, where it points at kFields and the export and
    // search tables.
    static const CardKind kKind;

    // An empty card of this kind with a new card's settings.
    CCardVoterCard();
    CCardVoterCard(const CString& name, const CString& notes, const CString& holderName, const CString& voterNumber, const CString& ward,
                   const CString& precinct, const CString& issueDate, const CString& votingLocation, const CString& congress,
                   const CString& stateSenate, const CString& stateRepresentative);
    // The defaulted CFieldCard copy gives the clone the same kind pointer and its own copy of the
    // values vector.
    CCardVoterCard* clone() override { return new CCardVoterCard(*this); }
};
