// The editor's secret fields: hidden behind dots until the eye beside them
// shows them (by mouse or keyboard), and wide enough for a 40-character password.
#include "EditorFixture.h"

#include "cards/CardKinds.h"
#include "cards/edit/CardKindPage.h"
#include "cards/edit/KindPageTable.h"
#include "cards/edit/SecretFieldRow.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(SecretReveal, TheEyeShowsAndHidesTheSecretByMouseAndKeyboard)
{
    // Each case gives a card kind, its secret field's index and the word the eye's accessible name
    // uses for that field.
    const struct {
        int typeId;
        int field;
        const char* secretName;
    } cases[] = {
        {0, CCardBankAccount::field("pin"), "PIN"},
        {19, CCardPassword::field("password"), "password"},
        {26, CCardWebSite::field("password"), "password"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        // A null card is enough: the page builds its controls without one.
        CCardKindPage page(c.typeId, nullptr);
        // Controls are found by a base id plus the field index, so each secret field has its own
        // edit and its own eye.
        auto* edit = control<QLineEdit>(page, kFieldControlBase + c.field);
        auto* eye = control<QToolButton>(page, kRevealControlBase + c.field);
        ASSERT_TRUE(edit && eye);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(eye->accessibleName(), QStringLiteral("Show the %1").arg(c.secretName));
        // After the click the name changes to "Hide the ...", so it always tells what the next
        // press does.
        QTest::mouseClick(eye, Qt::LeftButton);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(eye->accessibleName(), QStringLiteral("Hide the %1").arg(c.secretName));
        // The eye must be reachable by Tab; Space on the focused button toggles it like a click.
        EXPECT_NE(eye->focusPolicy() & Qt::TabFocus, 0);
        QTest::keyClick(eye, Qt::Key_Space);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    }
}

TEST(SecretReveal, APasswordFieldShowsFortyCharactersWhole)
{
    const QString password = QStringLiteral("Tr0ub4dor&3-correct-horse-battery-staple");
    // The sample is exactly the row's stated length, so the test checks the width the row
    // promises.
    ASSERT_EQ(password.size(), CSecretFieldRow::kShownPasswordLength);
    CCardKindPage page(26, nullptr);
    // Sized to its hint and shown so the edit gets its laid-out width rather than a default.
    page.resize(page.sizeHint());
    page.show();
    auto* edit = control<QLineEdit>(page, kFieldControlBase + CCardWebSite::field("password"));
    control<QToolButton>(page, kRevealControlBase + CCardWebSite::field("password"))->click();
    edit->setText(password);
    edit->setCursorPosition(0);
    // The whole text lies inside the box: the cursor at its end is still within it.
    const QRect text = edit->rect();
    // The box must be at least the text's advance plus 8 pixels, leaving room for the frame and
    // margins.
    EXPECT_GE(text.width(), edit->fontMetrics().horizontalAdvance(password) + 8);
    edit->setCursorPosition(password.size());
    EXPECT_TRUE(text.contains(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
}

} // namespace
