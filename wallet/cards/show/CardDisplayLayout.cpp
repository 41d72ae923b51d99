#include "CardDisplayLayout.h"

#include "cards/CardKinds.h"

#include <algorithm>

namespace {

using K = DisplayItemKind;

constexpr HiddenSwitchCaptions kPasswordCaptions = {"Show Password", "Hide Password"};
constexpr HiddenSwitchCaptions kPlainCaptions = {"Show", "Hide"};

using Bank = CCardBankAccount;
constexpr DisplayItem kBankAccount[] = {
    {K::Heading, "", Bank::field("bankName")},
    {K::Row, " Account", Bank::field("accountNumber"), Bank::field("accountType")},
    {K::Row, "Sort Code : ", Bank::field("sortCode")},
    {K::Row, "SWIFT : ", Bank::field("swift")},
    {K::Row, "Phone:", Bank::field("telephone")},
    {K::Hidden, "", Bank::field("pin")},
};

using Birthday = CCardBirthdayCard;
constexpr DisplayItem kBirthday[] = {
    {K::Heading, "", Birthday::field("person")},
    {K::Centred, "", Birthday::field("birthday")},
};

using Calling = CCardCalling;
constexpr DisplayItem kCalling[] = {
    {K::Heading, "", Calling::field("cardProvider")},
    {K::Row, "Access Number : ", Calling::field("accessNumber")},
    {K::Row, "Card Number : ", Calling::field("cardNumber")},
    {K::Row, "Call if card is lost: ", Calling::field("lostCardNumber")},
    {K::Hidden, "", Calling::field("pin")},
};

using Car = CCardCarInfo;
constexpr DisplayItem kCarInfo[] = {
    {K::Heading, "", Car::field("year"), kNoField, {Car::field("make"), Car::field("model")}},
    {K::Row, "Licence Number : ", Car::field("licenceNumber")},
    {K::Row, "Expires On  : ", Car::field("expiresOn")}, // kept as the original wrote it: the text people see
    {K::Row, "Vehicle Number : ", Car::field("vehicleNumber")},
    {K::Row, "Cylinders : ", Car::field("cylinders")},
    {K::Row, "Insurance Company : ", Car::field("insuranceCompany")},
    {K::Row, "Policy Number : ", Car::field("policyNumber")},
    {K::Row, "Insurance Phone : ", Car::field("insurancePhone")},
    {K::Row, "Insurance Expired On: ", Car::field("insuranceExpiresOn")}, // kept as the original wrote it: the text people see
};

using Clothes = CCardClothesSize;
constexpr DisplayItem kClothesSizes[] = {
    {K::Heading, "", Clothes::field("sizeFor")},
    {K::Row, "Suit : ", Clothes::field("suit")},
    {K::Row, "Waist : ", Clothes::field("waist")},
    {K::Row, "Inseam : ", Clothes::field("inseam")},
    {K::Row, "Shoe : ", Clothes::field("shoe")},
    {K::Row, "Pants : ", Clothes::field("pants")},
    {K::Row, "Shirt : ", Clothes::field("shirt")},
    {K::Row, "Skirt : ", Clothes::field("skirt")},
    {K::Row, "Neck : ", Clothes::field("neck")},
    {K::Row, "Glove : ", Clothes::field("glove")},
};

using Contact = CCardContact;
constexpr DisplayItem kContact[] = {
    // The names with the title before them; a title alone makes no line.
    {.kind = K::TitleLine,
     .text = "",
     .field = Contact::field("firstName"),
     .moreFields = {Contact::field("lastName"), kNoField},
     .prefixField = Contact::field("title")},
    {K::Link, "", Contact::field("email"), kNoField, {kNoField, kNoField}, false, "mailto:"},
    {K::Line, "", Contact::field("company")},
    {K::Row, "Work Phone : ", Contact::field("workPhone")},
    {K::Row, "Home Phone : ", Contact::field("homePhone")},
    {K::Row, "Fax : ", Contact::field("fax")},
    {K::Line, "", Contact::field("address")},
    {K::Pair, "", Contact::field("city")},
    {K::Pair, "", Contact::field("state")},
    {K::Pair, "", Contact::field("zip")},
    {K::Pair, "", Contact::field("country")},
};
constexpr int kContactLinePitch = 17;

using Lock = CCardCombinationLock;
constexpr DisplayItem kCombinationLock[] = {
    {K::Heading, "", kCardNameField},
    {K::Row, "Lock : ", Lock::field("lock")},
    {K::Row, "Location : ", Lock::field("location")},
    {K::Hidden, "", Lock::field("combination")},
};

using License = CCardDriversLicense;
constexpr DisplayItem kDriversLicense[] = {
    {K::Row, "License Number : ", License::field("licenseNumber")},
    {K::Row, "State/City/Location: ", License::field("location")},
    {K::Row, "Date Issued : ", License::field("dateIssued")},
    {K::Row, "Expiration Date : ", License::field("expirationDate")},
};

using Emergency = CCardEmergensyNumbers;
constexpr DisplayItem kEmergencyNumbers[] = {
    {K::Heading, "Emergency Numbers"},
    {K::Row, "Fire : ", Emergency::field("fire")},
    {K::Row, "Ambulance : ", Emergency::field("ambulance")},
    {K::Row, "Police : ", Emergency::field("police")},
    {K::Row, "Doctor : ", Emergency::field("doctor")},
    {K::Row, "Poison : ", Emergency::field("poison")},
    {K::Row, " : ", Emergency::field("customValue1"), Emergency::field("custom1")},
    {K::Row, " : ", Emergency::field("customValue2"), Emergency::field("custom2")},
    {K::Row, " : ", Emergency::field("customValue3"), Emergency::field("custom3")},
};

using General = CCardGeneralPurpose;
constexpr DisplayItem kGeneralPurpose[] = {
    {K::Heading, "", General::field("title")},
    {K::Middle, "", General::field("value1"), General::field("label1")},
    {K::Middle, "", General::field("value2"), General::field("label2")},
    {K::Middle, "", General::field("value3"), General::field("label3")},
    {K::Middle, "", General::field("value4"), General::field("label4")},
    {K::Middle, "", General::field("value5"), General::field("label5")},
    {K::Middle, "", General::field("value6"), General::field("label6")},
};

using Health = CCardHealthNumbers;
constexpr DisplayItem kHealthNumbers[] = {
    {K::Row, "Id Number : ", Health::field("idNumber")},
    {K::Row, "Group : ", Health::field("group")},
    {K::Row, "Plan : ", Health::field("plan")},
    {K::Row, "Telephone : ", Health::field("telephone")},
    {K::Row, "Plan Sponsor : ", Health::field("planSponsor")},
};

using Id = CCardIdCard;
constexpr DisplayItem kIdCard[] = {
    {K::Heading, "", Id::field("cardTitle")},
    {K::Centred, "", Id::field("countryOrOrganization")},
    {K::Centred, "", Id::field("idNumber")},
    {K::Centred, "", Id::field("holderName")},
};

using Insurance = CCardInsurancePolicy;
constexpr DisplayItem kInsurancePolicy[] = {
    {K::Heading, "", Insurance::field("insuranceCompany")},
    {K::Row, "Policy Number : ", Insurance::field("policyNumber")},
    {K::Row, "Type : ", Insurance::field("type")},
    {K::Row, "Expires On : ", Insurance::field("expiresOn")},
    {K::Row, "Telephone : ", Insurance::field("telephone")},
};

using Lens = CCardLensPrescription;
// The columns leave room for the row label "Right " and each column head.
constexpr int kEyeColumn = 15;
constexpr int kBaseCurveColumn = 60;
constexpr int kDiameterColumn = 146;
constexpr int kPowerColumn = 216;
constexpr DisplayItem kLensPrescription[] = {
    {K::Row, "Doctor name : ", Lens::field("doctorName")},
    {K::Row, "Doctor phone : ", Lens::field("doctorPhone")},
    {K::Cell, "Base Curve ", kNoField, kNoField, {kNoField, kNoField}, false, "", kBaseCurveColumn},
    {K::Cell, "Diameter ", kNoField, kNoField, {kNoField, kNoField}, false, "", kDiameterColumn},
    {K::Cell, "Power ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPowerColumn},
    {K::Cell, "Left ", kNoField, kNoField, {kNoField, kNoField}, false, "", kEyeColumn},
    {K::Cell, "", Lens::field("leftBaseCurve"), kNoField, {kNoField, kNoField}, false, "", kBaseCurveColumn},
    {K::Cell, "", Lens::field("leftDiameter"), kNoField, {kNoField, kNoField}, false, "", kDiameterColumn},
    {K::Cell, "", Lens::field("leftPower"), kNoField, {kNoField, kNoField}, false, "", kPowerColumn},
    {K::Cell, "Right ", kNoField, kNoField, {kNoField, kNoField}, false, "", kEyeColumn},
    {K::Cell, "", Lens::field("rightBaseCurve"), kNoField, {kNoField, kNoField}, false, "", kBaseCurveColumn},
    {K::Cell, "", Lens::field("rightDiameter"), kNoField, {kNoField, kNoField}, false, "", kDiameterColumn},
    {K::Cell, "", Lens::field("rightPower"), kNoField, {kNoField, kNoField}, false, "", kPowerColumn},
    {K::Row, "Pupil: ", Lens::field("pupilDistance")},
};

using Library = CCardLibraryCard;
constexpr DisplayItem kLibraryCard[] = {
    {K::Heading, "", Library::field("library")},
    {K::Centred, "", Library::field("libraryCardNumber")},
};

using Membership = CCardMembershipInfo;
constexpr DisplayItem kMembershipInfo[] = {
    {K::Heading, "", Membership::field("company")},
    {K::Row, "IdNumber : ", Membership::field("idNumber")}, // kept as the original wrote it: the text people see
    {K::Row, "Telephone : ", Membership::field("telephone")},
    {K::Row, "ExpiresOn : ", Membership::field("expiresOn")}, // kept as the original wrote it: the text people see
};

using Passport = CCardPassportInfo;
constexpr int kPassportLeft = 15;
constexpr int kStateCodeColumn = 85;
constexpr int kPassportNoColumn = 170;
constexpr int kPassportRight = 140;
constexpr DisplayItem kPassportInfo[] = {
    {K::Cell, "Type ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportLeft},
    {K::Cell, "State Code ", kNoField, kNoField, {kNoField, kNoField}, false, "", kStateCodeColumn},
    {K::Cell, "Passport No ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportNoColumn},
    {K::Cell, "", Passport::field("type"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("stateCode"), kNoField, {kNoField, kNoField}, true, "", kStateCodeColumn},
    {K::Cell, "", Passport::field("passportNo"), kNoField, {kNoField, kNoField}, true, "", kPassportNoColumn},
    {K::Cell, "Surname ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportLeft},
    {K::Cell, "Given Names : ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportRight},
    {K::Cell, "", Passport::field("surname"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("givenNames"), kNoField, {kNoField, kNoField}, true, "", kPassportRight},
    {K::Cell, "Nationality : ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportLeft},
    {K::Cell, "Sex : ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportRight},
    {K::Cell, "", Passport::field("nationality"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("sex"), kNoField, {kNoField, kNoField}, true, "", kPassportRight},
    {K::Cell, "Date Of Birth: ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportLeft},
    {K::Cell, "Birth Place: ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportRight},
    {K::Cell, "", Passport::field("dateOfBirth"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("placeOfBirth"), kNoField, {kNoField, kNoField}, true, "", kPassportRight},
    {K::Cell, "Date Of Issue : ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportLeft},
    {K::Cell, "Date Of Expiry : ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPassportRight},
    {K::Cell, "", Passport::field("dateOfIssue"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("dateOfExpiry"), kNoField, {kNoField, kNoField}, true, "", kPassportRight},
};

using Password = CCardPassword;
constexpr DisplayItem kPassword[] = {
    {K::Row, "System : ", Password::field("system")},
    {K::Row, "Username : ", Password::field("username")},
    {K::Row, "Access Info : ", Password::field("accessInfo")},
    {K::Hidden, "", Password::field("password")},
};

using Prescription = CCardPrescription;
constexpr DisplayItem kPrescription[] = {
    {K::Row, "Drug Name : ", Prescription::field("drugName")},
    {K::Row, "Amount : ", Prescription::field("amount")},
    {K::Row, "When To Take : ", Prescription::field("whenToTake")},
    {K::Row, "Brand : ", Prescription::field("brand")},
    {K::Row, "Purchase Date : ", Prescription::field("purchaseDate")},
    {K::Row, "Pharmacy : ", Prescription::field("pharmacy")},
    {K::Row, "Doctor : ", Prescription::field("doctor")},
    {K::Row, "Doctors Phone : ", Prescription::field("doctorsPhone")}, // kept as the original wrote it: the text people see
};

using Serial = CCardSerialNumber;
constexpr DisplayItem kSerialNumber[] = {
    {K::Heading, "", Serial::field("product")},
    {K::Row, "Brand : ", Serial::field("brand")},
    {K::Row, "Serial Number : ", Serial::field("serialNumber")},
    {K::Row, "Model Number : ", Serial::field("modelNumber")},
    {K::Row, "Purchase Location : ", Serial::field("purchaseLocation")},
    {K::Row, "Purchase Date : ", Serial::field("purchaseDate")},
};

using Ssn = CCardSocialSecurityNumber;
constexpr DisplayItem kSocialSecurity[] = {
    {K::Heading, "Social Security"},
    {K::Centred, "", Ssn::field("ssn")},
    {K::Centred, "", Ssn::field("holderName"), kNoField, {kNoField, kNoField}, true},
};

using Software = CCardSoftwareSerialNumber;
constexpr DisplayItem kSoftwareSerial[] = {
    {K::Heading, "", Software::field("title")},
    {K::Row, "Manufacturer : ", Software::field("manufacturer")},
    {K::Row, "Version : ", Software::field("version")},
    {K::Row, " : ", Software::field("softwareTypeValue"), Software::field("softwareType")},
    {K::Row, "Purchase Date : ", Software::field("purchaseDate")},
    {K::Row, "Purchased Form : ", Software::field("purchasedFrom")},
};

using VoiceMail = CCardVoiceMailInfo;
constexpr DisplayItem kVoiceMail[] = {
    {K::Row, "Access Number : ", VoiceMail::field("accessNumber")},
    {K::Pair, "Play : ", VoiceMail::field("play")},
    {K::Pair, "Delete It : ", VoiceMail::field("deleteIt")},
    {K::Pair, "Save : ", VoiceMail::field("save")},
    {K::Pair, "Record : ", VoiceMail::field("record")},
    {K::Pair, "Next : ", VoiceMail::field("next")},
    {K::Pair, "Prev : ", VoiceMail::field("prev")},
    {K::Pair, "Rewind : ", VoiceMail::field("rewind")},
    {K::Pair, "FFwd : ", VoiceMail::field("ffwd")},
    {K::Pair, "Help : ", VoiceMail::field("help")},
    {K::Row, "Password : ", VoiceMail::field("password")},
};

using Voter = CCardVoterCard;
constexpr int kWardColumn = 15;
constexpr int kPrecinctColumn = 95;
constexpr int kIssueDateColumn = 175;
constexpr int kSenateColumn = 85;
constexpr int kRepresentativeColumn = 150;
constexpr DisplayItem kVoterCard[] = {
    {K::Heading, "", Voter::field("holderName")},
    {K::Row, "Voter Number : ", Voter::field("voterNumber")},
    {K::Cell, "Ward : ", kNoField, kNoField, {kNoField, kNoField}, false, "", kWardColumn},
    {K::Cell, "Precinct : ", kNoField, kNoField, {kNoField, kNoField}, false, "", kPrecinctColumn},
    {K::Cell, "Issue Date : ", kNoField, kNoField, {kNoField, kNoField}, false, "", kIssueDateColumn},
    {K::Cell, "", Voter::field("ward"), kNoField, {kNoField, kNoField}, false, "", kWardColumn},
    {K::Cell, "", Voter::field("precinct"), kNoField, {kNoField, kNoField}, false, "", kPrecinctColumn},
    {K::Cell, "", Voter::field("issueDate"), kNoField, {kNoField, kNoField}, false, "", kIssueDateColumn},
    {K::Row, "Voting Location : ", Voter::field("votingLocation")},
    {K::Row, "Congress : ", Voter::field("congress")},
    {K::Cell, "State", kNoField, kNoField, {kNoField, kNoField}, false, "", kSenateColumn},
    {K::Cell, "State", kNoField, kNoField, {kNoField, kNoField}, false, "", kRepresentativeColumn},
    {K::Cell, "Senate", kNoField, kNoField, {kNoField, kNoField}, false, "", kSenateColumn},
    {K::Cell, "Representative", kNoField, kNoField, {kNoField, kNoField}, false, "", kRepresentativeColumn},
    {K::Cell, "", Voter::field("stateSenate"), kNoField, {kNoField, kNoField}, false, "", kSenateColumn},
    {K::Cell, "", Voter::field("stateRepresentative"), kNoField, {kNoField, kNoField}, false, "", kRepresentativeColumn},
};

using Web = CCardWebSite;
constexpr DisplayItem kWebSite[] = {
    {K::Row, "Site Name : ", Web::field("siteName")},
    {K::Row, "Username : ", Web::field("username")},
    {K::Link, "URL : ", Web::field("url")},
    {K::Hidden, "", Web::field("password")},
};

constexpr CardDisplayLayout kLayouts[] = {
    {CardType::BankAccount, kBankAccount, kPinCaptions},
    {CardType::BirthdayCard, kBirthday},
    {CardType::Calling, kCalling, kPinCaptions},
    {CardType::CarInfo, kCarInfo},
    {CardType::ClothesSize, kClothesSizes},
    {CardType::CombinationLock, kCombinationLock, kPlainCaptions},
    {CardType::Contact, kContact, {}, kContactLinePitch},
    {CardType::DriversLicense, kDriversLicense},
    {CardType::EmergensyNumbers, kEmergencyNumbers},
    {CardType::FreeForm, {}, {}, 0, true},
    {CardType::GeneralPurpose, kGeneralPurpose},
    {CardType::HealthNumbers, kHealthNumbers},
    {CardType::IdCard, kIdCard},
    {CardType::InsurancePolicy, kInsurancePolicy},
    {CardType::LensPrescription, kLensPrescription},
    {CardType::LibraryCard, kLibraryCard},
    {CardType::MembershipInfo, kMembershipInfo},
    {CardType::PassportInfo, kPassportInfo},
    {CardType::Password, kPassword, kPasswordCaptions},
    {CardType::Prescription, kPrescription},
    {CardType::SerialNumber, kSerialNumber},
    {CardType::SocialSecurityNumber, kSocialSecurity},
    {CardType::SoftwareSerialNumber, kSoftwareSerial},
    {CardType::VoiceMailInfo, kVoiceMail},
    {CardType::VoterCard, kVoterCard},
    {CardType::WebSite, kWebSite, kPasswordCaptions},
};

} // namespace

const CardDisplayLayout* cardDisplayLayout(int typeId)
{
    const auto typeIdOfLayout = [](const CardDisplayLayout& layout) { return typeIdOf(layout.type); };
    const auto found = std::ranges::find(kLayouts, typeId, typeIdOfLayout);
    return found == std::end(kLayouts) ? nullptr : found;
}
