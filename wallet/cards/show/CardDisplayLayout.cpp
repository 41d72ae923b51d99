/*
 * Holds one constant table of display items per card kind, and a lookup from a card's type id to
 * its layout. Each item names a kind of line, an optional fixed text and the card fields it shows,
 * and the tables list the items in the order the display takes them; Cell items also carry an x
 * position in pixels. The layouts list ties each table to its card type and, where a table has a
 * hidden value, to the captions of its show and hide switch; a few kinds also get a line pitch or
 * a flag. All of it is constexpr, so cardDisplayLayout hands out pointers that stay valid for the
 * whole run.
 */
#include "CardDisplayLayout.h"

#include "cards/CardKinds.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using K = DisplayItemKind;

// Each caption pair gives the switch's text for showing and for hiding a hidden value. Every text
// in these tables is only marked for the CardDisplay translation context and kept in its source
// form; the source text is the translation key, so editing one drops its existing translations.
constexpr HiddenSwitchCaptions kPasswordCaptions = {QT_TRANSLATE_NOOP("CardDisplay", "Show Password"),
                                                    QT_TRANSLATE_NOOP("CardDisplay", "Hide Password")};
// The plain pair is used by the combination lock, and the password pair by password and web-site
// cards.
constexpr HiddenSwitchCaptions kPlainCaptions = {QT_TRANSLATE_NOOP("CardDisplay", "Show"),
                                                 QT_TRANSLATE_NOOP("CardDisplay", "Hide")};

using Bank = CCardBankAccount;
// The heading is the bank name, the account row carries two fields (the account number, then the
// account type), and the PIN is the hidden value.
constexpr DisplayItem kBankAccount[] = {
    {K::Heading, "", Bank::field("bankName")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", " Account"), Bank::field("accountNumber"), Bank::field("accountType")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Sort Code : "), Bank::field("sortCode")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "SWIFT : "), Bank::field("swift")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Phone:"), Bank::field("telephone")},
    {K::Hidden, "", Bank::field("pin")},
};

using Birthday = CCardBirthdayCard;
// A birthday card has only the person as its heading and the date as a centred line.
constexpr DisplayItem kBirthday[] = {
    {K::Heading, "", Birthday::field("person")},
    {K::Centred, "", Birthday::field("birthday")},
};

using Calling = CCardCalling;
// The calling card ends with its PIN as the hidden value, which takes the PIN captions from the
// layouts list.
constexpr DisplayItem kCalling[] = {
    {K::Heading, "", Calling::field("cardProvider")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Access Number : "), Calling::field("accessNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Card Number : "), Calling::field("cardNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Call if card is lost: "), Calling::field("lostCardNumber")},
    {K::Hidden, "", Calling::field("pin")},
};

using Car = CCardCarInfo;
// The heading is built from three fields, the year followed by make and model, and its
// second-field slot is left as kNoField.
constexpr DisplayItem kCarInfo[] = {
    {K::Heading, "", Car::field("year"), kNoField, {Car::field("make"), Car::field("model")}},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Licence Number : "), Car::field("licenceNumber")},
    // kept as the original wrote it: the text people see
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Expires On  : "),
     Car::field("expiresOn")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Vehicle Number : "), Car::field("vehicleNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Cylinders : "), Car::field("cylinders")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Insurance Company : "), Car::field("insuranceCompany")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Policy Number : "), Car::field("policyNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Insurance Phone : "), Car::field("insurancePhone")},
    // kept as the original wrote it: the text people see
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Insurance Expired On: "),
     Car::field("insuranceExpiresOn")},
};

using Clothes = CCardClothesSize;
// Nine labelled rows follow a heading that names whom the sizes are for.
constexpr DisplayItem kClothesSizes[] = {
    {K::Heading, "", Clothes::field("sizeFor")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Suit : "), Clothes::field("suit")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Waist : "), Clothes::field("waist")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Inseam : "), Clothes::field("inseam")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Shoe : "), Clothes::field("shoe")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Pants : "), Clothes::field("pants")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Shirt : "), Clothes::field("shirt")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Skirt : "), Clothes::field("skirt")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Neck : "), Clothes::field("neck")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Glove : "), Clothes::field("glove")},
};

using Contact = CCardContact;
// The email is the only link with a mailto: prefix; company and address are unlabelled lines, and
// city, state, zip and country are four Pair items in that order.
constexpr DisplayItem kContact[] = {
    // The names with the title before them; a title alone makes no line.
    {.kind = K::TitleLine,
     .text = "",
     .field = Contact::field("firstName"),
     .moreFields = {Contact::field("lastName"), kNoField},
     .prefixField = Contact::field("title")},
    {K::Link, "", Contact::field("email"), kNoField, {kNoField, kNoField}, false, "mailto:"},
    {K::Line, "", Contact::field("company")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Work Phone : "), Contact::field("workPhone")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Home Phone : "), Contact::field("homePhone")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Fax : "), Contact::field("fax")},
    {K::Line, "", Contact::field("address")},
    {K::Pair, "", Contact::field("city")},
    {K::Pair, "", Contact::field("state")},
    {K::Pair, "", Contact::field("zip")},
    {K::Pair, "", Contact::field("country")},
};
// Only the contact layout sets a line pitch, 17; the other layouts leave it out, and free form
// passes 0.
constexpr int kContactLinePitch = 17;

