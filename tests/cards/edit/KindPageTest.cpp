/*
 * Checks the kind page, the editor page built from a per-kind table of controls over a card's
 * name, notes and fields. A page is made from a type id and either a card to fill from or null for
 * a new card. confirm() writes the controls back to that card, or builds a new card that
 * takeNewCard() hands over. The tests cover the table itself, an untouched round trip for every
 * kind, input limits and their notes while typing or pasting, values already longer than a limit,
 * editable lists, and how notes and numbers are read back.
 */
#include "EditorFixture.h"

#include "cards/CardCatalogue.h"
#include "cards/CardKinds.h"
#include "cards/edit/CardKindPage.h"
#include "cards/edit/InputLimit.h"
#include "cards/edit/KindPageTable.h"
#include "zenthoLib/Ui/QtText.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every stored value of a card, with its name and notes.
std::vector<std::string> snapshot(const CFieldCard& card)
{
    // Name and notes come first, then each field's text in field order, so two snapshots are equal
    // only if nothing was changed.
    std::vector<std::string> values{card.getName().str(), card.getNotes().str()};
    for (int field = 0; field < card.fieldCount(); ++field)
        values.push_back(card.fieldText(field).str());
    return values;
}

// Fields the page has no control for: the enumeration indexes (worked out by the card) and the software's support info.
bool editedOnPage(const CFieldCard& card, int field)
{
    // The card works out the enumeration index field itself, so no control edits it.
    if (field == card.getKind().enumeration.indexField)
        return false;
    const bool software = card.getTypeId() == typeIdOf(CardType::SoftwareSerialNumber);
    return !(software && field == CCardSoftwareSerialNumber::field("supportInfo"));
}

} // namespace

// Each kind's page must exist and carry the kind's type. Every control must point at the name, the
// notes, a row title or a field index within the kind. One past the last type id has no page.
TEST(KindPage, EveryKindHasOnePageOverItsOwnFields)
{
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        const CardKind& kind = *cardKind(typeId);
        const KindPage* page = kindPage(typeId);
        ASSERT_NE(page, nullptr) << kind.displayName;
        EXPECT_EQ(page->type, kind.type) << kind.displayName;
        for (const PageControl& control : page->controls) {
            const bool noOwnField =
                control.field == kNameField || control.field == kNotesField || control.type == PageControlType::RowTitle;
            EXPECT_TRUE(noOwnField || (control.field >= 0 && control.field < static_cast<int>(kind.fields.size())))
                << kind.displayName << " " << control.caption;
        }
    }
    EXPECT_EQ(kindPage(kCardTypeCount), nullptr);
}

