#include "clipboard/CardQuickCopies.h"

#include "cards/CardKinds.h"
#include "clipboard/CardFieldCopies.h"
#include "zenthoLib/Ui/QtText.h"

#include <algorithm>

namespace {

struct QuickFields {
    int typeId;
    int secret = kNoField;
    int userName = kNoField;
    int address = kNoField;
    // Put before the address's text to make the address opened.
    const char* scheme = "";
};

constexpr QuickFields kQuickFields[] = {
    {0, CCardBankAccount::Pin, CCardBankAccount::AccountNumber},
    {2, CCardCalling::Pin, CCardCalling::CardNumber},
    {5, CCardCombinationLock::Combination},
    {6, kNoField, CCardContact::Email, CCardContact::Email, "mailto:"},
    {7, CCardCreditCard::Pin, CCardCreditCard::CardNumber},
    {8, kNoField, CCardDriversLicense::LicenseNumber},
    {12, kNoField, CCardHealthNumbers::IdNumber},
    {13, kNoField, CCardIdCard::IdNumber},
    {14, kNoField, CCardInsurancePolicy::PolicyNumber},
    {16, kNoField, CCardLibraryCard::LibraryCardNumber},
    {17, kNoField, CCardMembershipInfo::IdNumber},
    {18, kNoField, CCardPassportInfo::PassportNo},
    {19, CCardPassword::Password, CCardPassword::Username, CCardPassword::AccessInfo},
    {21, kNoField, CCardSerialNumber::SerialNumber},
    {22, kNoField, CCardSocialSecurityNumber::Ssn},
    {23, kNoField, CCardSoftwareSerialNumber::SoftwareTypeValue},
    {24, CCardVoiceMailInfo::Password, CCardVoiceMailInfo::AccessNumber},
    {25, kNoField, CCardVoterCard::VoterNumber},
    {26, CCardWebSite::Password, CCardWebSite::Username, CCardWebSite::Url},
};

const QuickFields* quickFieldsOf(const CCard& card)
{
    const auto found = std::ranges::find(kQuickFields, card.getTypeId(), &QuickFields::typeId);
    return found == std::end(kQuickFields) ? nullptr : found;
}

std::optional<QuickCopy> copyOf(const CCard& card, int QuickFields::*which)
{
    const auto* fields = dynamic_cast<const CFieldCard*>(&card);
    const QuickFields* quick = quickFieldsOf(card);
    if (!fields || !quick || quick->*which == kNoField)
        return std::nullopt;
    const QString value = toQString(fields->fieldText(quick->*which));
    if (value.isEmpty())
        return std::nullopt;
    return QuickCopy{fieldLabel(*fields, quick->*which), value};
}

} // namespace

std::optional<QuickCopy> cardSecret(const CCard& card) { return copyOf(card, &QuickFields::secret); }

std::optional<QuickCopy> cardUserName(const CCard& card) { return copyOf(card, &QuickFields::userName); }

std::optional<QUrl> cardAddress(const CCard& card)
{
    const std::optional<QuickCopy> text = copyOf(card, &QuickFields::address);
    if (!text)
        return std::nullopt;
    const QString address = text->value.trimmed();
    const QString scheme = QString::fromLatin1(quickFieldsOf(card)->scheme);
    if (!scheme.isEmpty())
        return address.contains(u'@') ? std::optional<QUrl>(QUrl(scheme + address)) : std::nullopt;
    // A web address has no blanks and a dot or a scheme; a telephone number neither.
    if (address.contains(u' ') || !(address.contains(u'.') || address.contains(QLatin1String("://"))))
        return std::nullopt;
    const QUrl url = QUrl::fromUserInput(address);
    return url.isValid() ? std::optional<QUrl>(url) : std::nullopt;
}
