/*
 * Checks a one-time code's entry on each edit and each toggle of the QR option, showing either the
 * reading's error or a description of the code, and drawing the code as a QR picture when asked.
 * The entry can be typed, prefilled with the card's current line, or filled from a picture file;
 * each way goes through textChanged and so through validate. OK leads to takeEntry, which reads
 * the trimmed entry again and stores a Key URI line in m_line before accepting. Remove Code
 * accepts with an empty m_line.
 */
#include "OtpSetupDlg.h"

#include "otp/OtpUri.h"
#include "otp/QrCode.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/ScreenFit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr const char* kTitle = "Set Up One-Time Code";
constexpr const char* kIntro = "Paste the code's otpauth:// URI or its base32 secret, or read the QR code from a picture of it.";
constexpr const char* kEntry = "Key URI or secret:";
constexpr const char* kReadPicture = "Read QR Code from Picture...";
constexpr const char* kShowQr = "Show as QR code, to scan with a phone";
constexpr const char* kRemove = "Remove Code";
constexpr const char* kNoQrCode = "The picture shows no QR code that can be read.";
constexpr const char* kNoPicture = "The file is not a picture that can be read.";
constexpr const char* kPictureFilter = "Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)";
// Pixels a module of the QR code shown.
constexpr int kModuleSize = 4;
constexpr int kEntryWidth = 360;
// Room for the texts and a QR code where the screen has it.
constexpr QSize kPreferredSize(560, 460);
const QString kProblemStyle = QStringLiteral("color: #B03020;");

// Names the control twice, once from its caption and once as its object name, and returns the same
// pointer so that creating and naming fit in one assignment.
template <class Control> Control* captioned(Control* control, const char* caption, const char* name)
{
    nameControl(*control, QString::fromLatin1(caption));
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Builds a sentence such as "A time-based code of 6 digits every 30 seconds (…)" from digits 6 and
// period 30; the algorithm's name goes in the brackets.
QString describe(const OtpParameters& code)
{
    QString text = QStringLiteral("A time-based code of %1 digits every %2 seconds (%3)")
                       .arg(code.digits)
                       .arg(code.period)
                       .arg(QString::fromLatin1(otpAlgorithmName(code.algorithm)));
    const QString issuer = QString::fromStdString(code.issuer);
    const QString account = QString::fromStdString(code.account);
    // Both names give " for Mail: ann", one alone gives just that name, and neither adds nothing.
    if (!issuer.isEmpty() || !account.isEmpty())
        text += QStringLiteral(" for ") + (issuer.isEmpty() || account.isEmpty() ? issuer + account : issuer + QStringLiteral(": ") + account);
    return text + QLatin1Char('.');
}

} // namespace

COtpSetupDlg::COtpSetupDlg(const QString& currentLine, const QString& account, QWidget* parent)
    : QDialog(parent), m_account(account)
{
    setWindowTitle(QString::fromLatin1(kTitle));
    auto* intro = new QLabel(QString::fromLatin1(kIntro), this);
    intro->setWordWrap(true);
    m_entry = captioned(new QLineEdit(currentLine, this), kEntry, "otpEntry");
    auto* entryLabel = new QLabel(QString::fromLatin1(kEntry), this);
    entryLabel->setBuddy(m_entry);
    auto* read = captioned(new QPushButton(QString::fromLatin1(kReadPicture), this), kReadPicture, "readQrPicture");
    connect(read, &QPushButton::clicked, this, &COtpSetupDlg::choosePicture);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("otpStatus"));
    m_status->setWordWrap(true);
    m_showQr = captioned(new QCheckBox(QString::fromLatin1(kShowQr), this), kShowQr, "showQrCode");
    m_qrCode = new QLabel(this);
    m_qrCode->setObjectName(QStringLiteral("qrCode"));
    m_qrCode->setAccessibleName(QStringLiteral("QR code"));
    m_qrCode->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = captioned(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "OK", "ok");
    auto* remove = captioned(buttons->addButton(QString::fromLatin1(kRemove), QDialogButtonBox::DestructiveRole), kRemove, "removeCode");
    captioned(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "Cancel", "cancel");
    // Remove Code is offered only when the card already holds a code line.
    remove->setVisible(!currentLine.isEmpty());
    // OK goes through takeEntry rather than straight to accept, so the dialog closes only with an
    // entry that reads.
    connect(buttons, &QDialogButtonBox::accepted, this, &COtpSetupDlg::takeEntry);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(remove, &QPushButton::clicked, this, &COtpSetupDlg::removeCode);
    connect(m_entry, &QLineEdit::textChanged, this, &COtpSetupDlg::validate);
    connect(m_showQr, &QCheckBox::toggled, this, &COtpSetupDlg::validate);

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(entryLabel);
    entryRow->addWidget(m_entry, 1);
    // The texts above the buttons wrap to the dialog's width and take the
    // lines they need; where the screen has no room for them, they scroll.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(intro);
    column->addLayout(entryRow);
    column->addWidget(read, 0, Qt::AlignLeft);
    column->addWidget(m_status);
    column->addWidget(m_showQr);
    column->addWidget(m_qrCode);
    column->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollingContents(content, this), 1);
    layout->addWidget(buttons);
    m_entry->setMinimumWidth(kEntryWidth);
    gDialogFixer.fixDialog(this);
    // Runs once everything exists, so OK's state and the status match the prefilled line from the
    // start.
    validate();
    resize(kPreferredSize);
}