using Lock = CCardCombinationLock;
// The lock's heading is the card's own name, taken through kCardNameField rather than from a field
// of the lock, and the combination is the hidden value.
constexpr DisplayItem kCombinationLock[] = {
    {K::Heading, "", kCardNameField},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Lock : "), Lock::field("lock")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Location : "), Lock::field("location")},
    {K::Hidden, "", Lock::field("combination")},
};

using License = CCardDriversLicense;
// A driver's licence has no heading item, only four labelled rows.
constexpr DisplayItem kDriversLicense[] = {
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "License Number : "), License::field("licenseNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "State/City/Location: "), License::field("location")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Date Issued : "), License::field("dateIssued")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Expiration Date : "), License::field("expirationDate")},
};

using Emergency = CCardEmergensyNumbers;
// The heading is a fixed text with no field. The three custom rows share the label " : " and
// differ only in their two fields, customValueN followed by customN.
constexpr DisplayItem kEmergencyNumbers[] = {
    {K::Heading, QT_TRANSLATE_NOOP("CardDisplay", "Emergency Numbers")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Fire : "), Emergency::field("fire")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Ambulance : "), Emergency::field("ambulance")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Police : "), Emergency::field("police")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Doctor : "), Emergency::field("doctor")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Poison : "), Emergency::field("poison")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", " : "), Emergency::field("customValue1"), Emergency::field("custom1")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", " : "), Emergency::field("customValue2"), Emergency::field("custom2")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", " : "), Emergency::field("customValue3"), Emergency::field("custom3")},
};

using General = CCardGeneralPurpose;
// Six Middle items pair valueN with labelN for N from 1 to 6, and none of them has a fixed text.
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
// Five labelled rows and no heading.
constexpr DisplayItem kHealthNumbers[] = {
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Id Number : "), Health::field("idNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Group : "), Health::field("group")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Plan : "), Health::field("plan")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Telephone : "), Health::field("telephone")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Plan Sponsor : "), Health::field("planSponsor")},
};

using Id = CCardIdCard;
// After the title heading, three values each take a centred line.
constexpr DisplayItem kIdCard[] = {
    {K::Heading, "", Id::field("cardTitle")},
    {K::Centred, "", Id::field("countryOrOrganization")},
    {K::Centred, "", Id::field("idNumber")},
    {K::Centred, "", Id::field("holderName")},
};

using Insurance = CCardInsurancePolicy;
// A heading with the insurance company over four labelled rows.
constexpr DisplayItem kInsurancePolicy[] = {
    {K::Heading, "", Insurance::field("insuranceCompany")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Policy Number : "), Insurance::field("policyNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Type : "), Insurance::field("type")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Expires On : "), Insurance::field("expiresOn")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Telephone : "), Insurance::field("telephone")},
};

using Lens = CCardLensPrescription;
// The columns leave room for the row label "Right " and each column head.
constexpr int kEyeColumn = 15;
// The eye labels sit at x 15 and the three value columns follow 45, 86 and 70 pixels apart.
constexpr int kBaseCurveColumn = 60;
// The diameter column starts 86 pixels after the base curve column.
constexpr int kDiameterColumn = 146;
// The power column is the rightmost, 70 pixels after the diameter column.
constexpr int kPowerColumn = 216;
// The items come in table order: the three column heads, then Left with its three values, then
// Right with its three values, and each cell carries the x of its column.
constexpr DisplayItem kLensPrescription[] = {
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Doctor name : "), Lens::field("doctorName")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Doctor phone : "), Lens::field("doctorPhone")},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Base Curve "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kBaseCurveColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Diameter "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kDiameterColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Power "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPowerColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Left "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kEyeColumn},
    {K::Cell, "", Lens::field("leftBaseCurve"), kNoField, {kNoField, kNoField}, false, "", kBaseCurveColumn},
    {K::Cell, "", Lens::field("leftDiameter"), kNoField, {kNoField, kNoField}, false, "", kDiameterColumn},
    {K::Cell, "", Lens::field("leftPower"), kNoField, {kNoField, kNoField}, false, "", kPowerColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Right "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kEyeColumn},
    {K::Cell, "", Lens::field("rightBaseCurve"), kNoField, {kNoField, kNoField}, false, "", kBaseCurveColumn},
    {K::Cell, "", Lens::field("rightDiameter"), kNoField, {kNoField, kNoField}, false, "", kDiameterColumn},
    {K::Cell, "", Lens::field("rightPower"), kNoField, {kNoField, kNoField}, false, "", kPowerColumn},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Pupil: "), Lens::field("pupilDistance")},
};

