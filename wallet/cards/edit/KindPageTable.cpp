#include "KindPageTable.h"

#include "cards/CardKinds.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using T = PageControlType;

// A password or a combination takes more than the Windows program's 30 or
// 10 characters: a long passphrase fits, in either file format.
constexpr int kSecretLimit = 128;

constexpr PageControl kName30 = {QT_TRANSLATE_NOOP("CardEditor", "Card Name:"), kNameField, 30};
constexpr PageControl kNameAny = {QT_TRANSLATE_NOOP("CardEditor", "Card Name:"), kNameField};
constexpr PageControl kNotes = {QT_TRANSLATE_NOOP("CardEditor", "Notes:"), kNotesField, kNoLimit, T::MultiLine};

constexpr PageControl kBankAccount[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Bank Name:"), CCardBankAccount::field("bankName"), 40},
    {QT_TRANSLATE_NOOP("CardEditor", "Account Number:"), CCardBankAccount::field("accountNumber"), 40},
    {QT_TRANSLATE_NOOP("CardEditor", "Account Type:"), CCardBankAccount::field("accountType"), kNoLimit,
     T::EditableListOwnFirst},
    {QT_TRANSLATE_NOOP("CardEditor", "PIN Number:"), CCardBankAccount::field("pin"), 4},
    {QT_TRANSLATE_NOOP("CardEditor", "Phone Number:"), CCardBankAccount::field("telephone"), 15},
    {QT_TRANSLATE_NOOP("CardEditor", "Sort Code:"), CCardBankAccount::field("sortCode"), 15},
    {QT_TRANSLATE_NOOP("CardEditor", "SWIFT Code:"), CCardBankAccount::field("swift"), 15},
    kNotes,
};

constexpr PageControl kBirthdayCard[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Person Name:"), CCardBirthdayCard::field("person"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Date:"), CCardBirthdayCard::field("birthday"), 50},
    kNotes,
};

constexpr PageControl kCalling[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Card Provider:"), CCardCalling::field("cardProvider"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Access Number:"), CCardCalling::field("accessNumber"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Card Number:"), CCardCalling::field("cardNumber"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "PIN Number:"), CCardCalling::field("pin"), 4},
    {QT_TRANSLATE_NOOP("CardEditor", "Number To Call If Card Is Lost:"), CCardCalling::field("lostCardNumber"), 30},
    kNotes,
};

constexpr PageControl kCarInfo[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Make:"), CCardCarInfo::field("make"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Model:"), CCardCarInfo::field("model"), 20, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Year:"), CCardCarInfo::field("year"), 4, T::Digits},
    {QT_TRANSLATE_NOOP("CardEditor", "Cylinders:"), CCardCarInfo::field("cylinders"), kNoLimit, T::DropDown, true},
    {QT_TRANSLATE_NOOP("CardEditor", "License Number:"), CCardCarInfo::field("licenceNumber"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Expires On:"), CCardCarInfo::field("expiresOn"), 15},
    {QT_TRANSLATE_NOOP("CardEditor", "Vehicle Number:"), CCardCarInfo::field("vehicleNumber"), 15, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Insurance Company:"), CCardCarInfo::field("insuranceCompany"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Policy Number:"), CCardCarInfo::field("policyNumber"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Insurance Phone:"), CCardCarInfo::field("insurancePhone"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Insurance Expires On:"), CCardCarInfo::field("insuranceExpiresOn"), 30},
    kNotes,
};

constexpr PageControl kClothesSize[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Size For:"), CCardClothesSize::field("sizeFor"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Suit:"), CCardClothesSize::field("suit"), 10},
    {QT_TRANSLATE_NOOP("CardEditor", "Waist:"), CCardClothesSize::field("waist"), 10, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Inseam:"), CCardClothesSize::field("inseam"), 10, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Shoe:"), CCardClothesSize::field("shoe"), 10},
    {QT_TRANSLATE_NOOP("CardEditor", "Pants:"), CCardClothesSize::field("pants"), 10, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Skirt:"), CCardClothesSize::field("skirt"), 10, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Shirt:"), CCardClothesSize::field("shirt"), 10},
    {QT_TRANSLATE_NOOP("CardEditor", "Neck:"), CCardClothesSize::field("neck"), 10, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Glove:"), CCardClothesSize::field("glove"), 10, T::Edit, true},
    kNotes,
};

