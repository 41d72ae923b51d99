#include "EditorFixture.h"

#include "cards/CardKinds.h"
#include "cards/edit/CardKindPage.h"
#include "cards/edit/GeneratorOptions.h"
#include "cards/edit/KindPageTable.h"
#include "cards/edit/SecretFieldRow.h"
#include "support/RegistryScope.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

struct SecretCase {
    int typeId;
    int field;
    // What a generated secret must be: its length and whether only digits.
    int length;
    bool digitsOnly;
};

// The Bank Account's PIN takes 4 digits, the Web Site's password 20 characters of every class.
const SecretCase kSecretCases[] = {
    {0, CCardBankAccount::field("pin"), 4, true},
    {26, CCardWebSite::field("password"), 20, false},
};

} // namespace

TEST(SecretField, GenerateFillsTheFieldAsItsKindWantsAndTheStrengthFollowsTheText)
{
    // No generator choice is remembered yet.
    RegistryScope registry;
    ScriptedUserInterface ui;
    for (const SecretCase& secret : kSecretCases) {
        SCOPED_TRACE(secret.typeId);
        std::unique_ptr<CFieldCard> card = filledCard(secret.typeId);
        CCardKindPage page(secret.typeId, card.get());
        auto* edit = control<QLineEdit>(page, kFieldControlBase + secret.field);
        auto* generate = control<QPushButton>(page, kGenerateControlBase + secret.field);
        auto* strength = control<QLabel>(page, kStrengthControlBase + secret.field);
        ASSERT_TRUE(edit && generate && strength);
        EXPECT_EQ(generate->text(), "Generate");
        EXPECT_EQ(strength->text(), CSecretFieldRow::strengthText(edit->text()));

        std::set<QString> made;
        for (int round = 0; round < 20; ++round) {
            QTest::mouseClick(generate, Qt::LeftButton);
            const QString value = edit->text();
            made.insert(value);
            EXPECT_EQ(value.size(), secret.length);
            bool digits = true, letters = false;
            for (const QChar c : value) {
                digits = digits && c.isDigit();
                letters = letters || c.isLetter();
            }
            EXPECT_EQ(digits, secret.digitsOnly) << value.toStdString();
            EXPECT_EQ(letters, !secret.digitsOnly) << value.toStdString();
            EXPECT_EQ(strength->text(), CSecretFieldRow::strengthText(value));
        }
        // Twenty draws of even a 4-digit PIN do not all come out the same.
        EXPECT_GT(made.size(), 1u);

        // The strength follows what the user types, and is blank for an empty field.
        edit->clear();
        EXPECT_EQ(strength->text(), "");
        QTest::keyClicks(edit, "ab12");
        // 4 characters of digits and small letters: 4 x log2(36).
        EXPECT_EQ(strength->text(), "Strength: 20 bits");

        // The generated value is what the card takes.
        QTest::mouseClick(generate, Qt::LeftButton);
        const QString generated = edit->text();
        ASSERT_TRUE(page.confirm(ui));
        EXPECT_EQ(card->text(secret.field).str(), generated.toStdString());
    }
}

TEST(SecretField, OnlyPasswordAndPinFieldsHaveTheButton)
{
    std::unique_ptr<CFieldCard> card = filledCard(0);
    CCardKindPage page(0, card.get());
    EXPECT_EQ(page.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^id13[0-4][0-9]$"))).size(), 1);
    EXPECT_EQ(control<QPushButton>(page, kGenerateControlBase + CCardBankAccount::field("accountNumber")), nullptr);
}

TEST(GeneratorChoice, TheStoredFormReadsBackAndAnythingElseGivesTheDefaults)
{
    GeneratorChoice phrase;
    phrase.words = 6;
    GeneratorChoice letters;
    letters.rules = {32, false, true, true, false, true};
    for (const GeneratorChoice& choice : {GeneratorChoice(), phrase, letters}) {
        SCOPED_TRACE(choiceText(choice));
        EXPECT_EQ(parseChoice(choiceText(choice), GeneratorChoice()), choice);
    }
    EXPECT_EQ(choiceText(letters), "length=32;classes=lu;lookalikes=0;words=0");
    for (const char* wrong : {"length=0", "length=99999", "classes=dx", "words=65", "colour=red", "length"})
        EXPECT_FALSE(parseChoice(wrong, GeneratorChoice()).has_value()) << wrong;
}

// The window beside Generate: its choice makes the next secret, and the next
// editor of the same kind of field offers it again; a PIN offers its length only.
TEST(SecretField, TheGeneratorsOptionsMakeTheSecretAndAreRememberedForTheKindOfField)
{
    RegistryScope registry;
    const int password = CCardWebSite::field("password");
    {
        CCardKindPage page(26, nullptr);
        QTest::mouseClick(control<QToolButton>(page, kGeneratorOptionsControlBase + password), Qt::LeftButton);
        auto* options = page.findChild<CGeneratorOptions*>();
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(options->isVisible());
        options->length().setValue(32);
        options->classBox(3).setChecked(false);
        options->lookalikes().setChecked(true);
        options->close();
        QTest::mouseClick(control<QPushButton>(page, kGenerateControlBase + password), Qt::LeftButton);
        const QString made = control<QLineEdit>(page, kFieldControlBase + password)->text();
        EXPECT_EQ(made.size(), 32);
        for (const QChar c : made)
            EXPECT_TRUE(c.isLetterOrNumber() && !QStringLiteral("0OoIl1|").contains(c)) << made.toStdString();
    }
    {
        CCardKindPage again(26, nullptr);
        QTest::mouseClick(control<QToolButton>(again, kGeneratorOptionsControlBase + password), Qt::LeftButton);
        auto* options = again.findChild<CGeneratorOptions*>();
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->length().value(), 32);
        EXPECT_FALSE(options->classBox(3).isChecked());
        EXPECT_TRUE(options->lookalikes().isChecked());
        options->passphrase().setChecked(true);
        options->words().setValue(4);
        options->close();
        QTest::mouseClick(control<QPushButton>(again, kGenerateControlBase + password), Qt::LeftButton);
        EXPECT_EQ(control<QLineEdit>(again, kFieldControlBase + password)->text().count(u' '), 3);
    }
    // Another kind's password keeps its own first choice; a PIN shows its length only, at most its field's.
    CCardKindPage bank(0, nullptr);
    const int pin = CCardBankAccount::field("pin");
    QTest::mouseClick(control<QToolButton>(bank, kGeneratorOptionsControlBase + pin), Qt::LeftButton);
    auto* options = bank.findChild<CGeneratorOptions*>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->length().maximum(), 4);
    EXPECT_FALSE(options->passphrase().isVisibleTo(options));
    EXPECT_FALSE(options->classBox(0).isVisibleTo(options));
}
