/*
 * Finds the values that the card shortcuts reach. The secret comes from the first secret field
 * that the card's kind lists. The user name and address come from a table of quick fields keyed by
 * card type, read through a pointer to member. Each value is taken only from a field card and only
 * when its text is not empty. Before the address becomes a QUrl, cardAddress checks that its text
 * looks like an address, and it puts a scheme in front of a mail address.
 */
#include "clipboard/CardQuickCopies.h"

#include "cards/CardKinds.h"
#include "zenthoLib/Ui/QtText.h"

#include <algorithm>

namespace {

// The fields a card's shortcuts reach besides its secret, which its kind names.
struct QuickFields {
    CardType type;
    int userName = kNoField;
    int address = kNoField;
    // Put before the address's text to make the address opened.
    const char* scheme = "";
};

// A row with one field gives a user name only; its address stays kNoField. Only Contact, Password
// and WebSite name an address, and Contact uses its email for both.
constexpr QuickFields kQuickFields[] = {
    {CardType::BankAccount, CCardBankAccount::field("accountNumber")},
    {CardType::Calling, CCardCalling::field("cardNumber")},
    {CardType::Contact, CCardContact::field("email"), CCardContact::field("email"), "mailto:"},
    {CardType::CreditCard, CCardCreditCard::field("cardNumber")},
    {CardType::DriversLicense, CCardDriversLicense::field("licenseNumber")},
    {CardType::HealthNumbers, CCardHealthNumbers::field("idNumber")},
    {CardType::IdCard, CCardIdCard::field("idNumber")},
    {CardType::InsurancePolicy, CCardInsurancePolicy::field("policyNumber")},
    {CardType::LibraryCard, CCardLibraryCard::field("libraryCardNumber")},
    {CardType::MembershipInfo, CCardMembershipInfo::field("idNumber")},
    {CardType::PassportInfo, CCardPassportInfo::field("passportNo")},
    {CardType::Password, CCardPassword::field("username"), CCardPassword::field("accessInfo")},
    {CardType::SerialNumber, CCardSerialNumber::field("serialNumber")},
    {CardType::SocialSecurityNumber, CCardSocialSecurityNumber::field("ssn")},
    {CardType::SoftwareSerialNumber, CCardSoftwareSerialNumber::field("softwareTypeValue")},
    {CardType::VoiceMailInfo, CCardVoiceMailInfo::field("accessNumber")},
    {CardType::VoterCard, CCardVoterCard::field("voterNumber")},
    {CardType::WebSite, CCardWebSite::field("username"), CCardWebSite::field("url")},
};

// An unknown type id, or a type without a row, gives null.
const QuickFields* quickFieldsOf(const CCard& card)
{
    const std::optional<CardType> type = cardTypeOf(card.getTypeId());
    const auto found = type ? std::ranges::find(kQuickFields, *type, &QuickFields::type) : std::end(kQuickFields);
    return found == std::end(kQuickFields) ? nullptr : found;
}

std::optional<QuickCopy> copyOf(const CFieldCard& card, int field)
{
    // kNoField marks a column that the kind lacks, so it gives nothing.
    if (field == kNoField)
        return std::nullopt;
    const QString value = toQString(card.fieldText(field));
    if (value.isEmpty())
        return std::nullopt;
    return QuickCopy{toQString(card.fieldLabel(field)), value};
}

// `which` picks the userName or address column of the card's row, so both shortcuts share one
// lookup; a card that is not a field card, or has no row, gives nothing.
std::optional<QuickCopy> copyOf(const CCard& card, int QuickFields::*which)
{
    const auto* fields = dynamic_cast<const CFieldCard*>(&card);
    const QuickFields* quick = quickFieldsOf(card);
    return fields && quick ? copyOf(*fields, quick->*which) : std::nullopt;
}

} // namespace

std::optional<QuickCopy> cardSecret(const CCard& card)
{
    const auto* fields = dynamic_cast<const CFieldCard*>(&card);
    if (!fields || fields->getKind().secrets.empty())
        return std::nullopt;
    // Only the first of the kind's secrets is used.
    return copyOf(*fields, fields->getKind().secrets.front().field);
}

std::optional<QuickCopy> cardUserName(const CCard& card) { return copyOf(card, &QuickFields::userName); }

std::optional<QUrl> cardAddress(const CCard& card)
{
    const std::optional<QuickCopy> text = copyOf(card, &QuickFields::address);
    if (!text)
        return std::nullopt;
    const QString address = text->value.trimmed();
    // quickFieldsOf cannot be null here, since copyOf gave a value only after finding the row.
    const QString scheme = QString::fromLatin1(quickFieldsOf(card)->scheme);
    if (!scheme.isEmpty())
        return address.contains(u'@') ? std::optional<QUrl>(QUrl(scheme + address)) : std::nullopt;
    // A web address has no blanks and a dot or a scheme; a telephone number neither.
    if (address.contains(u' ') || !(address.contains(u'.') || address.contains(QLatin1String("://"))))
        return std::nullopt;
    const QUrl url = QUrl::fromUserInput(address);
    return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
}
