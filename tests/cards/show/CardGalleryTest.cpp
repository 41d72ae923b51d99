// Renders filled cards of every kind into card-gallery/ beside the test
// program, to be looked at.
#include "cards/CardCatalogue.h"
#include "cards/CardKinds.h"
#include "cards/FieldCard.h"
#include "cards/show/CardDisplayFactory.h"
#include "cards/show/CardSound.h"
#include "cards/show/ShowCardDialog.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A sound player whose play and stop do nothing, so displays that take a player can be built
// without any audio.
class SilentPlayer : public ICardSoundPlayer {
public:
    void play(const std::string&) override {}
    void stop() override {}
};

// A text to set on one field, the index coming from the kind's field() lookup by name.
struct FieldValue {
    int field;
    const char* text;
};

// A numeric field value, set with setNumber rather than setText.
struct NumberValue {
    int field;
    int number;
};

// One picture to draw. file is both the PNG's base name and the card's name; typeId picks the
// kind.
struct GalleryCard {
    const char* file;
    int typeId;
    std::vector<FieldValue> values;
    // Hidden fields are drawn as hidden unless an entry asks for kShowHidden or kNothingHidden.
    int hiddenMode = CCard::kHideHidden;
    // Most entries have only texts, so the numbers default to none.
    std::vector<NumberValue> numbers = {};
};

