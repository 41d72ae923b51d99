// The "Options" dialog on the wallet's settings: the password prompt on open,
// what inactivity does after how many minutes, the lock-out after a number
// of wrong passwords, whether the program keeps the desktop's passwords, and
// the language of the window from its next start ("System language" or one
// Keldra has). OK checks the three numbers and stores them with the switches
// and the language; Cancel leaves the settings as they were.
#pragma once

#include <QDialog>

class CKeldraOptions;
class IUserInterface;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class COptionsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPromptOnOpenId = 1176;
    static constexpr int kInactivityId = 1165;
    static constexpr int kLockWalletId = 1101;
    static constexpr int kCloseWalletId = 1102;
    static constexpr int kInactivityMinutesId = 1000;
    static constexpr int kLockoutId = 1148;
    static constexpr int kAttemptsId = 1020;
    static constexpr int kLockoutMinutesId = 1021;
    static constexpr int kSecretServiceId = 1201;
    static constexpr int kLanguageId = 1202;

    // `language` is a language's code ("de", "pt_BR") or empty for the session's.
    COptionsDlg(CKeldraOptions& options, QString& language, IUserInterface& messages, QWidget* parent = nullptr);

    // An empty or zero number is refused with its message and gets the focus.
    void accept() override;

private:
    // The number fields in the order they are checked and stored.
    static constexpr int kNumberCount = 3;

    QLineEdit* numberField(int id, int digits);
    QComboBox* languageChoice();
    // The first number field that is empty or 0, told to the person; null when all are valid.
    QLineEdit* firstInvalidNumber();
    void store();

    CKeldraOptions& m_options;
    QString& m_language;
    IUserInterface& m_messages;
    QCheckBox* m_promptOnOpen;
    QCheckBox* m_inactivity;
    QRadioButton* m_lockWallet;
    QRadioButton* m_closeWallet;
    QCheckBox* m_lockout;
    QCheckBox* m_secretService;
    QComboBox* m_languages;
    QLineEdit* m_numbers[kNumberCount];
};
