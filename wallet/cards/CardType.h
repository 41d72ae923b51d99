// The card kinds by the type id every card record starts with: 0 to 26 in
// the alphabetical order of their classes (CardType::X is the kind of class
// CCardX), -1 for a category.
#pragma once

#include <optional>

enum class CardType : int {
    Category = -1,
    BankAccount,
    BirthdayCard,
    Calling,
    CarInfo,
    ClothesSize,
    CombinationLock,
    Contact,
    CreditCard,
    DriversLicense,
    EmergensyNumbers,
    FreeForm,
    GeneralPurpose,
    HealthNumbers,
    IdCard,
    InsurancePolicy,
    LensPrescription,
    LibraryCard,
    MembershipInfo,
    PassportInfo,
    Password,
    Prescription,
    SerialNumber,
    SocialSecurityNumber,
    SoftwareSerialNumber,
    VoiceMailInfo,
    VoterCard,
    WebSite,
};

// The number of card kinds (the category is none).
inline constexpr int kCardTypeCount = static_cast<int>(CardType::WebSite) + 1;

constexpr int typeIdOf(CardType type) { return static_cast<int>(type); }

// The card kind of a stored type id; nothing for a category or any other id.
constexpr std::optional<CardType> cardTypeOf(int typeId)
{
    if (typeId < 0 || typeId >= kCardTypeCount)
        return std::nullopt;
    return static_cast<CardType>(typeId);
}