using Library = CCardLibraryCard;
// The card number is a centred line under the library's name as heading.
constexpr DisplayItem kLibraryCard[] = {
    {K::Heading, "", Library::field("library")},
    {K::Centred, "", Library::field("libraryCardNumber")},
};

using Membership = CCardMembershipInfo;
// A heading with the company over three labelled rows.
constexpr DisplayItem kMembershipInfo[] = {
    {K::Heading, "", Membership::field("company")},
    // kept as the original wrote it: the text people see
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "IdNumber : "),
     Membership::field("idNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Telephone : "), Membership::field("telephone")},
    // kept as the original wrote it: the text people see
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "ExpiresOn : "),
     Membership::field("expiresOn")},
};

using Passport = CCardPassportInfo;
// Paired items start at 15, the same left edge as kLeft in the credit-card display.
constexpr int kPassportLeft = 15;
// The state code column begins 70 pixels after the left edge.
constexpr int kStateCodeColumn = 85;
// The passport number is the third column of its line, at 170.
constexpr int kPassportNoColumn = 170;
// At 140, the second cell of a pair starts left of the passport number column at 170.
constexpr int kPassportRight = 140;
// A line of caption cells is followed by a line of value cells at the same x positions; the value
// cells set the boolean slot to true, and the captions leave it false.
constexpr DisplayItem kPassportInfo[] = {
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Type "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportLeft},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "State Code "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kStateCodeColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Passport No "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportNoColumn},
    {K::Cell, "", Passport::field("type"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("stateCode"), kNoField, {kNoField, kNoField}, true, "", kStateCodeColumn},
    {K::Cell, "", Passport::field("passportNo"), kNoField, {kNoField, kNoField}, true, "", kPassportNoColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Surname "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportLeft},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Given Names : "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportRight},
    {K::Cell, "", Passport::field("surname"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("givenNames"), kNoField, {kNoField, kNoField}, true, "", kPassportRight},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Nationality : "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportLeft},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Sex : "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportRight},
    {K::Cell, "", Passport::field("nationality"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("sex"), kNoField, {kNoField, kNoField}, true, "", kPassportRight},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Date Of Birth: "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportLeft},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Birth Place: "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportRight},
    {K::Cell, "", Passport::field("dateOfBirth"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("placeOfBirth"), kNoField, {kNoField, kNoField}, true, "", kPassportRight},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Date Of Issue : "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportLeft},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Date Of Expiry : "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPassportRight},
    {K::Cell, "", Passport::field("dateOfIssue"), kNoField, {kNoField, kNoField}, true, "", kPassportLeft},
    {K::Cell, "", Passport::field("dateOfExpiry"), kNoField, {kNoField, kNoField}, true, "", kPassportRight},
};

using Password = CCardPassword;
// The password is the only hidden item; the other three items are labelled rows.
constexpr DisplayItem kPassword[] = {
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "System : "), Password::field("system")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Username : "), Password::field("username")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Access Info : "), Password::field("accessInfo")},
    {K::Hidden, "", Password::field("password")},
};

using Prescription = CCardPrescription;
// Eight labelled rows with no heading.
constexpr DisplayItem kPrescription[] = {
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Drug Name : "), Prescription::field("drugName")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Amount : "), Prescription::field("amount")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "When To Take : "), Prescription::field("whenToTake")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Brand : "), Prescription::field("brand")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Purchase Date : "), Prescription::field("purchaseDate")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Pharmacy : "), Prescription::field("pharmacy")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Doctor : "), Prescription::field("doctor")},
    // kept as the original wrote it: the text people see
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Doctors Phone : "),
     Prescription::field("doctorsPhone")},
};

using Serial = CCardSerialNumber;
// The product is the heading over five labelled rows.
constexpr DisplayItem kSerialNumber[] = {
    {K::Heading, "", Serial::field("product")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Brand : "), Serial::field("brand")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Serial Number : "), Serial::field("serialNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Model Number : "), Serial::field("modelNumber")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Purchase Location : "), Serial::field("purchaseLocation")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Purchase Date : "), Serial::field("purchaseDate")},
};

using Ssn = CCardSocialSecurityNumber;
// A fixed heading with no field; the number and the holder's name are centred, and the name item
// sets the boolean slot to true.
constexpr DisplayItem kSocialSecurity[] = {
    {K::Heading, QT_TRANSLATE_NOOP("CardDisplay", "Social Security")},
    {K::Centred, "", Ssn::field("ssn")},
    {K::Centred, "", Ssn::field("holderName"), kNoField, {kNoField, kNoField}, true},
};

