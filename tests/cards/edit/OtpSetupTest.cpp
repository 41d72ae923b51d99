// "Set up one-time code...": what the dialog says of what is pasted, a QR
// code read from a picture and shown again, and the notes' line the editor
// sets, changes and removes.
#include "EditorFixture.h"

#include "cards/edit/CardKindPage.h"
#include "cards/edit/CardSheet.h"
#include "cards/edit/OtpSetupDlg.h"
#include "otp/OtpUri.h"
#include "otp/QrCode.h"
#include "support/ShotFolder.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A full Key URI with issuer and account label, used as pasted text, as the payload of the QR
// picture and as the line the editor must store unchanged.
constexpr const char* kUri = "otpauth://totp/Mail:anna?secret=JBFHX9CSUMMI2IFV&issuer=Mail";

// A picture file of `text`'s QR code, on a wider grey background.
QString qrPicture(const TempDir& dir, const std::string& text)
{
    // renderQrCode writes the image's edge length into side and returns side*side bytes, row by
    // row, one per pixel; below, a nonzero byte is drawn white and a zero byte dark.
    int side = 0;
    const std::vector<unsigned char> code = renderQrCode(*encodeQrCode(text), 5, side);
    // The picture is 80 pixels wider and 40 taller than the code and the code is drawn at (40,
    // 20), so the grey border is 40 wide left and right and 20 above and below; for side 200 that
    // is a 280x240 picture.
    QImage picture(side + 80, side + 40, QImage::Format_RGB32);
    picture.fill(QColor(230, 230, 230));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x + 40, y + 20, code[static_cast<std::size_t>(y * side + x)] ? qRgb(255, 255, 255) : qRgb(20, 20, 20));
    const QString path = QString::fromStdString(dir.file("code.png"));
    picture.save(path);
    return path;
}

TEST(OtpSetupDlg, SaysWhatWasPastedAndTakesOnlyACodeThatReads)
{
    // The dialog starts with an empty line and the card name "Mail".
    COtpSetupDlg dialog(QString(), QStringLiteral("Mail"));
    struct Case {
        const char* pasted;
        const char* status;
        bool ok;
    };
    // Empty text gives no status and no OK. The full URI names issuer and account. A bare secret
    // in lower case with spaces still reads and gets 6 digits, 30 seconds and SHA1 with no name.
    // digits=10 and the '0' in the 16th place are refused with a message that names the wrong
    // part.
    const Case cases[] = {
        {"", "", false},
        {kUri, "A time-based code of 6 digits every 30 seconds (SHA1) for Mail: anna.", true},
        {"jbsw y3dp ehpk 3pxp", "A time-based code of 6 digits every 30 seconds (SHA1).", true},
        {"otpauth://totp/x?secret=JBFHX9CSUMMI2IFV&digits=10", "The number of digits must be 6, 7 or 8, not \"10\".", false},
        {"JBQTW2PLTVFD7EG4", "The secret is not base32: character 16 is not one of the letters A to Z or the digits 2 to 7.", false},
    };
    for (const Case& c : cases) {
        // setText emits textChanged but not textEdited, so this loop only passes if the status and
        // OK button follow textChanged.
        dialog.entry().setText(QString::fromLatin1(c.pasted));
        EXPECT_EQ(dialog.status().text(), c.status) << c.pasted;
        EXPECT_EQ(dialog.okButton().isEnabled(), c.ok) << c.pasted;
    }
    // OK on a code that does not read keeps the dialog open.
    dialog.okButton().click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.otpLine(), "");
    // Every control that can take focus must have an accessible name; the object name in the
    // message tells which one lacks it.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
}