constexpr PageControl kCombinationLock[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Lock:"), CCardCombinationLock::field("lock"), 10},
    {QT_TRANSLATE_NOOP("CardEditor", "Location:"), CCardCombinationLock::field("location"), 50},
    {QT_TRANSLATE_NOOP("CardEditor", "Combination:"), CCardCombinationLock::field("combination"), kSecretLimit},
    kNotes,
};

constexpr PageControl kContact[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField, 30},
    {QT_TRANSLATE_NOOP("CardEditor", "First Name:"), CCardContact::field("firstName"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Last Name:"), CCardContact::field("lastName"), 20, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Title:"), CCardContact::field("title")},
    {QT_TRANSLATE_NOOP("CardEditor", "Company:"), CCardContact::field("company"), 50},
    {QT_TRANSLATE_NOOP("CardEditor", "Email:"), CCardContact::field("email"), 50},
    {QT_TRANSLATE_NOOP("CardEditor", "Work Phone:"), CCardContact::field("workPhone")},
    {QT_TRANSLATE_NOOP("CardEditor", "Home Phone:"), CCardContact::field("homePhone"), 20, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Fax:"), CCardContact::field("fax"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Address:"), CCardContact::field("address"), 100},
    {QT_TRANSLATE_NOOP("CardEditor", "City:"), CCardContact::field("city"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "State:"), CCardContact::field("state"), 20, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "ZIP:"), CCardContact::field("zip")},
    {QT_TRANSLATE_NOOP("CardEditor", "Country:"), CCardContact::field("country"), 50, T::Edit, true},
    kNotes,
};

