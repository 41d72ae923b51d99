/*
 * Describes the voter card kind to the shared CFieldCard code: nine text fields, all exported
 * under fixed labels and all searched. The kind lists no secrets, and its new-card settings are
 * CardKind's defaults.
 */
#include "CardVoterCard.h"

namespace {

using Card = CCardVoterCard;

// Printed in this order between the "Card Name : " line and the notes line, which
// CFieldCard::exportText adds itself.
constexpr ExportLine kExportLines[] = {
    {"Name : ", Card::field("holderName")},
    {"Voter Number : ", Card::field("voterNumber")},
    {"Ward : ", Card::field("ward")},
    {"Precinct : ", Card::field("precinct")},
    {"Issue Date : ", Card::field("issueDate")},
    {"Voting Location : ", Card::field("votingLocation")},
    {"Congress : ", Card::field("congress")},
    {"State Senate : ", Card::field("stateSenate")},
    {"State Representative : ", Card::field("stateRepresentative")},
};
constexpr SearchField kSearched[] = {
    {Card::field("holderName")},
    {Card::field("voterNumber")},
    {Card::field("ward")},
    {Card::field("precinct")},
    {Card::field("issueDate")},
    {Card::field("votingLocation")},
    {Card::field("congress")},
    {Card::field("stateSenate")},
    {Card::field("stateRepresentative")},
};

} // namespace

// No secrets and no new-card settings are given, so those members take CardKind's defaults, unlike
// the web site kind.
constinit const CardKind CCardVoterCard::kKind = {
    .type = CardType::VoterCard,
    .displayName = QT_TRANSLATE_NOOP("CardKind", "Voter Card"),
    .fields = kFields,
    .exportLines = kExportLines,
    .searched = kSearched,
};

CCardVoterCard::CCardVoterCard() : CFieldCard(kKind) {}

CCardVoterCard::CCardVoterCard(const CString& name, const CString& notes, const CString& holderName, const CString& voterNumber,
                               const CString& ward, const CString& precinct, const CString& issueDate, const CString& votingLocation,
                               const CString& congress, const CString& stateSenate, const CString& stateRepresentative)
    : CFieldCard(kKind)
{
    // All nine values are given at once, so assign applies the length rule to each one and then
    // works out the enumeration index.
    assign(name, notes,
           {{field("holderName"), holderName},
            {field("voterNumber"), voterNumber},
            {field("ward"), ward},
            {field("precinct"), precinct},
            {field("issueDate"), issueDate},
            {field("votingLocation"), votingLocation},
            {field("congress"), congress},
            {field("stateSenate"), stateSenate},
            {field("stateRepresentative"), stateRepresentative}});
}
