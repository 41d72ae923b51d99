/*
 * Checks how a secret item maps onto a Password card. writeItemText puts the label in the card's
 * name and the service, user and server attributes in the system, username and accessInfo fields.
 * Every other attribute goes into the notes as a name=value line. itemTextOf reads all of it back,
 * and writeSecret and secretOf store the secret in the password field. The tests cover round trips
 * of awkward text, notes the person wrote, writes the card refuses, and attribute matching.
 */
#include "secrets/SecretItemCard.h"

#include "cards/CardPassword.h"

#include <gtest/gtest.h>

namespace {

// Copies the text's bytes one for one into a SecretBytes.
SecretBytes bytesOf(const std::string& text) { return SecretBytes(text.begin(), text.end()); }

} // namespace

TEST(SecretItemCard, LabelAndAttributesLiveInTheFieldsAndNotes)
{
    CCardPassword card;
    const SecretItemText text{"Mail at work",
                              {{"service", "smtp"},
                               {"user", "joe"},
                               {"server", "mail.example.com"},
                               {"port", "587"},
                               {"xdg:schema", "org.example.Mail"}}};
    // Writing the text and the secret are separate calls, and each reports success on its own.
    ASSERT_TRUE(writeItemText(card, text));
    ASSERT_TRUE(writeSecret(card, bytesOf("hunter2")));
    EXPECT_EQ(card.getName().str(), "Mail at work");
    EXPECT_EQ(card.text(CCardPassword::field("system")).str(), "smtp");
    EXPECT_EQ(card.text(CCardPassword::field("username")).str(), "joe");
    EXPECT_EQ(card.text(CCardPassword::field("accessInfo")).str(), "mail.example.com");
    EXPECT_EQ(card.text(CCardPassword::field("password")).str(), "hunter2");
    // Only port and xdg:schema have no field, so they alone reach the notes, one per line with no
    // trailing newline.
    EXPECT_EQ(card.getNotes().str(), "port=587\nxdg:schema=org.example.Mail");
    // Reading back gives the same five attributes, with the three field-backed ones taken from
    // their fields again.
    EXPECT_EQ(itemTextOf(card), text);
    EXPECT_EQ(secretOf(card), bytesOf("hunter2"));
}

TEST(SecretItemCard, EveryTextComesBackUnchanged)
{
    // Each case stresses the name=value notes format or the field mapping; all must come back
    // equal.
    const SecretAttributes cases[] = {
        {{"a=b", "c=d"}},                  // the separator in a name and in a value
        {{"path", "C:\\new\\table"}},      // the escape character
        {{"lines", "one\ntwo\r\nthree"}},  // line breaks
        {{"user", ""}, {"service", ""}},   // empty values of the fields' attributes stay attributes
        {{"", "nameless"}, {"ü", "€ 5"}},  // an empty name, text beyond ASCII
    };
    for (const SecretAttributes& attributes : cases) {
        CCardPassword card;
        const SecretItemText text{"label", attributes};
        ASSERT_TRUE(writeItemText(card, text));
        // The notes are printed on failure so the stored form can be seen.
        EXPECT_EQ(itemTextOf(card), text) << card.getNotes().str();
    }
}

TEST(SecretItemCard, ThePersonsOwnNotesStayAndCountAsNoAttributes)
{
    CCardPassword card;
    card.getNotes() = "Ask Ann before changing it.\nservice=old";
    // Only a line in name=value form counts as an attribute; the free sentence is ignored.
    EXPECT_EQ(itemTextOf(card).attributes, (SecretAttributes{{"service", "old"}}));
    ASSERT_TRUE(writeItemText(card, {"label", {{"app", "mail"}}}));
    // The person's own line stays, while the old attribute line is replaced by the new set.
    EXPECT_EQ(card.getNotes().str(), "Ask Ann before changing it.\napp=mail");
    // The new attributes have no service, so the system field is emptied rather than left at its
    // old value.
    EXPECT_TRUE(card.text(CCardPassword::field("system")).IsEmpty());
    EXPECT_EQ(itemTextOf(card).attributes, (SecretAttributes{{"app", "mail"}}));
}

TEST(SecretItemCard, TextsTheWalletCannotKeepLeaveTheCardAsItWas)
{
    CCardPassword card;
    ASSERT_TRUE(writeItemText(card, {"kept", {{"service", "kept"}}}));
    ASSERT_TRUE(writeSecret(card, bytesOf("kept")));
    // One secret holds bytes that are not text; the other holds an embedded NUL, built with an
    // explicit length of 3.
    for (const std::string& secret : {std::string("\xff\xfe"), std::string("a\0b", 3)})
        EXPECT_FALSE(writeSecret(card, bytesOf(secret)));
    EXPECT_FALSE(writeItemText(card, {"bad \xc3", {}}));
    EXPECT_FALSE(writeItemText(card, {"label", {{"service", "bad \xc3"}}}));
    // After every refused write, the card keeps the label, attributes and secret it had before.
    EXPECT_EQ(itemTextOf(card), (SecretItemText{"kept", {{"service", "kept"}}}));
    EXPECT_EQ(secretOf(card), bytesOf("kept"));
}

TEST(SecretItemCard, AnItemMatchesWhenItHoldsEveryWantedAttribute)
{
    const SecretAttributes item{{"service", "smtp"}, {"user", "joe"}};
    // An empty wanted set matches anything. Each wanted pair must be present with an exactly equal
    // value, and case counts.
    EXPECT_TRUE(attributesMatch(item, {}));
    EXPECT_TRUE(attributesMatch(item, {{"user", "joe"}}));
    EXPECT_TRUE(attributesMatch(item, item));
    EXPECT_FALSE(attributesMatch(item, {{"user", "Joe"}}));
    EXPECT_FALSE(attributesMatch(item, {{"user", "joe"}, {"port", "25"}}));
}