constexpr PageControl kCreditCard[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Card Provider:"), CCardCreditCard::field("cardProvider"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Card type:"), CCardCreditCard::field("cardType"), 30, T::EditableList},
    {QT_TRANSLATE_NOOP("CardEditor", "Card Number:"), CCardCreditCard::field("cardNumber"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Expiration date:"), CCardCreditCard::field("expires"), 15},
    {QT_TRANSLATE_NOOP("CardEditor", "PIN Number:"), CCardCreditCard::field("pin"), 6},
    {QT_TRANSLATE_NOOP("CardEditor", "Cardholder:"), CCardCreditCard::field("nameOnCard"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Number to Call If Card Is lost Or Stolen:"),
     CCardCreditCard::field("lostCardNumber"), 15},
    kNotes,
};

constexpr PageControl kDriversLicense[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Driver's License Number:"), CCardDriversLicense::field("licenseNumber"), 40},
    {QT_TRANSLATE_NOOP("CardEditor", "State/City/Location:"), CCardDriversLicense::field("location"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Date Issued:"), CCardDriversLicense::field("dateIssued"), 15},
    {QT_TRANSLATE_NOOP("CardEditor", "Expiration Date:"), CCardDriversLicense::field("expirationDate"), 15},
    kNotes,
};

// The three custom rows: the label the user names, then its number.
constexpr PageControl kEmergensyNumbers[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Fire:"), CCardEmergensyNumbers::field("fire"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Ambulance:"), CCardEmergensyNumbers::field("ambulance"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Police:"), CCardEmergensyNumbers::field("police"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Doctor:"), CCardEmergensyNumbers::field("doctor"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Poison:"), CCardEmergensyNumbers::field("poison"), 20},
    {"", CCardEmergensyNumbers::field("custom1"), 20},
    {"", CCardEmergensyNumbers::field("customValue1"), 20, T::Edit, true},
    {"", CCardEmergensyNumbers::field("custom2"), 20},
    {"", CCardEmergensyNumbers::field("customValue2"), 20, T::Edit, true},
    {"", CCardEmergensyNumbers::field("custom3"), 20},
    {"", CCardEmergensyNumbers::field("customValue3"), 20, T::Edit, true},
    kNotes,
};

constexpr PageControl kFreeForm[] = {
    kNameAny,
    {"", kNotesField, kNoLimit, T::MultiLine},
    {QT_TRANSLATE_NOOP("CardEditor", "Font:"), CCardFreeForm::field("smallFont"), kNoLimit, T::FontChoice},
};

// Six rows of a caption the user types and its value.
constexpr PageControl kGeneralPurpose[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField, 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Title:"), CCardGeneralPurpose::field("title"), 20},
    {"", CCardGeneralPurpose::field("label1"), 10},
    {"", CCardGeneralPurpose::field("value1"), 20, T::Edit, true},
    {"", CCardGeneralPurpose::field("label2"), 10},
    {"", CCardGeneralPurpose::field("value2"), 20, T::Edit, true},
    {"", CCardGeneralPurpose::field("label3"), 10},
    {"", CCardGeneralPurpose::field("value3"), 20, T::Edit, true},
    {"", CCardGeneralPurpose::field("label4"), 10},
    {"", CCardGeneralPurpose::field("value4"), 20, T::Edit, true},
    {"", CCardGeneralPurpose::field("label5"), 10},
    {"", CCardGeneralPurpose::field("value5"), 20, T::Edit, true},
    {"", CCardGeneralPurpose::field("label6"), 10},
    {"", CCardGeneralPurpose::field("value6"), 20, T::Edit, true},
    kNotes,
};

constexpr PageControl kHealthNumbers[] = {
    kNameAny,
    {QT_TRANSLATE_NOOP("CardEditor", "ID Number:"), CCardHealthNumbers::field("idNumber")},
    {QT_TRANSLATE_NOOP("CardEditor", "Group:"), CCardHealthNumbers::field("group")},
    {QT_TRANSLATE_NOOP("CardEditor", "Plan:"), CCardHealthNumbers::field("plan")},
    {QT_TRANSLATE_NOOP("CardEditor", "Phone Number :"), CCardHealthNumbers::field("telephone")},
    {QT_TRANSLATE_NOOP("CardEditor", "Plan Sponsor:"), CCardHealthNumbers::field("planSponsor")},
    kNotes,
};

constexpr PageControl kIdCard[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Card Title:"), CCardIdCard::field("cardTitle"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Country or Organization:"), CCardIdCard::field("countryOrOrganization"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Name:"), CCardIdCard::field("holderName"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "ID Number:"), CCardIdCard::field("idNumber"), 30},
    kNotes,
};

constexpr PageControl kInsurancePolicy[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Insurance Company:"), CCardInsurancePolicy::field("insuranceCompany"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Policy No:"), CCardInsurancePolicy::field("policyNumber"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Type:"), CCardInsurancePolicy::field("type"), 30, T::EditableList},
    {QT_TRANSLATE_NOOP("CardEditor", "Expires On:"), CCardInsurancePolicy::field("expiresOn"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Phone:"), CCardInsurancePolicy::field("telephone"), 30},
    kNotes,
};

constexpr PageControl kLensPrescription[] = {
    kNameAny,
    {QT_TRANSLATE_NOOP("CardEditor", "Lens Type:"), CCardLensPrescription::field("lensType"), kNoLimit, T::DropDown},
    {QT_TRANSLATE_NOOP("CardEditor", "R. eye:"), kNoField, kNoLimit, T::RowTitle},
    {QT_TRANSLATE_NOOP("CardEditor", "Power:"), CCardLensPrescription::field("rightPower"), 5, T::Number, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Base Curve:"), CCardLensPrescription::field("rightBaseCurve"), 5, T::Number,
     true},
    {QT_TRANSLATE_NOOP("CardEditor", "Diam.:"), CCardLensPrescription::field("rightDiameter"), 5, T::Number, true},
    {QT_TRANSLATE_NOOP("CardEditor", "L. eye:"), kNoField, kNoLimit, T::RowTitle},
    {QT_TRANSLATE_NOOP("CardEditor", "Power:"), CCardLensPrescription::field("leftPower"), 5, T::Number, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Base Curve:"), CCardLensPrescription::field("leftBaseCurve"), 5, T::Number, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Diam.:"), CCardLensPrescription::field("leftDiameter"), 5, T::Number, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Pupil Distance(mm.):"), CCardLensPrescription::field("pupilDistance"), 5,
     T::Number},
    {QT_TRANSLATE_NOOP("CardEditor", "Doctor's Name:"), CCardLensPrescription::field("doctorName")},
    {QT_TRANSLATE_NOOP("CardEditor", "Doctor's Phone #:"), CCardLensPrescription::field("doctorPhone")},
    kNotes,
};

constexpr PageControl kLibraryCard[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField, 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Library Name:"), CCardLibraryCard::field("library"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Library Card Number:"), CCardLibraryCard::field("libraryCardNumber"), 50},
    kNotes,
};

constexpr PageControl kMembershipInfo[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField},
    {QT_TRANSLATE_NOOP("CardEditor", "Company (airline, hotel, rental agency):"),
     CCardMembershipInfo::field("company")},
    {QT_TRANSLATE_NOOP("CardEditor", "ID Number:"), CCardMembershipInfo::field("idNumber")},
    {QT_TRANSLATE_NOOP("CardEditor", "Telephone:"), CCardMembershipInfo::field("telephone")},
    {QT_TRANSLATE_NOOP("CardEditor", "Expires on:"), CCardMembershipInfo::field("expiresOn")},
    kNotes,
};

// An empty first choice: a new passport holds no sex until someone chooses one.
constexpr const char* kSexes[] = {"", "Male", "Female"};

constexpr PageControl kPassportInfo[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField, 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Type:"), CCardPassportInfo::field("type"), 1},
    {QT_TRANSLATE_NOOP("CardEditor", "State Code:"), CCardPassportInfo::field("stateCode"), 5, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Passport No:"), CCardPassportInfo::field("passportNo"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Surname:"), CCardPassportInfo::field("surname"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Given Names:"), CCardPassportInfo::field("givenNames"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Sex:"), CCardPassportInfo::field("sex"), 6, T::DropDown, false, kSexes},
    {QT_TRANSLATE_NOOP("CardEditor", "Birth Date:"), CCardPassportInfo::field("dateOfBirth"), 12, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Place of Birth:"), CCardPassportInfo::field("placeOfBirth"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Nationality:"), CCardPassportInfo::field("nationality"), 40},
    {QT_TRANSLATE_NOOP("CardEditor", "Date of issue:"), CCardPassportInfo::field("dateOfIssue"), 12},
    {QT_TRANSLATE_NOOP("CardEditor", "Date of expiration:"), CCardPassportInfo::field("dateOfExpiry"), 12, T::Edit,
     true},
    {QT_TRANSLATE_NOOP("CardEditor", "Authority:"), CCardPassportInfo::field("authority"), 30},
    kNotes,
};