// Every kind from 0 to 26 appears once, except kind 7, which appears three times: with a short
// provider name, with a long provider and long name on the card, and without a lost-card number or
// PIN. Some entries leave gaps on purpose: free-form has no values at all, emergency numbers fill
// the second custom value without its label, and general purpose skips its third pair. Car info
// and lens prescription also set numeric fields.
const GalleryCard kGallery[] = {
    {"bank-account", 0,
     {{CCardBankAccount::field("bankName"), "First Harbour Bank"},
      {CCardBankAccount::field("accountType"), "Checking"},
      {CCardBankAccount::field("accountNumber"), "0044 1287 5530"},
      {CCardBankAccount::field("sortCode"), "20-45-77"},
      {CCardBankAccount::field("swift"), "FHBKGB2L"},
      {CCardBankAccount::field("telephone"), "+44 20 7946 0321"},
      {CCardBankAccount::field("pin"), "4821"}},
     CCard::kShowHidden},
    {"car-info", 3,
     {{CCardCarInfo::field("year"), "2019"},
      {CCardCarInfo::field("make"), "Volvo"},
      {CCardCarInfo::field("model"), "V60 Cross Country"},
      {CCardCarInfo::field("licenceNumber"), "KD19 XRT"},
      {CCardCarInfo::field("expiresOn"), "03/2027"},
      {CCardCarInfo::field("vehicleNumber"), "YV1ZZ12345A678901"},
      {CCardCarInfo::field("insuranceCompany"), "Northgate Mutual"},
      {CCardCarInfo::field("policyNumber"), "NM-558-2201"},
      {CCardCarInfo::field("insurancePhone"), "0800 555 0199"},
      {CCardCarInfo::field("insuranceExpiresOn"), "11/2026"}},
     CCard::kHideHidden,
     {{CCardCarInfo::field("cylinders"), 3}}},
    {"clothes-sizes", 4,
     {{CCardClothesSize::field("sizeFor"), "Anna"},
      {CCardClothesSize::field("suit"), "38R"},
      {CCardClothesSize::field("waist"), "30"},
      {CCardClothesSize::field("inseam"), "32"},
      {CCardClothesSize::field("shoe"), "39"},
      {CCardClothesSize::field("pants"), "M"},
      {CCardClothesSize::field("shirt"), "S"},
      {CCardClothesSize::field("skirt"), "36"},
      {CCardClothesSize::field("neck"), "14"},
      {CCardClothesSize::field("glove"), "7"}}},
    {"password-hidden", 19,
     {{CCardPassword::field("system"), "Office VPN"},
      {CCardPassword::field("username"), "a.lindqvist"},
      {CCardPassword::field("accessInfo"), "vpn.example.org"},
      {CCardPassword::field("password"), "Tr0ub4dor&3"}}},
    {"software-serial", 23,
     {{CCardSoftwareSerialNumber::field("title"), "PhotoStudio Pro"},
      {CCardSoftwareSerialNumber::field("manufacturer"), "Lumen Works"},
      {CCardSoftwareSerialNumber::field("version"), "12.4"},
      {CCardSoftwareSerialNumber::field("softwareType"), "CDKey"},
      {CCardSoftwareSerialNumber::field("softwareTypeValue"), "QX7P-22LM-90AB"},
      {CCardSoftwareSerialNumber::field("purchaseDate"), "14/02/2025"},
      {CCardSoftwareSerialNumber::field("purchasedFrom"), "lumenworks.example"}}},
    {"social-security", 22,
     {{CCardSocialSecurityNumber::field("ssn"), "078-05-1120"},
      {CCardSocialSecurityNumber::field("holderName"), "Anna Lindqvist"}}},
    {"id-card", 13,
     {{CCardIdCard::field("cardTitle"), "Staff Card"},
      {CCardIdCard::field("countryOrOrganization"), "Harbour Hospital"},
      {CCardIdCard::field("idNumber"), "HH-004512"},
      {CCardIdCard::field("holderName"), "Anna Lindqvist"}}},
    {"contact", 6,
     {{CCardContact::field("title"), "Dr"},
      {CCardContact::field("firstName"), "Anna"},
      {CCardContact::field("lastName"), "Lindqvist"},
      {CCardContact::field("email"), "anna.lindqvist@example.org"},
      {CCardContact::field("company"), "Harbour Hospital"},
      {CCardContact::field("workPhone"), "+44 20 7946 0456"},
      {CCardContact::field("homePhone"), "+44 20 7946 0789"},
      {CCardContact::field("address"), "12 Quay Street"},
      {CCardContact::field("city"), "Bristol"},
      {CCardContact::field("state"), "Avon"},
      {CCardContact::field("zip"), "BS1 4DJ"},
      {CCardContact::field("country"), "United Kingdom"}}},
    {"emergency-numbers", 9,
     {{CCardEmergensyNumbers::field("fire"), "112"},
      {CCardEmergensyNumbers::field("ambulance"), "112"},
      {CCardEmergensyNumbers::field("police"), "101"},
      {CCardEmergensyNumbers::field("doctor"), "555 0134"},
      {CCardEmergensyNumbers::field("custom1"), "Vet"},
      {CCardEmergensyNumbers::field("customValue1"), "555 0188"},
      {CCardEmergensyNumbers::field("customValue2"), "no label"}}},
    {"free-form", 10, {}},
    {"general-purpose", 11,
     {{CCardGeneralPurpose::field("title"), "Gym Locker"},
      {CCardGeneralPurpose::field("label1"), "Locker"},
      {CCardGeneralPurpose::field("value1"), "42"},
      {CCardGeneralPurpose::field("label2"), "Code"},
      {CCardGeneralPurpose::field("value2"), "1-7-3"},
      {CCardGeneralPurpose::field("label4"), "Opening hours"},
      {CCardGeneralPurpose::field("value4"), "6:00 - 22:00"}}},
    {"lens-prescription", 15,
     {{CCardLensPrescription::field("doctorName"), "Dr Mira Holt"},
      {CCardLensPrescription::field("doctorPhone"), "+44 20 7946 0602"}},
     CCard::kNothingHidden,
     {{CCardLensPrescription::field("leftBaseCurve"), 86},
      {CCardLensPrescription::field("leftDiameter"), 142},
      {CCardLensPrescription::field("leftPower"), -275},
      {CCardLensPrescription::field("rightBaseCurve"), 87},
      {CCardLensPrescription::field("rightDiameter"), 140},
      {CCardLensPrescription::field("rightPower"), -300},
      {CCardLensPrescription::field("pupilDistance"), 62}}},
    {"voice-mail", 24,
     {{CCardVoiceMailInfo::field("accessNumber"), "+44 20 7946 0000"},
      {CCardVoiceMailInfo::field("play"), "1"},
      {CCardVoiceMailInfo::field("deleteIt"), "7"},
      {CCardVoiceMailInfo::field("save"), "9"},
      {CCardVoiceMailInfo::field("record"), "5"},
      {CCardVoiceMailInfo::field("next"), "#"},
      {CCardVoiceMailInfo::field("prev"), "4"},
      {CCardVoiceMailInfo::field("rewind"), "44"},
      {CCardVoiceMailInfo::field("ffwd"), "66"},
      {CCardVoiceMailInfo::field("help"), "0"},
      {CCardVoiceMailInfo::field("password"), "2580"}}},
    {"passport", 18,
     {{CCardPassportInfo::field("type"), "P"},
      {CCardPassportInfo::field("stateCode"), "GBR"},
      {CCardPassportInfo::field("passportNo"), "533380006"},
      {CCardPassportInfo::field("surname"), "Lindqvist"},
      {CCardPassportInfo::field("givenNames"), "Anna Maria"},
      {CCardPassportInfo::field("nationality"), "British"},
      {CCardPassportInfo::field("sex"), "F"},
      {CCardPassportInfo::field("dateOfBirth"), "04 May 1988"},
      {CCardPassportInfo::field("placeOfBirth"), "Bristol"},
      {CCardPassportInfo::field("dateOfIssue"), "12 Jan 2021"},
      {CCardPassportInfo::field("dateOfExpiry"), "12 Jan 2031"}}},
    {"voter-card", 25,
     {{CCardVoterCard::field("holderName"), "Anna Lindqvist"},
      {CCardVoterCard::field("voterNumber"), "VN-2231-884"},
      {CCardVoterCard::field("ward"), "12"},
      {CCardVoterCard::field("precinct"), "4B"},
      {CCardVoterCard::field("issueDate"), "01/2024"},
      {CCardVoterCard::field("votingLocation"), "Quay Street School"},
      {CCardVoterCard::field("congress"), "7"},
      {CCardVoterCard::field("stateSenate"), "18"},
      {CCardVoterCard::field("stateRepresentative"), "33"}}},
    {"credit-card-visa", 7,
     {{CCardCreditCard::field("cardNumber"), "4000 1234 5678 9010"},
      {CCardCreditCard::field("cardProvider"), "Northern Bank"},
      {CCardCreditCard::field("cardType"), "VISA"},
      {CCardCreditCard::field("expires"), "09/28"},
      {CCardCreditCard::field("nameOnCard"), "ANNA LINDQVIST"},
      {CCardCreditCard::field("lostCardNumber"), "+44 20 7946 0999"},
      {CCardCreditCard::field("pin"), "4321"}},
     CCard::kShowHidden},
    {"credit-card-long-provider", 7,
     {{CCardCreditCard::field("cardNumber"), "3700 123456 78901"},
      {CCardCreditCard::field("cardProvider"), "First Cooperative Savings Bank"},
      {CCardCreditCard::field("cardType"), "American Express"},
      {CCardCreditCard::field("expires"), "11/27"},
      {CCardCreditCard::field("nameOnCard"), "JOHAN ALEXANDER BERGSTROM-LINDQVIST"},
      {CCardCreditCard::field("lostCardNumber"), "+44 20 7946 0111"},
      {CCardCreditCard::field("pin"), "9876"}}},
    {"credit-card-unlisted", 7,
     {{CCardCreditCard::field("cardNumber"), "6011 0000 0000 0004"},
      {CCardCreditCard::field("cardProvider"), "Corner Credit"},
      {CCardCreditCard::field("cardType"), "Store Card"},
      {CCardCreditCard::field("expires"), "01/30"},
      {CCardCreditCard::field("nameOnCard"), "A LINDQVIST"}}},
    {"birthday", 1, {{CCardBirthdayCard::field("person"), "Anna Lindqvist"}, {CCardBirthdayCard::field("birthday"), "4 May"}}},
    {"calling-card", 2,
     {{CCardCalling::field("cardProvider"), "Harbour Telecom"},
      {CCardCalling::field("accessNumber"), "0800 555 0100"},
      {CCardCalling::field("cardNumber"), "7731 2284 0091"},
      {CCardCalling::field("lostCardNumber"), "0800 555 0111"},
      {CCardCalling::field("pin"), "2580"}}},
    {"combination-lock", 5,
     {{CCardCombinationLock::field("lock"), "Bike lock"},
      {CCardCombinationLock::field("location"), "Garage"},
      {CCardCombinationLock::field("combination"), "3-1-4"}},
     CCard::kShowHidden},
    {"drivers-license", 8,
     {{CCardDriversLicense::field("licenseNumber"), "LINDQ805048A99ZX"},
      {CCardDriversLicense::field("location"), "Bristol"},
      {CCardDriversLicense::field("dateIssued"), "02/03/2019"},
      {CCardDriversLicense::field("expirationDate"), "01/03/2029"}}},
    {"health-numbers", 12,
     {{CCardHealthNumbers::field("idNumber"), "943 476 5919"},
      {CCardHealthNumbers::field("group"), "B"},
      {CCardHealthNumbers::field("plan"), "Family Plus"},
      {CCardHealthNumbers::field("telephone"), "0800 555 0133"},
      {CCardHealthNumbers::field("planSponsor"), "Harbour Hospital"}}},
    {"insurance-policy", 14,
     {{CCardInsurancePolicy::field("insuranceCompany"), "Northgate Mutual"},
      {CCardInsurancePolicy::field("policyNumber"), "NM-771-0042"},
      {CCardInsurancePolicy::field("type"), "Home"},
      {CCardInsurancePolicy::field("expiresOn"), "30/06/2026"},
      {CCardInsurancePolicy::field("telephone"), "0800 555 0199"}}},
    {"library-card", 16,
     {{CCardLibraryCard::field("library"), "Central Library"},
      {CCardLibraryCard::field("libraryCardNumber"), "2 1187 00442 6631"}}},
    {"membership-info", 17,
     {{CCardMembershipInfo::field("company"), "Skyline Airways"},
      {CCardMembershipInfo::field("idNumber"), "SK 4410 2298"},
      {CCardMembershipInfo::field("telephone"), "+44 20 7946 0222"},
      {CCardMembershipInfo::field("expiresOn"), "12/2027"}}},
    {"prescription", 20,
     {{CCardPrescription::field("drugName"), "Amoxicillin 500 mg"},
      {CCardPrescription::field("amount"), "21 capsules"},
      {CCardPrescription::field("whenToTake"), "3 times a day"},
      {CCardPrescription::field("brand"), "Generic"},
      {CCardPrescription::field("purchaseDate"), "02/12/2026"},
      {CCardPrescription::field("pharmacy"), "Quay Pharmacy"},
      {CCardPrescription::field("doctor"), "Dr Mira Holt"},
      {CCardPrescription::field("doctorsPhone"), "+44 20 7946 0602"}}},
    {"serial-number", 21,
     {{CCardSerialNumber::field("product"), "Espresso Machine"},
      {CCardSerialNumber::field("brand"), "Caffettiera"},
      {CCardSerialNumber::field("serialNumber"), "CF-2291-88310"},
      {CCardSerialNumber::field("modelNumber"), "EX-400"},
      {CCardSerialNumber::field("purchaseLocation"), "Harbour Home Store"},
      {CCardSerialNumber::field("purchaseDate"), "20/11/2024"}}},
    {"web-site", 26,
     {{CCardWebSite::field("siteName"), "Corner Shop"},
      {CCardWebSite::field("username"), "ann"},
      {CCardWebSite::field("url"), "www.example.org"},
      {CCardWebSite::field("password"), "hunter2"}},
     CCard::kShowHidden},
};

