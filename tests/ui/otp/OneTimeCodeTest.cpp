// The shown card's one-time code in the windows: the live code and its
// countdown beside the card (never the secret), and Copy One-Time Code
// (Ctrl+T, and the card's context menu) onto the clipboard.
#include "support/NodeEdits.h"
#include "ui/frame/FrameFixture.h"

#include "cards/FieldCard.h"
#include "cards/show/OtpCodeBar.h"
#include "cards/show/ShowCardDialog.h"
#include "frame/CommandIds.h"
#include "otp/OtpCommands.h"
#include "support/ShotFolder.h"
#include "views/CardView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace {

// RFC 6238's SHA-1 key: 287082 at 59 s (1 s left), 359152 from 60 s.
constexpr const char* kCodeLine = "otpauth://totp/Mail:anna?secret=GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ&issuer=Mail";

class OneTimeCodeTest : public FrameTest {
protected:
    ~OneTimeCodeTest() override { QGuiApplication::clipboard()->clear(); }

    CCard& cardWithNotes(const char* name, const char* notes)
    {
        CCard& card = addCard(doc->getRoot(), 26, name);
        EXPECT_TRUE(editCard(*doc, card, [&](CCard& edited) { edited.getNotes() = notes; }));
        return card;
    }
    void show(CCard& card)
    {
        frame->select(nullptr, &doc->getRoot(), &card, nullptr);
        QApplication::processEvents();
    }
};

TEST_F(OneTimeCodeTest, TheCardShowsItsLiveCodeBesideItAndNeverTheSecret)
{
    openFrame();
    frame->resize(760, 620);
    CCard& mail = cardWithNotes("Mail", (std::string("Recovery codes in the drawer.\n") + kCodeLine).c_str());
    ASSERT_TRUE(editCard(*doc, mail, [](CCard& edited) {
        for (const auto& [field, value] :
             {std::pair{0, "Mail"}, {1, "anna@example.org"}, {2, "m41l-S3cret"}, {3, "https://mail.example.org"}})
            fieldCard(edited).setText(field, value);
    }));
    CCard& plain = cardWithNotes("Plain", "no code");
    CCard& wrong = cardWithNotes("Wrong", "otpauth://totp/x?secret=GEZDGNBV&algorithm=MD5");
    show(mail);
    COtpCodeBar& bar = frame->cardView().codeBar();
    std::int64_t now = 59;
    bar.setClock([&] { return now; });
    ASSERT_TRUE(bar.isVisibleTo(frame.get()));
    EXPECT_EQ(bar.codeText(), "287 082");
    EXPECT_EQ(bar.secondsLeft(), 1);
    EXPECT_EQ(bar.accessibleDescription(), "287 082, 1 seconds left");
    now = 61;
    bar.setClock([&] { return now; });
    EXPECT_EQ(bar.codeText(), "359 152");
    EXPECT_EQ(bar.secondsLeft(), 29);
    const CShowCardDialog* display = frame->cardView().display();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(bar.geometry().intersects(display->geometry())) << "beside the card or under it";
    // Neither the card nor its notes show the secret; the notes show the rest.
    QStringList shown = display->paintedTexts();
    for (const QPlainTextEdit* box : frame->findChildren<QPlainTextEdit*>())
        shown << box->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Recovery codes in the drawer.")));
    for (const QString& text : shown)
        EXPECT_FALSE(text.contains(QStringLiteral("GEZDGNBV"))) << text.toStdString();
    saveShot(*frame, "card-with-code.png");

    show(plain);
    EXPECT_FALSE(bar.isVisibleTo(frame.get()));
    show(wrong);
    ASSERT_TRUE(bar.isVisibleTo(frame.get()));
    EXPECT_EQ(bar.codeText(), "");
    EXPECT_EQ(bar.problem(), "The algorithm \"MD5\" is not known: a one-time code uses SHA1, SHA256 or SHA512.");
}

TEST_F(OneTimeCodeTest, CopyOneTimeCodeTakesTheShownCardsCodeToTheClipboard)
{
    openFrame();
    CCard& mail = cardWithNotes("Mail", kCodeLine);
    CCard& plain = cardWithNotes("Plain", "no code");
    COtpCommands commands(services, *frame);
    commands.setClock([] { return 59; });

    // The key always answers: a card without a code is said in the status bar.
    show(plain);
    EXPECT_TRUE(enabled(CommandId::CopyOneTimeCode));
    EXPECT_TRUE(commands.runCommand(CommandId::CopyOneTimeCode));
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Nothing to copy: \"Plain\" has no one-time code");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    show(mail);
    EXPECT_TRUE(enabled(CommandId::CopyOneTimeCode));
    EXPECT_EQ(frame->commandAction(CommandId::CopyOneTimeCode)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_TRUE(commands.runCommand(CommandId::CopyOneTimeCode));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "287082");
    // Like every copy of a secret: gone when the wallet locks.
    commands.onLocking();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_FALSE(commands.runCommand(CommandId::Copy));
}

// In a dark palette the box of the code is dark with light digits, and the
// card keeps its own colours (white, black text) with its text readable.
TEST_F(OneTimeCodeTest, InADarkPaletteTheCodeBoxFollowsThePalette)
{
    openFrame();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
    dark.setColor(QPalette::Mid, QColor(0x1B, 0x1B, 0x1B));
    frame->setPalette(dark);
    frame->resize(760, 620);
    CCard& mail = cardWithNotes("Mail", kCodeLine);
    show(mail);
    COtpCodeBar& bar = frame->cardView().codeBar();
    bar.setClock([] { return 59; });
    const QImage picture = bar.grab().toImage();
    const QColor background = picture.pixelColor(picture.width() / 2, picture.height() - 4);
    EXPECT_LT(background.lightness(), 80) << background.name().toStdString();
    // Light ink on it: the digits.
    int light = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width() / 2; ++x)
            light += picture.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    EXPECT_GT(light, 30);
    saveShot(*frame, "dark-card-with-code.png");
}

} // namespace