TEST(KindPage, EveryKindFillsFromACardAndHandsBackTheSameValues)
{
    ScriptedUserInterface ui;
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        SCOPED_TRACE(typeId);
        std::unique_ptr<CFieldCard> card = filledCard(typeId);
        const std::vector<std::string> before = snapshot(*card);
        CCardKindPage page(typeId, card.get());
        EXPECT_NE(control<QLineEdit>(page, kNameControlId), nullptr);
        EXPECT_NE(control<QPlainTextEdit>(page, kNotesControlId), nullptr);
        for (int field = 0; field < card->fieldCount(); ++field) {
            // A Boolean field has no control of its own; the page's small-font control is looked
            // up for it instead.
            const bool fontChoice = card->fieldType(field) == FieldType::Boolean;
            if (editedOnPage(*card, field)) {
                EXPECT_NE(control<QWidget>(page, fontChoice ? kSmallFontControlId : kFieldControlBase + field), nullptr) << field;
            }
        }
        // A page filled from a card and confirmed untouched must succeed, show no message and
        // leave every value exactly as it was.
        ASSERT_TRUE(page.confirm(ui));
        EXPECT_TRUE(page.lastConfirmationSucceeded());
        EXPECT_EQ(snapshot(*card), before);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A new passport holds no sex until one is chosen; the date it was issued
// is captioned as such (the stored field is the same).
TEST(KindPage, ANewCardStartsWithTheDefaultNameAndTakesTheValuesOnConfirmation)
{
    const int sex = kFieldControlBase + CCardPassportInfo::field("sex");
    // A null choice leaves the sex list untouched, which must store an empty text.
    const struct {
        const char* chosen;
        const char* stored;
    } cases[] = {{nullptr, ""}, {"Female", "Female"}, {"Male", "Male"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ScriptedUserInterface ui;
        // A null card puts the page in create mode, with the kind's default name already filled
        // in.
        CCardKindPage page(18, nullptr);
        EXPECT_EQ(control<QLineEdit>(page, kNameControlId)->text(), "Passport Info");
        auto* sexes = control<QComboBox>(page, sex);
        EXPECT_EQ(sexes->currentText(), "");
        // The list starts on its blank entry and holds that blank plus two choices.
        EXPECT_EQ(sexes->count(), 3);
        if (c.chosen)
            sexes->setCurrentText(QString::fromLatin1(c.chosen));
        control<QLineEdit>(page, kFieldControlBase + CCardPassportInfo::field("surname"))->setText("Lindqvist");
        ASSERT_TRUE(page.confirm(ui));
        std::unique_ptr<CCard> made = page.takeNewCard();
        ASSERT_NE(made, nullptr);
        const auto& passport = dynamic_cast<const CCardPassportInfo&>(*made);
        EXPECT_EQ(passport.getName(), "Passport Info");
        EXPECT_EQ(passport.text(CCardPassportInfo::field("surname")), "Lindqvist");
        EXPECT_EQ(passport.text(CCardPassportInfo::field("sex")), c.stored);
    }
    CCardKindPage page(18, nullptr);
    const auto labels = page.findChildren<QLabel*>();
    const auto issue = std::find_if(labels.begin(), labels.end(),
                                    [](const QLabel* label) { return label->text() == "Date of issue:"; });
    ASSERT_NE(issue, labels.end());
    // The caption's buddy is the date-of-issue field, so the label is tied to the field the card
    // stores.
    EXPECT_EQ((*issue)->buddy(), control<QWidget>(page, kFieldControlBase + CCardPassportInfo::field("dateOfIssue")));
}

// The limits hold while the person types or pastes, and what they cut is
// not lost in silence: the field says why, under it and to a screen reader.
TEST(KindPage, LimitsHoldWhileTypingAndTheFieldSaysWhatTheyCut)
{
    const QString full15 = QStringLiteral("This field takes at most 15 characters: the rest was left out.");
    struct Case {
        int typeId;
        int field;
        const char* typed;
        const char* kept;
        QString note;
    };
    // Each case types into a new page and states what must remain and the note shown. Over a limit
    // the extra characters are dropped, so the 16-character number loses its last 0. A digits-only
    // field drops letters, so 19a9x7 keeps 1997. The 15-character telephone fits and leaves no
    // note.
    const Case cases[] = {
        {0, CCardBankAccount::field("pin"), "12345", "1234", QStringLiteral("This field takes at most 4 characters: the rest was left out.")},
        {2, CCardCalling::field("pin"), "123456", "1234", QStringLiteral("This field takes at most 4 characters: the rest was left out.")},
        {7, CCardCreditCard::field("pin"), "12345678", "123456", QStringLiteral("This field takes at most 6 characters: the rest was left out.")},
        {7, CCardCreditCard::field("lostCardNumber"), "+44 20 7946 0000", "+44 20 7946 000", full15},
        {3, CCardCarInfo::field("year"), "19a9x7", "1997", QStringLiteral("Only digits go here.")},
        {18, CCardPassportInfo::field("type"), "PX", "P", QStringLiteral("This field takes at most 1 character: the rest was left out.")},
        {0, CCardBankAccount::field("telephone"), "+44 20 7946 000", "+44 20 7946 000", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CCardKindPage page(c.typeId, nullptr);
        page.show();
        QLineEdit* edit = control<QLineEdit>(page, kFieldControlBase + c.field);
        ASSERT_NE(edit, nullptr);
        // keyClicks sends one key at a time, so the limit is applied as each character arrives.
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(edit->accessibleDescription(), c.note);
        // The same note is shown as the tooltip; hiding it stops one case's tooltip from being
        // read in the next.
        EXPECT_EQ(QToolTip::text(), c.note);
        QToolTip::hideText();
    }

    // A paste that does not fit keeps what fits and says so.
    CCardKindPage credit(7, nullptr);
    credit.show();
    QLineEdit* lost = control<QLineEdit>(credit, kFieldControlBase + CCardCreditCard::field("lostCardNumber"));
    QGuiApplication::clipboard()->setText(QStringLiteral("+44 20 7946 0000 ext 12"));
    // 23 pasted characters in a field of 15 keep the first 15 and carry the same note as typing.
    lost->paste();
    EXPECT_EQ(lost->text(), "+44 20 7946 000");
    EXPECT_EQ(lost->accessibleDescription(), full15);

    CCardKindPage software(23, nullptr);
    software.show();
    auto* notes = control<QPlainTextEdit>(software, kNotesControlId);
    // Notes of this kind take 30 characters, so 40 typed keys leave 30.
    QTest::keyClicks(notes, QString(40, u'n'));
    EXPECT_EQ(notes->toPlainText().size(), 30);
    EXPECT_EQ(notes->accessibleDescription(), QStringLiteral("This field takes at most 30 characters: the rest was left out."));
}

// A value the field did not get from the keyboard is shown whole and marked
// as longer than the field takes; typing does not lengthen it, deleting
// shortens it, and below the limit typing stops at the limit again.
TEST(KindPage, AValueLongerThanItsFieldIsShownWholeAndTypingDoesNotLengthenIt)
{
    const QString name45 = QStringLiteral("Webmail of the family, imported from KeePassX");
    ASSERT_EQ(name45.size(), 45);
    std::unique_ptr<CFieldCard> card = filledCard(19);
    card->setName(fromQString(name45));
    CCardKindPage page(19, card.get());
    page.show();
    auto* name = control<QLineEdit>(page, kNameControlId);
    EXPECT_EQ(name->text(), name45);
    // All 45 characters are shown, and a visible action on the field marks them as over the limit
    // of 30.
    EXPECT_TRUE(longerThanLimit(*name));
    auto* mark = name->findChild<QAction*>(QStringLiteral("longerThanLimit"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    const QString longer =
        QStringLiteral("45 characters, more than the 30 the Windows program's editor takes: kept whole.");
    EXPECT_EQ(mark->toolTip(), longer);
    EXPECT_EQ(name->accessibleDescription(), longer);

    name->setFocus();
    name->end(false);
    // A key typed at the end is removed again, so the text stays at 45 and the note becomes the
    // plain limit note.
    QTest::keyClicks(name, "x");
    EXPECT_EQ(name->text(), name45);
    EXPECT_EQ(name->accessibleDescription(),
              QStringLiteral("This field takes at most 30 characters: the rest was left out."));
    // 16 backspaces take 45 characters down to 29, below the limit of 30, so the mark goes away.
    for (int i = 0; i < 16; ++i)
        QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), name45.left(29));
    EXPECT_FALSE(longerThanLimit(*name));
    EXPECT_FALSE(mark->isVisible());
    // Below the limit typing works again up to it: y brings the text to 30 and z is cut.
    QTest::keyClicks(name, "yz");
    EXPECT_EQ(name->text(), name45.left(29) + u'y');

    // Several lines: a character typed in the middle of longer notes goes again, and the rest stays.
    std::unique_ptr<CFieldCard> software = filledCard(23);
    const QString notes40 = QStringLiteral("Licence for two seats, renewed every May");
    software->getNotes() = fromQString(notes40);
    CCardKindPage softwarePage(23, software.get());
    softwarePage.show();
    auto* notes = control<QPlainTextEdit>(softwarePage, kNotesControlId);
    EXPECT_EQ(notes->toPlainText(), notes40);
    EXPECT_TRUE(longerThanLimit(*notes));
    // A multi-line box marks an over-long value with a child label rather than an action.
    EXPECT_TRUE(notes->findChild<QLabel*>(QStringLiteral("longerThanLimit"))->isVisibleTo(notes));
    QTextCursor at = notes->textCursor();
    // The character is typed in the middle of the text at position 8; it is removed again and the
    // text after it stays.
    at.setPosition(8);
    notes->setTextCursor(at);
    QTest::keyClicks(notes, "Z");
    EXPECT_EQ(notes->toPlainText(), notes40);
    EXPECT_EQ(notes->accessibleDescription(),
              QStringLiteral("This field takes at most 30 characters: the rest was left out."));

    // An editable list takes the card's own longer text whole, also when chosen again.
    std::unique_ptr<CFieldCard> credit = filledCard(7);
    const QString type40 = QStringLiteral("Gold card of the travel club, metal one.");
    credit->setText(CCardCreditCard::field("cardType"), fromQString(type40));
    credit->applyEditRules();
    CCardKindPage creditPage(7, credit.get());
    auto* list = control<QComboBox>(creditPage, kFieldControlBase + CCardCreditCard::field("cardType"));
    EXPECT_EQ(list->currentText(), type40);
    EXPECT_TRUE(longerThanLimit(*list->lineEdit()));
    // Picking another entry and then index 1 again brings back all 40 characters, because the
    // card's own text sits at index 1 of the list.
    list->setCurrentIndex(2);
    list->setCurrentIndex(1);
    EXPECT_EQ(list->currentText(), type40);
}

// A password or a lock's combination takes a passphrase of 128 characters;
// a PIN keeps the Windows program's limit.
TEST(KindPage, SecretFieldsTakeAPassphraseOf128Characters)
{
    const struct {
        int typeId;
        int field;
        int takes;
    } cases[] = {
        {19, CCardPassword::field("password"), 128},
        {5, CCardCombinationLock::field("combination"), 128},
        {0, CCardBankAccount::field("pin"), 4},
    };
    ScriptedUserInterface ui;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        std::unique_ptr<CFieldCard> card = filledCard(c.typeId);
        CCardKindPage page(c.typeId, card.get());
        page.show();
        auto* edit = control<QLineEdit>(page, kFieldControlBase + c.field);
        // The filled value is cleared first so the count starts from an empty field.
        edit->clear();
        const QString passphrase = QString(140, u'p');
        QTest::keyClicks(edit, passphrase);
        EXPECT_EQ(edit->text(), passphrase.left(c.takes));
        ASSERT_TRUE(page.confirm(ui));
        // The stored text is measured in bytes, which equals characters here since every typed
        // character is p.
        EXPECT_EQ(card->text(c.field).view().size(), static_cast<std::size_t>(c.takes));
    }
}

// The editor holds what is typed to its fields' limits and applies no length
// rule of the card: each rule must then be no tighter than its field's limit.
TEST(KindPage, NoLengthRuleIsTighterThanItsField)
{
    // Each length rule of every kind needs a control on its field with a positive limit no greater
    // than the rule's maximum. Otherwise text the editor lets through could break a rule that the
    // editor does not check.
    for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
        const CardKind& kind = *cardKind(typeId);
        for (const LengthRule& rule : kind.lengthRules) {
            const auto& controls = kindPage(typeId)->controls;
            const auto control = std::find_if(controls.begin(), controls.end(),
                                              [&](const PageControl& c) { return c.field == rule.field; });
            ASSERT_NE(control, controls.end()) << kind.displayName;
            EXPECT_GT(control->limit, 0) << kind.displayName;
            EXPECT_LE(control->limit, rule.maxChars) << kind.displayName;
        }
    }
}

// Changed notes keep the card's line ends and every character the box does
// not show as it stores it (a non-breaking space, a line separator).
TEST(KindPage, ChangedNotesKeepTheirLineEndsAndCharacters)
{
    ScriptedUserInterface ui;
    std::unique_ptr<CFieldCard> card = filledCard(19);
    // The stored notes end their lines with a carriage return and line feed, and hold two
    // multi-byte characters.
    card->getNotes() = "Line one\r\nno\xC2\xA0"
                       "break\xE2\x80\xA8"
                       "end";
    CCardKindPage page(19, card.get());
    page.show();
    auto* notes = control<QPlainTextEdit>(page, kNotesControlId);
    notes->moveCursor(QTextCursor::End);
    // A character, a new line and more text are added at the end.
    QTest::keyClicks(notes, "!");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "more");
    ASSERT_TRUE(page.confirm(ui));
    // The untouched part keeps its bytes, and the typed Return is stored as carriage return plus
    // line feed, like the card's own line end.
    EXPECT_EQ(card->getNotes(), "Line one\r\nno\xC2\xA0"
                                "break\xE2\x80\xA8"
                                "end!\r\nmore");
}

