// "Set up one-time code...": the code a card's notes will hold, from a
// pasted Key URI, a base32 secret or the QR code in a picture file. What is
// typed is checked as it changes, with the message naming what is wrong;
// OK takes only a code that reads. The code can be shown as a QR code, to
// move it to a phone, and an existing code can be removed.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class COtpSetupDlg : public QDialog {
    Q_OBJECT
public:
    // `currentLine`: the card's code line, if it has one; `account`: the
    // name a code made from a bare secret is given.
    COtpSetupDlg(const QString& currentLine, const QString& account, QWidget* parent = nullptr);

    // The Key URI line for the notes after OK; empty when the code is removed.
    QString otpLine() const { return m_line; }

    // Puts the text of the first QR code of a picture file into the entry;
    // false, with the reason shown, when the file shows none.
    bool readPicture(const QString& path);

    QLineEdit& entry() const { return *m_entry; }
    QLabel& status() const { return *m_status; }
    QCheckBox& showQrCode() const { return *m_showQr; }
    QLabel& qrCode() const { return *m_qrCode; }
    QPushButton& okButton() const { return *m_ok; }

private:
    // Checks the entry, says what it is or what is wrong, and draws its QR code.
    void validate();
    void choosePicture();
    void takeEntry();
    void removeCode();

    QString m_account;
    QString m_line;
    QLineEdit* m_entry;
    QLabel* m_status;
    QCheckBox* m_showQr;
    QLabel* m_qrCode;
    QPushButton* m_ok;
};