constexpr PageControl kPassword[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField, 30},
    {QT_TRANSLATE_NOOP("CardEditor", "System:"), CCardPassword::field("system"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "User name:"), CCardPassword::field("username"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Password:"), CCardPassword::field("password"), kSecretLimit},
    {QT_TRANSLATE_NOOP("CardEditor", "Access info (phone number or URL):"), CCardPassword::field("accessInfo"), 30},
    kNotes,
};

constexpr PageControl kPrescription[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Drug Name:"), CCardPrescription::field("drugName"), 50},
    {QT_TRANSLATE_NOOP("CardEditor", "Amount:"), CCardPrescription::field("amount"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "When To Take:"), CCardPrescription::field("whenToTake"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Brand:"), CCardPrescription::field("brand"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Purchase Date:"), CCardPrescription::field("purchaseDate"), 12},
    {QT_TRANSLATE_NOOP("CardEditor", "Pharmacy:"), CCardPrescription::field("pharmacy"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Doctor:"), CCardPrescription::field("doctor"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Doctor's Phone No:"), CCardPrescription::field("doctorsPhone"), 30},
    kNotes,
};

constexpr PageControl kSerialNumber[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField, 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Product:"), CCardSerialNumber::field("product"), 50},
    {QT_TRANSLATE_NOOP("CardEditor", "Brand:"), CCardSerialNumber::field("brand"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Serial No:"), CCardSerialNumber::field("serialNumber"), 50},
    {QT_TRANSLATE_NOOP("CardEditor", "Model No:"), CCardSerialNumber::field("modelNumber"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Purchase Location:"), CCardSerialNumber::field("purchaseLocation"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Purchase Date:"), CCardSerialNumber::field("purchaseDate"), 12},
    kNotes,
};

constexpr PageControl kSocialSecurityNumber[] = {
    kNameAny,
    {QT_TRANSLATE_NOOP("CardEditor", "Name:"), CCardSocialSecurityNumber::field("holderName")},
    {QT_TRANSLATE_NOOP("CardEditor", "SSN:"), CCardSocialSecurityNumber::field("ssn")},
    kNotes,
};

// The support info is kept by the record but not edited here.
constexpr PageControl kSoftwareSerialNumber[] = {
    kName30,
    {QT_TRANSLATE_NOOP("CardEditor", "Title:"), CCardSoftwareSerialNumber::field("title"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Version:"), CCardSoftwareSerialNumber::field("version"), 30},
    // kept as the original wrote it: the text people see
    {QT_TRANSLATE_NOOP("CardEditor", "Manifacturer:"), CCardSoftwareSerialNumber::field("manufacturer"),
     30},
    {QT_TRANSLATE_NOOP("CardEditor", "Purchased From:"), CCardSoftwareSerialNumber::field("purchasedFrom"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Purchase Date:"), CCardSoftwareSerialNumber::field("purchaseDate"), 10},
    {"", CCardSoftwareSerialNumber::field("softwareType"), kNoLimit, T::DropDown},
    {"", CCardSoftwareSerialNumber::field("softwareTypeValue"), kNoLimit, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Notes:"), kNotesField, 30, T::MultiLine},
};

// The keys to press for each voice-mail command, three to a row.
constexpr PageControl kVoiceMailInfo[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField},
    {QT_TRANSLATE_NOOP("CardEditor", "Access No:"), CCardVoiceMailInfo::field("accessNumber")},
    {QT_TRANSLATE_NOOP("CardEditor", "Password:"), CCardVoiceMailInfo::field("password")},
    {QT_TRANSLATE_NOOP("CardEditor", "Play:"), CCardVoiceMailInfo::field("play")},
    {QT_TRANSLATE_NOOP("CardEditor", "Next:"), CCardVoiceMailInfo::field("next"), kNoLimit, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Prev:"), CCardVoiceMailInfo::field("prev"), kNoLimit, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Record:"), CCardVoiceMailInfo::field("record")},
    {QT_TRANSLATE_NOOP("CardEditor", "FFwd:"), CCardVoiceMailInfo::field("ffwd"), kNoLimit, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Help:"), CCardVoiceMailInfo::field("help"), kNoLimit, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Del:"), CCardVoiceMailInfo::field("deleteIt")},
    {QT_TRANSLATE_NOOP("CardEditor", "Save:"), CCardVoiceMailInfo::field("save"), kNoLimit, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Rewind:"), CCardVoiceMailInfo::field("rewind"), kNoLimit, T::Edit, true},
    kNotes,
};

constexpr PageControl kVoterCard[] = {
    {QT_TRANSLATE_NOOP("CardEditor", "Card name:"), kNameField, 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Name:"), CCardVoterCard::field("holderName"), 30},
    {QT_TRANSLATE_NOOP("CardEditor", "Voter number:"), CCardVoterCard::field("voterNumber"), 20},
    // kept as the original wrote it: the text people see
    {QT_TRANSLATE_NOOP("CardEditor", "Wand:"), CCardVoterCard::field("ward"),
     20},
    {QT_TRANSLATE_NOOP("CardEditor", "Precinct:"), CCardVoterCard::field("precinct"), 20, T::Edit, true},
    {QT_TRANSLATE_NOOP("CardEditor", "Issue date:"), CCardVoterCard::field("issueDate"), 10},
    {QT_TRANSLATE_NOOP("CardEditor", "Voting location:"), CCardVoterCard::field("votingLocation"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "Congress:"), CCardVoterCard::field("congress"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "State Senate:"), CCardVoterCard::field("stateSenate"), 20},
    {QT_TRANSLATE_NOOP("CardEditor", "State Representative:"), CCardVoterCard::field("stateRepresentative"), 20},
    kNotes,
};

constexpr PageControl kWebSite[] = {
    kNameAny,
    {QT_TRANSLATE_NOOP("CardEditor", "Site Name:"), CCardWebSite::field("siteName")},
    {QT_TRANSLATE_NOOP("CardEditor", "User Name:"), CCardWebSite::field("username")},
    {QT_TRANSLATE_NOOP("CardEditor", "Password:"), CCardWebSite::field("password")},
    {QT_TRANSLATE_NOOP("CardEditor", "URL:"), CCardWebSite::field("url")},
    kNotes,
};

constexpr KindPage kPages[] = {
    {CardType::BankAccount, QT_TRANSLATE_NOOP("CardEditor", "Bank Account"),
     QT_TRANSLATE_NOOP("CardEditor", "Bank Account"), kBankAccount},
    {CardType::BirthdayCard, QT_TRANSLATE_NOOP("CardEditor", "Birthday Card"),
     QT_TRANSLATE_NOOP("CardEditor", "Birthday Card"), kBirthdayCard},
    {CardType::Calling, QT_TRANSLATE_NOOP("CardEditor", "Calling Card"),
     QT_TRANSLATE_NOOP("CardEditor", "Calling Card"), kCalling},
    {CardType::CarInfo, QT_TRANSLATE_NOOP("CardEditor", "Car Info"), QT_TRANSLATE_NOOP("CardEditor", "Car Info"),
     kCarInfo},
    {CardType::ClothesSize, QT_TRANSLATE_NOOP("CardEditor", "Clothes Size"),
     QT_TRANSLATE_NOOP("CardEditor", "Clothes Size"), kClothesSize},
    {CardType::CombinationLock, QT_TRANSLATE_NOOP("CardEditor", "Combination Lock"),
     QT_TRANSLATE_NOOP("CardEditor", "Combination Lock"), kCombinationLock},
    {CardType::Contact, QT_TRANSLATE_NOOP("CardEditor", "Contact"), QT_TRANSLATE_NOOP("CardEditor", "Contact"),
     kContact},
    {CardType::CreditCard, QT_TRANSLATE_NOOP("CardEditor", "Credit Card"),
     QT_TRANSLATE_NOOP("CardEditor", "Credit Card"), kCreditCard},
    {CardType::DriversLicense, QT_TRANSLATE_NOOP("CardEditor", "Driver's License"),
     QT_TRANSLATE_NOOP("CardEditor", "Driver License"), kDriversLicense},
    {CardType::EmergensyNumbers, QT_TRANSLATE_NOOP("CardEditor", "Emergensy Numbes"),
     QT_TRANSLATE_NOOP("CardEditor", "Emergency Numbers"),
     kEmergensyNumbers}, // the caption kept as the original wrote it
    {CardType::FreeForm, QT_TRANSLATE_NOOP("CardEditor", "Free form"), QT_TRANSLATE_NOOP("CardEditor", "Free Form"),
     kFreeForm},
    {CardType::GeneralPurpose, QT_TRANSLATE_NOOP("CardEditor", "General purpose"),
     QT_TRANSLATE_NOOP("CardEditor", "General Purpose"), kGeneralPurpose},
    {CardType::HealthNumbers, QT_TRANSLATE_NOOP("CardEditor", "Health numbers"),
     QT_TRANSLATE_NOOP("CardEditor", "Health Number"), kHealthNumbers},
    {CardType::IdCard, QT_TRANSLATE_NOOP("CardEditor", "ID Card"), QT_TRANSLATE_NOOP("CardEditor", "ID Card"), kIdCard},
    {CardType::InsurancePolicy, QT_TRANSLATE_NOOP("CardEditor", "Insurance Policy"),
     QT_TRANSLATE_NOOP("CardEditor", "Insurance Policy"), kInsurancePolicy},
    {CardType::LensPrescription, QT_TRANSLATE_NOOP("CardEditor", "Lens prescription"),
     QT_TRANSLATE_NOOP("CardEditor", "Lens Prescription"), kLensPrescription},
    {CardType::LibraryCard, QT_TRANSLATE_NOOP("CardEditor", "Library card"),
     QT_TRANSLATE_NOOP("CardEditor", "Library Card"), kLibraryCard},
    {CardType::MembershipInfo, QT_TRANSLATE_NOOP("CardEditor", "Membership info"),
     QT_TRANSLATE_NOOP("CardEditor", "Membership Info"), kMembershipInfo},
    {CardType::PassportInfo, QT_TRANSLATE_NOOP("CardEditor", "Passport info"),
     QT_TRANSLATE_NOOP("CardEditor", "Passport Info"), kPassportInfo},
    {CardType::Password, QT_TRANSLATE_NOOP("CardEditor", "Password"), QT_TRANSLATE_NOOP("CardEditor", "Password"),
     kPassword},
    {CardType::Prescription, QT_TRANSLATE_NOOP("CardEditor", "Prescription"),
     QT_TRANSLATE_NOOP("CardEditor", "Prescription"), kPrescription},
    {CardType::SerialNumber, QT_TRANSLATE_NOOP("CardEditor", "Serial number"),
     QT_TRANSLATE_NOOP("CardEditor", "Serial Number"), kSerialNumber},
    {CardType::SocialSecurityNumber, QT_TRANSLATE_NOOP("CardEditor", "Social Security Number"),
     QT_TRANSLATE_NOOP("CardEditor", "Social Security Number"), kSocialSecurityNumber},
    {CardType::SoftwareSerialNumber, QT_TRANSLATE_NOOP("CardEditor", "Software Serial Number"),
     QT_TRANSLATE_NOOP("CardEditor", "Software Serial Number"), kSoftwareSerialNumber},
    {CardType::VoiceMailInfo, QT_TRANSLATE_NOOP("CardEditor", "Voice mail info"),
     QT_TRANSLATE_NOOP("CardEditor", "Voice Mail Info"), kVoiceMailInfo},
    // the default name kept as the original wrote it
    {CardType::VoterCard, QT_TRANSLATE_NOOP("CardEditor", "Voter card"),
     QT_TRANSLATE_NOOP("CardEditor", "Card Voter Card"), kVoterCard},
    {CardType::WebSite, QT_TRANSLATE_NOOP("CardEditor", "Web Site"), QT_TRANSLATE_NOOP("CardEditor", "Web Site"),
     kWebSite},
};

} // namespace

const KindPage* kindPage(int typeId)
{
    const auto found = std::ranges::find(kPages, typeId, [](const KindPage& page) { return typeIdOf(page.type); });
    return found == std::end(kPages) ? nullptr : found;
}

int controlId(const PageControl& control)
{
    switch (control.field) {
    case kNameField:
        return kNameControlId;
    case kNotesField:
        return kNotesControlId;
    default:
        return control.type == PageControlType::FontChoice ? kSmallFontControlId : kFieldControlBase + control.field;
    }
}