TEST(KindPage, EditableListsOfferTheCardsOwnText)
{
    struct Case {
        int typeId;
        int field;
        const char* text;
        std::vector<QString> entries;
    };
    const QString makers[] = {"American Express", "Dinner's Club", "Discover", "MasterCard", "Switch", "VISA"};
    std::vector<QString> creditGold{"", "Gold"};
    creditGold.insert(creditGold.end(), std::begin(makers), std::end(makers));
    std::vector<QString> creditListed{""};
    creditListed.insert(creditListed.end(), std::begin(makers), std::end(makers));
    // A text missing from the list is added at index 1 after the blank, as with Gold and Boat.
    // visa differs from a listed entry only in case, so it adds nothing, yet the card's spelling
    // is shown. For the bank account type, Pension takes the blank's place, while the listed IRA
    // keeps the blank.
    const Case cases[] = {
        {7, CCardCreditCard::field("cardType"), "Gold", creditGold},
        {7, CCardCreditCard::field("cardType"), "visa", creditListed},
        {14, CCardInsurancePolicy::field("type"), "Boat", {"", "Boat", "Auto", "Health", "Home", "Liability", "Life"}},
        {0, CCardBankAccount::field("accountType"), "Pension",
         {"Pension", "401K", "Brokerage", "Checking", "Chequing", "IRA", "Money Market", "Saving"}},
        {0, CCardBankAccount::field("accountType"), "IRA",
         {"", "401K", "Brokerage", "Checking", "Chequing", "IRA", "Money Market", "Saving"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<CFieldCard> card = filledCard(c.typeId);
        card->setText(c.field, c.text);
        card->applyEditRules();
        CCardKindPage page(c.typeId, card.get());
        auto* list = control<QComboBox>(page, kFieldControlBase + c.field);
        std::vector<QString> entries;
        for (int i = 0; i < list->count(); ++i)
            entries.push_back(list->itemText(i));
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.text));
    }
    CCardKindPage fresh(7, nullptr);
    // A new credit card page starts on the blank first entry.
    EXPECT_EQ(control<QComboBox>(fresh, kFieldControlBase + CCardCreditCard::field("cardType"))->currentIndex(), 0);
}