// Draws each gallery entry to a PNG so its layout can be looked at. The test itself only checks
// that a display is built, that it paints some text when the card has values, and that the file is
// written.
TEST(CardGalleryTest, RendersEveryKind)
{
    // Declared before the loop, so it outlives every display built inside it.
    SilentPlayer sound;
    // The folder is relative to the current working directory. mkpath also succeeds when it
    // already exists, so reruns overwrite the old pictures.
    QDir().mkpath("card-gallery");
    for (const GalleryCard& entry : kGallery) {
        auto card = createCard(entry.typeId);
        // A reference dynamic_cast throws std::bad_cast if a kind's card is not a CFieldCard, so
        // every kind in the gallery must be a field card.
        auto& fields = dynamic_cast<CFieldCard&>(*card);
        for (const FieldValue& value : entry.values)
            fields.setText(value.field, CString(value.text));
        // Numbers are set after the texts, so an entry that gives both for one field ends with the
        // number.
        for (const NumberValue& value : entry.numbers)
            fields.setNumber(value.field, value.number);
        // Run once after every text and number is in place, so the rules see the card's complete
        // values.
        fields.applyEditRules();
        // The card name is the file name, so each picture shows which entry it is.
        card->setName(CString(entry.file));
        // The same notes on every card, so any display that draws notes has something to draw.
        card->getNotes() = CString("Kept in the top drawer.");
        // The hidden mode is set last, just before the display is built.
        card->setHiddenMode(entry.hiddenMode);
        // The display is built for the card with the silent player, a folder path and no parent;
        // the unique_ptr deletes it at the end of each pass.
        std::unique_ptr<CShowCardDialog> display(createCardDisplay(*card, sound, CString("C:\\Keldra"), nullptr));
        // ASSERT ends the test at the first kind without a display, since the lines below would
        // dereference it.
        ASSERT_TRUE(display) << entry.file;
        // grab() renders the widget into a pixmap without it being shown.
        const QImage shot = display->grab().toImage();
        // Checked after grab() has painted the display. Free-form, with no values, is exempt; any
        // other entry must put some text on the display.
        EXPECT_TRUE(entry.values.empty() || !display->paintedTexts().isEmpty()) << entry.file;
        // The .png suffix picks the format, and a failed save names its entry.
        EXPECT_TRUE(shot.save(QString("card-gallery/%1.png").arg(entry.file))) << entry.file;
    }
}

} // namespace