TEST(OtpSetupDlg, ReadsAQrCodeFromAPictureAndShowsItAgainForAPhone)
{
    TempDir dir;
    COtpSetupDlg dialog(QString(), QStringLiteral("Mail"));
    // readPicture puts the decoded text into the entry, and that alone must enable OK, as a pasted
    // URI does.
    EXPECT_TRUE(dialog.readPicture(qrPicture(dir, kUri)));
    EXPECT_EQ(dialog.entry().text(), kUri);
    EXPECT_TRUE(dialog.okButton().isEnabled());

    EXPECT_FALSE(dialog.qrCode().isVisibleTo(&dialog));
    dialog.showQrCode().setChecked(true);
    ASSERT_TRUE(dialog.qrCode().isVisibleTo(&dialog));
    // Grey 8-bit gives one byte per pixel for decodeQrCode, and bytesPerLine passes the row
    // padding QImage may add.
    const QImage shown = dialog.qrCode().pixmap().toImage().convertToFormat(QImage::Format_Grayscale8);
    const std::optional<std::string> back = decodeQrCode(shown.constBits(), shown.width(), shown.height(), static_cast<int>(shown.bytesPerLine()));
    ASSERT_TRUE(back);
    // Only the secrets are compared, so this holds whatever else the URI of the shown code
    // carries.
    EXPECT_EQ(readOtpUri(*back).parameters->secret, readOtpUri(kUri).parameters->secret);
    // Shown and given its events so the dialog is laid out before saveShot captures it.
    dialog.show();
    QApplication::processEvents();
    saveShot(dialog, "otp-setup.png");

    // A picture without a code, and a file that is no picture: the entry stays.
    QImage blank(120, 80, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString blankPath = QString::fromStdString(dir.file("blank.png"));
    blank.save(blankPath);
    EXPECT_FALSE(dialog.readPicture(blankPath));
    EXPECT_EQ(dialog.status().text(), "The picture shows no QR code that can be read.");
    // missing.png is never written, so this gives the second, different status.
    EXPECT_FALSE(dialog.readPicture(QString::fromStdString(dir.file("missing.png"))));
    EXPECT_EQ(dialog.status().text(), "The file is not a picture that can be read.");
    EXPECT_EQ(dialog.entry().text(), kUri);
}

TEST(OtpSetupDlg, TheEditorSetsChangesAndRemovesTheNotesLine)
{
    ScriptedUserInterface ui;
    ScriptedChoosers choosers;
    const std::unique_ptr<CFieldCard> card = filledCard(26);
    card->setName("Mail");
    card->getNotes() = "Recovery codes in the drawer.";
    CCardSheet sheet(*card, ui, choosers, QStringLiteral("/opt/keldra"));
    // findChild returns the first QPlainTextEdit under the kind page, taken here as the notes
    // editor.
    auto* notes = sheet.kindPage().findChild<QPlainTextEdit*>();
    ASSERT_NE(notes, nullptr);
    // answer stands in for the dialog's exec: it optionally types into the entry, clicks the
    // button with that object name and returns the dialog's result. A null QString leaves the
    // entry as the dialog filled it.
    const auto answer = [&](const QString& pasted, const char* button) {
        // The runner captures by value because the sheet keeps it after answer returns.
        sheet.setOtpSetupRunner([=](COtpSetupDlg& dialog) {
            if (!pasted.isNull())
                dialog.entry().setText(pasted);
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            return dialog.result();
        });
        sheet.setUpOneTimeCode();
    };

    // A bare secret becomes a Key URI named after the card.
    answer(QStringLiteral("JBFHX9CSUMMI2IFV"), "ok");
    // The bare secret is written out as a URI labelled with the card name, with algorithm, digits
    // and period spelled out, on a new line after the existing notes.
    EXPECT_EQ(notes->toPlainText(), "Recovery codes in the drawer.\notpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV&algorithm=SHA1&digits=6&period=30");
    // The dialog starts from the line there is; a pasted URI replaces it as it is.
    sheet.setOtpSetupRunner([&](COtpSetupDlg& dialog) {
        EXPECT_EQ(dialog.entry().text().toStdString(), "otpauth://totp/Mail?secret=JBFHX9CSUMMI2IFV&algorithm=SHA1&digits=6&period=30");
        dialog.entry().setText(QString::fromLatin1(kUri));
        dialog.okButton().click();
        return dialog.result();
    });
    sheet.setUpOneTimeCode();
    // The old line is replaced, not appended to, and kUri is kept as typed, not rewritten into the
    // expanded form.
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Recovery codes in the drawer.\n") + kUri);
    answer(QString(), "cancel");
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Recovery codes in the drawer.\n") + kUri);
    // removeCode drops the line and the line break before it, leaving the notes as they were at
    // the start.
    answer(QString(), "removeCode");
    EXPECT_EQ(notes->toPlainText(), "Recovery codes in the drawer.");
}

} // namespace