using Software = CCardSoftwareSerialNumber;
// The software-type row has the label " : " and carries two fields, softwareTypeValue followed by
// softwareType.
constexpr DisplayItem kSoftwareSerial[] = {
    {K::Heading, "", Software::field("title")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Manufacturer : "), Software::field("manufacturer")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Version : "), Software::field("version")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", " : "), Software::field("softwareTypeValue"),
     Software::field("softwareType")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Purchase Date : "), Software::field("purchaseDate")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Purchased Form : "), Software::field("purchasedFrom")},
};

using VoiceMail = CCardVoiceMailInfo;
// The nine key items are Pair items, each with its own label. The password at the end is an
// ordinary labelled row, not a hidden value, so this layout gets no switch captions.
constexpr DisplayItem kVoiceMail[] = {
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Access Number : "), VoiceMail::field("accessNumber")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "Play : "), VoiceMail::field("play")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "Delete It : "), VoiceMail::field("deleteIt")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "Save : "), VoiceMail::field("save")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "Record : "), VoiceMail::field("record")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "Next : "), VoiceMail::field("next")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "Prev : "), VoiceMail::field("prev")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "Rewind : "), VoiceMail::field("rewind")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "FFwd : "), VoiceMail::field("ffwd")},
    {K::Pair, QT_TRANSLATE_NOOP("CardDisplay", "Help : "), VoiceMail::field("help")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Password : "), VoiceMail::field("password")},
};

using Voter = CCardVoterCard;
// Ward, precinct and issue date sit at x 15, 95 and 175.
constexpr int kWardColumn = 15;
constexpr int kPrecinctColumn = 95;
constexpr int kIssueDateColumn = 175;
// The senate and representative columns, at 85 and 150, start further in than the ward line's
// columns.
constexpr int kSenateColumn = 85;
constexpr int kRepresentativeColumn = 150;
// The two "State" cells share x 85 and 150 with "Senate" and "Representative", which follow them,
// and the last two values use the same two columns.
constexpr DisplayItem kVoterCard[] = {
    {K::Heading, "", Voter::field("holderName")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Voter Number : "), Voter::field("voterNumber")},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Ward : "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kWardColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Precinct : "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kPrecinctColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Issue Date : "),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kIssueDateColumn},
    {K::Cell, "", Voter::field("ward"), kNoField, {kNoField, kNoField}, false, "", kWardColumn},
    {K::Cell, "", Voter::field("precinct"), kNoField, {kNoField, kNoField}, false, "", kPrecinctColumn},
    {K::Cell, "", Voter::field("issueDate"), kNoField, {kNoField, kNoField}, false, "", kIssueDateColumn},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Voting Location : "), Voter::field("votingLocation")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Congress : "), Voter::field("congress")},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "State"),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kSenateColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "State"),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kRepresentativeColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Senate"),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kSenateColumn},
    {K::Cell,
     QT_TRANSLATE_NOOP("CardDisplay", "Representative"),
     kNoField,
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kRepresentativeColumn},
    {K::Cell, "", Voter::field("stateSenate"), kNoField, {kNoField, kNoField}, false, "", kSenateColumn},
    {K::Cell,
     "",
     Voter::field("stateRepresentative"),
     kNoField,
     {kNoField, kNoField},
     false,
     "",
     kRepresentativeColumn},
};

using Web = CCardWebSite;
// The URL is a link item with no prefix, unlike the contact email, and the password is hidden
// behind the password captions.
constexpr DisplayItem kWebSite[] = {
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Site Name : "), Web::field("siteName")},
    {K::Row, QT_TRANSLATE_NOOP("CardDisplay", "Username : "), Web::field("username")},
    {K::Link, QT_TRANSLATE_NOOP("CardDisplay", "URL : "), Web::field("url")},
    {K::Hidden, "", Web::field("password")},
};

// The entries follow the card-type names alphabetically, but the lookup searches the whole list,
// so order would matter only if a type were listed twice, in which case the first entry wins. Each
// table with a Hidden item gets a caption pair here. Free form has no items and sets the last
// flag, and the factory gives free-form cards their own display class before any lookup.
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

// Returns a pointer into the constant table, valid for the whole run, or null when no entry's type
// converts to typeId.
const CardDisplayLayout* cardDisplayLayout(int typeId)
{
    // Each entry's enum type is turned into an int id with typeIdOf, so that it can be compared
    // with the caller's id.
    const auto typeIdOfLayout = [](const CardDisplayLayout& layout) { return typeIdOf(layout.type); };
    const auto found = std::ranges::find(kLayouts, typeId, typeIdOfLayout);
    // found is a pointer into the array and is returned as it stands; only the end pointer becomes
    // null.
    return found == std::end(kLayouts) ? nullptr : found;
}
