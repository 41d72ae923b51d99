/*
 * Declares, as constant tables, the editor page of each kind of card. Each row gives its label,
 * the card field it edits and the most characters typing may put there. Some rows also give a
 * control type, a flag and a list of choices. kPages ties each CardType to two texts, which the
 * comments beside its entries call the caption and the default name, and to its rows. kindPage
 * finds a kind's page by its type id, and controlId gives each row the id of its control.
 */
#include "KindPageTable.h"

#include "cards/CardKinds.h"

#include <algorithm>

namespace {

using T = PageControlType;

// A password or a combination takes more than the Windows program's 30 or
// 10 characters: a long passphrase fits, in either file format.
constexpr int kSecretLimit = 128;

// The name row with a 30-character limit, shared by the tables whose label reads "Card Name:".
// Tables that spell it "Card name:" write the row out.
constexpr PageControl kName30 = {"Card Name:", kNameField, 30};
// Gives no limit, so it takes PageControl's default.
constexpr PageControl kNameAny = {"Card Name:", kNameField};
// The last row of most pages: a multi-line field with no limit.
constexpr PageControl kNotes = {"Notes:", kNotesField, kNoLimit, T::MultiLine};

// The PIN takes 4 characters, and the account type is an editable list with no limit.
constexpr PageControl kBankAccount[] = {
    kName30,
    {"Bank Name:", CCardBankAccount::field("bankName"), 40},
    {"Account Number:", CCardBankAccount::field("accountNumber"), 40},
    {"Account Type:", CCardBankAccount::field("accountType"), kNoLimit, T::EditableListOwnFirst},
    {"PIN Number:", CCardBankAccount::field("pin"), 4},
    {"Phone Number:", CCardBankAccount::field("telephone"), 15},
    {"Sort Code:", CCardBankAccount::field("sortCode"), 15},
    {"SWIFT Code:", CCardBankAccount::field("swift"), 15},
    kNotes,
};

// The date is plain text of up to 50 characters.
constexpr PageControl kBirthdayCard[] = {
    kName30,
    {"Person Name:", CCardBirthdayCard::field("person"), 30},
    {"Date:", CCardBirthdayCard::field("birthday"), 50},
    kNotes,
};

// The PIN takes 4 characters, as on a bank account.
constexpr PageControl kCalling[] = {
    kName30,
    {"Card Provider:", CCardCalling::field("cardProvider"), 30},
    {"Access Number:", CCardCalling::field("accessNumber"), 30},
    {"Card Number:", CCardCalling::field("cardNumber"), 30},
    {"PIN Number:", CCardCalling::field("pin"), 4},
    {"Number To Call If Card Is Lost:", CCardCalling::field("lostCardNumber"), 30},
    kNotes,
};

// The year is the one digits field here, 4 characters long. Cylinders is a drop-down with no
// limit.
constexpr PageControl kCarInfo[] = {
    kName30,
    {"Make:", CCardCarInfo::field("make"), 20},
    {"Model:", CCardCarInfo::field("model"), 20, T::Edit, true},
    {"Year:", CCardCarInfo::field("year"), 4, T::Digits},
    {"Cylinders:", CCardCarInfo::field("cylinders"), kNoLimit, T::DropDown, true},
    {"License Number:", CCardCarInfo::field("licenceNumber"), 30},
    {"Expires On:", CCardCarInfo::field("expiresOn"), 15},
    {"Vehicle Number:", CCardCarInfo::field("vehicleNumber"), 15, T::Edit, true},
    {"Insurance Company:", CCardCarInfo::field("insuranceCompany"), 30},
    {"Policy Number:", CCardCarInfo::field("policyNumber"), 30},
    {"Insurance Phone:", CCardCarInfo::field("insurancePhone"), 30},
    {"Insurance Expires On:", CCardCarInfo::field("insuranceExpiresOn"), 30},
    kNotes,
};

// Each of the ten sizes takes 10 characters.
constexpr PageControl kClothesSize[] = {
    kName30,
    {"Size For:", CCardClothesSize::field("sizeFor"), 30},
    {"Suit:", CCardClothesSize::field("suit"), 10},
    {"Waist:", CCardClothesSize::field("waist"), 10, T::Edit, true},
    {"Inseam:", CCardClothesSize::field("inseam"), 10, T::Edit, true},
    {"Shoe:", CCardClothesSize::field("shoe"), 10},
    {"Pants:", CCardClothesSize::field("pants"), 10, T::Edit, true},
    {"Skirt:", CCardClothesSize::field("skirt"), 10, T::Edit, true},
    {"Shirt:", CCardClothesSize::field("shirt"), 10},
    {"Neck:", CCardClothesSize::field("neck"), 10, T::Edit, true},
    {"Glove:", CCardClothesSize::field("glove"), 10, T::Edit, true},
    kNotes,
};

// The combination takes the 128 characters of kSecretLimit, far above the lock's own 10.
constexpr PageControl kCombinationLock[] = {
    kName30,
    {"Lock:", CCardCombinationLock::field("lock"), 10},
    {"Location:", CCardCombinationLock::field("location"), 50},
    {"Combination:", CCardCombinationLock::field("combination"), kSecretLimit},
    kNotes,
};

// Title, Work Phone and ZIP give no limit, while the other rows each have one.
constexpr PageControl kContact[] = {
    {"Card name:", kNameField, 30},
    {"First Name:", CCardContact::field("firstName"), 20},
    {"Last Name:", CCardContact::field("lastName"), 20, T::Edit, true},
    {"Title:", CCardContact::field("title")},
    {"Company:", CCardContact::field("company"), 50},
    {"Email:", CCardContact::field("email"), 50},
    {"Work Phone:", CCardContact::field("workPhone")},
    {"Home Phone:", CCardContact::field("homePhone"), 20, T::Edit, true},
    {"Fax:", CCardContact::field("fax"), 20},
    {"Address:", CCardContact::field("address"), 100},
    {"City:", CCardContact::field("city"), 20},
    {"State:", CCardContact::field("state"), 20, T::Edit, true},
    {"ZIP:", CCardContact::field("zip")},
    {"Country:", CCardContact::field("country"), 50, T::Edit, true},
    kNotes,
};

// Card type is an editable list of up to 30 characters. The PIN takes 6 characters here, against 4
// on a bank account or calling card.
constexpr PageControl kCreditCard[] = {
    kName30,
    {"Card Provider:", CCardCreditCard::field("cardProvider"), 30},
    {"Card type:", CCardCreditCard::field("cardType"), 30, T::EditableList},
    {"Card Number:", CCardCreditCard::field("cardNumber"), 30},
    {"Expiration date:", CCardCreditCard::field("expires"), 15},
    {"PIN Number:", CCardCreditCard::field("pin"), 6},
    {"Cardholder:", CCardCreditCard::field("nameOnCard"), 30},
    {"Number to Call If Card Is lost Or Stolen:", CCardCreditCard::field("lostCardNumber"), 15},
    kNotes,
};

// The two dates take 15 characters each.
constexpr PageControl kDriversLicense[] = {
    kName30,
    {"Driver's License Number:", CCardDriversLicense::field("licenseNumber"), 40},
    {"State/City/Location:", CCardDriversLicense::field("location"), 30},
    {"Date Issued:", CCardDriversLicense::field("dateIssued"), 15},
    {"Expiration Date:", CCardDriversLicense::field("expirationDate"), 15},
    kNotes,
};

// The three custom rows: the label the user names, then its number.
constexpr PageControl kEmergensyNumbers[] = {
    kName30,
    {"Fire:", CCardEmergensyNumbers::field("fire"), 20},
    {"Ambulance:", CCardEmergensyNumbers::field("ambulance"), 30},
    {"Police:", CCardEmergensyNumbers::field("police"), 20},
    {"Doctor:", CCardEmergensyNumbers::field("doctor"), 30},
    {"Poison:", CCardEmergensyNumbers::field("poison"), 20},
    {"", CCardEmergensyNumbers::field("custom1"), 20},
    {"", CCardEmergensyNumbers::field("customValue1"), 20, T::Edit, true},
    {"", CCardEmergensyNumbers::field("custom2"), 20},
    {"", CCardEmergensyNumbers::field("customValue2"), 20, T::Edit, true},
    {"", CCardEmergensyNumbers::field("custom3"), 20},
    {"", CCardEmergensyNumbers::field("customValue3"), 20, T::Edit, true},
    kNotes,
};

// The notes row has an empty label. The font row's own field is "smallFont", but controlId gives
// it the small font's id. Because the notes row's field is kNotesField, it gets the notes' id, as
// kNotes does.
constexpr PageControl kFreeForm[] = {
    kNameAny,
    {"", kNotesField, kNoLimit, T::MultiLine},
    {"Font:", CCardFreeForm::field("smallFont"), kNoLimit, T::FontChoice},
};

// Six rows of a caption the user types and its value.
constexpr PageControl kGeneralPurpose[] = {
    {"Card name:", kNameField, 30},
    {"Title:", CCardGeneralPurpose::field("title"), 20},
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

// Every row but the notes gives no limit.
constexpr PageControl kHealthNumbers[] = {
    kNameAny,
    {"ID Number:", CCardHealthNumbers::field("idNumber")},
    {"Group:", CCardHealthNumbers::field("group")},
    {"Plan:", CCardHealthNumbers::field("plan")},
    {"Phone Number :", CCardHealthNumbers::field("telephone")},
    {"Plan Sponsor:", CCardHealthNumbers::field("planSponsor")},
    kNotes,
};

// Every row takes 30 characters.
constexpr PageControl kIdCard[] = {
    kName30,
    {"Card Title:", CCardIdCard::field("cardTitle"), 30},
    {"Country or Organization:", CCardIdCard::field("countryOrOrganization"), 30},
    {"Name:", CCardIdCard::field("holderName"), 30},
    {"ID Number:", CCardIdCard::field("idNumber"), 30},
    kNotes,
};

// Type is an editable list of up to 30 characters.
constexpr PageControl kInsurancePolicy[] = {
    kName30,
    {"Insurance Company:", CCardInsurancePolicy::field("insuranceCompany"), 30},
    {"Policy No:", CCardInsurancePolicy::field("policyNumber"), 30},
    {"Type:", CCardInsurancePolicy::field("type"), 30, T::EditableList},
    {"Expires On:", CCardInsurancePolicy::field("expiresOn"), 30},
    {"Phone:", CCardInsurancePolicy::field("telephone"), 30},
    kNotes,
};

// The two RowTitle rows edit no field, kNoField, and stand before each eye's three values. Those
// values are Number fields of 5 characters, as is the pupil distance.
constexpr PageControl kLensPrescription[] = {
    kNameAny,
    {"Lens Type:", CCardLensPrescription::field("lensType"), kNoLimit, T::DropDown},
    {"R. eye:", kNoField, kNoLimit, T::RowTitle},
    {"Power:", CCardLensPrescription::field("rightPower"), 5, T::Number, true},
    {"Base Curve:", CCardLensPrescription::field("rightBaseCurve"), 5, T::Number, true},
    {"Diam.:", CCardLensPrescription::field("rightDiameter"), 5, T::Number, true},
    {"L. eye:", kNoField, kNoLimit, T::RowTitle},
    {"Power:", CCardLensPrescription::field("leftPower"), 5, T::Number, true},
    {"Base Curve:", CCardLensPrescription::field("leftBaseCurve"), 5, T::Number, true},
    {"Diam.:", CCardLensPrescription::field("leftDiameter"), 5, T::Number, true},
    {"Pupil Distance(mm.):", CCardLensPrescription::field("pupilDistance"), 5, T::Number},
    {"Doctor's Name:", CCardLensPrescription::field("doctorName")},
    {"Doctor's Phone #:", CCardLensPrescription::field("doctorPhone")},
    kNotes,
};

// The card number takes 50 characters, more than the library's name.
constexpr PageControl kLibraryCard[] = {
    {"Card name:", kNameField, 30},
    {"Library Name:", CCardLibraryCard::field("library"), 30},
    {"Library Card Number:", CCardLibraryCard::field("libraryCardNumber"), 50},
    kNotes,
};

// No row gives a limit, the name included.
constexpr PageControl kMembershipInfo[] = {
    {"Card name:", kNameField},
    {"Company (airline, hotel, rental agency):", CCardMembershipInfo::field("company")},
    {"ID Number:", CCardMembershipInfo::field("idNumber")},
    {"Telephone:", CCardMembershipInfo::field("telephone")},
    {"Expires on:", CCardMembershipInfo::field("expiresOn")},
    kNotes,
};

// An empty first choice: a new passport holds no sex until someone chooses one.
constexpr const char* kSexes[] = {"", "Male", "Female"};

// 6 is the length of "Female", the longest entry of kSexes. The type takes a single character.
constexpr PageControl kPassportInfo[] = {
    {"Card name:", kNameField, 30},
    {"Type:", CCardPassportInfo::field("type"), 1},
    {"State Code:", CCardPassportInfo::field("stateCode"), 5, T::Edit, true},
    {"Passport No:", CCardPassportInfo::field("passportNo"), 20},
    {"Surname:", CCardPassportInfo::field("surname"), 20},
    {"Given Names:", CCardPassportInfo::field("givenNames"), 30},
    {"Sex:", CCardPassportInfo::field("sex"), 6, T::DropDown, false, kSexes},
    {"Birth Date:", CCardPassportInfo::field("dateOfBirth"), 12, T::Edit, true},
    {"Place of Birth:", CCardPassportInfo::field("placeOfBirth"), 20},
    {"Nationality:", CCardPassportInfo::field("nationality"), 40},
    {"Date of issue:", CCardPassportInfo::field("dateOfIssue"), 12},
    {"Date of expiration:", CCardPassportInfo::field("dateOfExpiry"), 12, T::Edit, true},
    {"Authority:", CCardPassportInfo::field("authority"), 30},
    kNotes,
};

// The password takes kSecretLimit, 128 characters.
constexpr PageControl kPassword[] = {
    {"Card name:", kNameField, 30},
    {"System:", CCardPassword::field("system"), 20},
    {"User name:", CCardPassword::field("username"), 30},
    {"Password:", CCardPassword::field("password"), kSecretLimit},
    {"Access info (phone number or URL):", CCardPassword::field("accessInfo"), 30},
    kNotes,
};

// The drug name takes 50 characters and the purchase date 12.
constexpr PageControl kPrescription[] = {
    kName30,
    {"Drug Name:", CCardPrescription::field("drugName"), 50},
    {"Amount:", CCardPrescription::field("amount"), 30},
    {"When To Take:", CCardPrescription::field("whenToTake"), 20},
    {"Brand:", CCardPrescription::field("brand"), 30},
    {"Purchase Date:", CCardPrescription::field("purchaseDate"), 12},
    {"Pharmacy:", CCardPrescription::field("pharmacy"), 30},
    {"Doctor:", CCardPrescription::field("doctor"), 30},
    {"Doctor's Phone No:", CCardPrescription::field("doctorsPhone"), 30},
    kNotes,
};

// The product and serial number take 50 characters each.
constexpr PageControl kSerialNumber[] = {
    {"Card name:", kNameField, 30},
    {"Product:", CCardSerialNumber::field("product"), 50},
    {"Brand:", CCardSerialNumber::field("brand"), 30},
    {"Serial No:", CCardSerialNumber::field("serialNumber"), 50},
    {"Model No:", CCardSerialNumber::field("modelNumber"), 30},
    {"Purchase Location:", CCardSerialNumber::field("purchaseLocation"), 30},
    {"Purchase Date:", CCardSerialNumber::field("purchaseDate"), 12},
    kNotes,
};

// Neither the name nor the SSN gives a limit.
constexpr PageControl kSocialSecurityNumber[] = {
    kNameAny,
    {"Name:", CCardSocialSecurityNumber::field("holderName")},
    {"SSN:", CCardSocialSecurityNumber::field("ssn")},
    kNotes,
};

// The support info is kept by the record but not edited here.
constexpr PageControl kSoftwareSerialNumber[] = {
    kName30,
    {"Title:", CCardSoftwareSerialNumber::field("title"), 30},
    {"Version:", CCardSoftwareSerialNumber::field("version"), 30},
    {"Manifacturer:", CCardSoftwareSerialNumber::field("manufacturer"), 30}, // kept as the original wrote it: the text people see
    {"Purchased From:", CCardSoftwareSerialNumber::field("purchasedFrom"), 30},
    {"Purchase Date:", CCardSoftwareSerialNumber::field("purchaseDate"), 10},
    {"", CCardSoftwareSerialNumber::field("softwareType"), kNoLimit, T::DropDown},
    {"", CCardSoftwareSerialNumber::field("softwareTypeValue"), kNoLimit, T::Edit, true},
    {"Notes:", kNotesField, 30, T::MultiLine},
};

// The keys to press for each voice-mail command, three to a row.
constexpr PageControl kVoiceMailInfo[] = {
    {"Card name:", kNameField},
    {"Access No:", CCardVoiceMailInfo::field("accessNumber")},
    {"Password:", CCardVoiceMailInfo::field("password")},
    {"Play:", CCardVoiceMailInfo::field("play")},
    {"Next:", CCardVoiceMailInfo::field("next"), kNoLimit, T::Edit, true},
    {"Prev:", CCardVoiceMailInfo::field("prev"), kNoLimit, T::Edit, true},
    {"Record:", CCardVoiceMailInfo::field("record")},
    {"FFwd:", CCardVoiceMailInfo::field("ffwd"), kNoLimit, T::Edit, true},
    {"Help:", CCardVoiceMailInfo::field("help"), kNoLimit, T::Edit, true},
    {"Del:", CCardVoiceMailInfo::field("deleteIt")},
    {"Save:", CCardVoiceMailInfo::field("save"), kNoLimit, T::Edit, true},
    {"Rewind:", CCardVoiceMailInfo::field("rewind"), kNoLimit, T::Edit, true},
    kNotes,
};

// The issue date takes 10 characters, the other rows 20 or 30.
constexpr PageControl kVoterCard[] = {
    {"Card name:", kNameField, 30},
    {"Name:", CCardVoterCard::field("holderName"), 30},
    {"Voter number:", CCardVoterCard::field("voterNumber"), 20},
    {"Wand:", CCardVoterCard::field("ward"), 20}, // kept as the original wrote it: the text people see
    {"Precinct:", CCardVoterCard::field("precinct"), 20, T::Edit, true},
    {"Issue date:", CCardVoterCard::field("issueDate"), 10},
    {"Voting location:", CCardVoterCard::field("votingLocation"), 20},
    {"Congress:", CCardVoterCard::field("congress"), 20},
    {"State Senate:", CCardVoterCard::field("stateSenate"), 20},
    {"State Representative:", CCardVoterCard::field("stateRepresentative"), 20},
    kNotes,
};

// No row gives a limit, the password included, unlike the password card's 128.
constexpr PageControl kWebSite[] = {
    kNameAny,
    {"Site Name:", CCardWebSite::field("siteName")},
    {"User Name:", CCardWebSite::field("username")},
    {"Password:", CCardWebSite::field("password")},
    {"URL:", CCardWebSite::field("url")},
    kNotes,
};

// Searched by type id, so the order does not matter to kindPage, and for a type listed twice the
// first entry wins. The two texts may differ, as "Driver's License" and "Driver License" do.
constexpr KindPage kPages[] = {
    {CardType::BankAccount, "Bank Account", "Bank Account", kBankAccount},
    {CardType::BirthdayCard, "Birthday Card", "Birthday Card", kBirthdayCard},
    {CardType::Calling, "Calling Card", "Calling Card", kCalling},
    {CardType::CarInfo, "Car Info", "Car Info", kCarInfo},
    {CardType::ClothesSize, "Clothes Size", "Clothes Size", kClothesSize},
    {CardType::CombinationLock, "Combination Lock", "Combination Lock", kCombinationLock},
    {CardType::Contact, "Contact", "Contact", kContact},
    {CardType::CreditCard, "Credit Card", "Credit Card", kCreditCard},
    {CardType::DriversLicense, "Driver's License", "Driver License", kDriversLicense},
    {CardType::EmergensyNumbers, "Emergensy Numbes", "Emergency Numbers", kEmergensyNumbers}, // the caption kept as the original wrote it
    {CardType::FreeForm, "Free form", "Free Form", kFreeForm},
    {CardType::GeneralPurpose, "General purpose", "General Purpose", kGeneralPurpose},
    {CardType::HealthNumbers, "Health numbers", "Health Number", kHealthNumbers},
    {CardType::IdCard, "ID Card", "ID Card", kIdCard},
    {CardType::InsurancePolicy, "Insurance Policy", "Insurance Policy", kInsurancePolicy},
    {CardType::LensPrescription, "Lens prescription", "Lens Prescription", kLensPrescription},
    {CardType::LibraryCard, "Library card", "Library Card", kLibraryCard},
    {CardType::MembershipInfo, "Membership info", "Membership Info", kMembershipInfo},
    {CardType::PassportInfo, "Passport info", "Passport Info", kPassportInfo},
    {CardType::Password, "Password", "Password", kPassword},
    {CardType::Prescription, "Prescription", "Prescription", kPrescription},
    {CardType::SerialNumber, "Serial number", "Serial Number", kSerialNumber},
    {CardType::SocialSecurityNumber, "Social Security Number", "Social Security Number", kSocialSecurityNumber},
    {CardType::SoftwareSerialNumber, "Software Serial Number", "Software Serial Number", kSoftwareSerialNumber},
    {CardType::VoiceMailInfo, "Voice mail info", "Voice Mail Info", kVoiceMailInfo},
    {CardType::VoterCard, "Voter card", "Card Voter Card", kVoterCard}, // the default name kept as the original wrote it
    {CardType::WebSite, "Web Site", "Web Site", kWebSite},
};

} // namespace

const KindPage* kindPage(int typeId)
{
    // Projects each of the 27 pages to its type id and compares that with typeId, one after
    // another.
    const auto found = std::ranges::find(kPages, typeId, [](const KindPage& page) { return typeIdOf(page.type); });
    // An unknown type id gives null.
    return found == std::end(kPages) ? nullptr : found;
}

int controlId(const PageControl& control)
{
    // The name and notes rows get fixed ids whatever the table; every other row gets the base plus
    // its field, so two rows of one field share an id. The FontChoice test is reached only for the
    // other fields.
    switch (control.field) {
    case kNameField:
        return kNameControlId;
    case kNotesField:
        return kNotesControlId;
    default:
        return control.type == PageControlType::FontChoice ? kSmallFontControlId : kFieldControlBase + control.field;
    }
}