TEST(KindPage, LensValuesAreReadAsTheirLeadingNumber)
{
    ScriptedUserInterface ui;
    std::unique_ptr<CFieldCard> card = filledCard(15);
    CCardKindPage page(15, card.get());
    using Lens = CCardLensPrescription;
    // Each text is read as its leading whole number: -2x gives -2, abc has none and gives 0, and
    // the space before 62 is skipped.
    const std::pair<int, const char*> typed[] = {
        {Lens::field("leftPower"), "-2x"}, {Lens::field("rightPower"), "abc"}, {Lens::field("pupilDistance"), " 62"}};
    for (const auto& [field, text] : typed)
        control<QLineEdit>(page, kFieldControlBase + field)->setText(QString::fromLatin1(text));
    // The list stores its index, so choosing the first entry stores 0.
    control<QComboBox>(page, kFieldControlBase + Lens::field("lensType"))->setCurrentIndex(0);
    ASSERT_TRUE(page.confirm(ui));
    EXPECT_EQ(card->number(Lens::field("leftPower")), -2);
    EXPECT_EQ(card->number(Lens::field("rightPower")), 0);
    EXPECT_EQ(card->number(Lens::field("pupilDistance")), 62);
    EXPECT_EQ(card->number(Lens::field("lensType")), 0);
}