void COtpSetupDlg::validate()
{
    const std::string text = m_entry->text().toStdString();
    const OtpReading reading = readOtpInput(text);
    m_ok->setEnabled(reading.parameters.has_value());
    // The previous QR picture goes each time, so a stale code never stays on screen after the
    // entry changes or the option is cleared.
    m_qrCode->clear();
    m_qrCode->setVisible(false);
    // A blank entry (nothing, or only spaces and tabs) gets no message at all; OK's state was
    // already set above.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        m_status->clear();
        return;
    }
    if (!reading.parameters) {
        m_status->setStyleSheet(kProblemStyle);
        m_status->setText(QString::fromStdString(reading.error));
        return;
    }
    // Resets the style so a former error's colour does not carry over to the description.
    m_status->setStyleSheet(QString());
    m_status->setText(describe(*reading.parameters));
    if (!m_showQr->isChecked())
        return;
    // A bare secret is named with the dialog's account, as takeEntry names it, so the QR code
    // matches the line OK would store.
    OtpParameters named = *reading.parameters;
    if (!looksLikeOtpUri(text))
        named.account = m_account.toStdString();
    const std::optional<QrMatrix> code = encodeQrCode(otpUri(named));
    // If the code cannot be encoded, there is no picture; the description stays.
    if (!code)
        return;
    int side = 0;
    const std::vector<unsigned char> grey = renderQrCode(*code, kModuleSize, side);
    // The image reads grey as side rows of side bytes and only wraps that buffer;
    // QPixmap::fromImage converts it before grey goes out of scope.
    const QImage picture(grey.data(), side, side, side, QImage::Format_Grayscale8);
    m_qrCode->setPixmap(QPixmap::fromImage(picture));
    m_qrCode->setVisible(true);
}

bool COtpSetupDlg::readPicture(const QString& path)
{
    QImage picture;
    if (!picture.load(path)) {
        m_status->setStyleSheet(kProblemStyle);
        m_status->setText(QString::fromLatin1(kNoPicture));
        return false;
    }
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // The row stride is passed because Qt pads each scanline to four bytes: a grey picture 101
    // pixels wide has 104 bytes per line.
    const std::optional<std::string> text = decodeQrCode(grey.constBits(), grey.width(), grey.height(), static_cast<int>(grey.bytesPerLine()));
    if (!text) {
        m_status->setStyleSheet(kProblemStyle);
        m_status->setText(QString::fromLatin1(kNoQrCode));
        return false;
    }
    // Setting the text fires textChanged, so validate replaces the status with the code's
    // description or its error.
    m_entry->setText(QString::fromStdString(*text));
    return true;
}

void COtpSetupDlg::choosePicture()
{
    // The file dialog's title is the button's text without its "...". An empty path means it was
    // cancelled, and nothing changes.
    const QString path = QFileDialog::getOpenFileName(this, QString::fromLatin1(kReadPicture).remove(QStringLiteral("...")), QString(),
                                                      QString::fromLatin1(kPictureFilter));
    if (!path.isEmpty())
        readPicture(path);
}

void COtpSetupDlg::takeEntry()
{
    // A pasted URI is kept exactly as typed, trimmed. A secret is turned into a URI that carries
    // the dialog's account.
    const std::string text = m_entry->text().trimmed().toStdString();
    OtpReading reading = readOtpInput(text);
    if (!reading.parameters)
        return;
    if (looksLikeOtpUri(text)) {
        m_line = QString::fromStdString(text);
    } else {
        reading.parameters->account = m_account.toStdString();
        m_line = QString::fromStdString(otpUri(*reading.parameters));
    }
    accept();
}

// An empty m_line after acceptance is what tells the caller to remove the card's code.
void COtpSetupDlg::removeCode()
{
    m_line.clear();
    accept();
}
