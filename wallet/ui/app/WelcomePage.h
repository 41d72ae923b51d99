// The page the main window shows while the person has no wallet yet: three
// choices (a new wallet, an existing one, the export of another password
// manager), and the form of the new wallet: its name, its folder, its
// password typed twice with its strength. A new wallet is always strong and
// always has a password; no file exists until the person chooses.
#pragma once

#include "platform/CString.h"

#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// What the page's choices do, answered by the application.
class IWelcomeActions {
public:
    virtual ~IWelcomeActions() = default;

    // The Open command: its dialog, then the wallet chosen.
    virtual void openExistingWallet() = 0;
    // Another manager's file, chosen and read; a line that names it, or
    // none when the person cancelled or was told why it cannot be read.
    virtual std::optional<QString> chooseImportFile() = 0;
    // Another folder for the new wallet, starting at `folder`; none on Cancel.
    virtual std::optional<QString> chooseFolder(const QString& folder) = 0;
    // A new strong wallet at `path` (native) named `name`, holding the file
    // chosen last when `withImport`; false when none was made (the person
    // was told why, or would not replace a file of that name).
    virtual bool createWallet(const QString& path, const QString& name, const CString& password, bool withImport) = 0;
};

class CWelcomePage : public QWidget {
    Q_OBJECT
public:
    // `folder`: where a new wallet goes unless the person picks another (native).
    CWelcomePage(IWelcomeActions& actions, const QString& folder, QWidget* parent = nullptr);
    ~CWelcomePage() override;

    QAbstractButton& createChoice() const { return *m_createChoice; }
    QAbstractButton& openChoice() const { return *m_openChoice; }
    QAbstractButton& importChoice() const { return *m_importChoice; }
    QLineEdit& nameField() const { return *m_name; }
    QLineEdit& passwordField() const { return *m_password; }
    QLineEdit& confirmField() const { return *m_confirm; }
    QPushButton& folderButton() const { return *m_folderButton; }
    QPushButton& createButton() const { return *m_create; }
    QPushButton& backButton() const { return *m_back; }
    // Whether the form of the new wallet shows (else the three choices).
    bool showsForm() const;
    // The new wallet's file as the form names it (native).
    QString walletPath() const;

private:
    QWidget* makeChoices();
    QWidget* makeForm();
    void showForm(const std::optional<QString>& importing);
    void showChoices();
    void changeFolder();
    void follow();
    void create();

    IWelcomeActions& m_actions;
    QString m_folder;
    bool m_importing = false;
    QStackedWidget* m_pages;
    QAbstractButton* m_createChoice;
    QAbstractButton* m_openChoice;
    QAbstractButton* m_importChoice;
    QLabel* m_formTitle;
    QLabel* m_source;
    QLineEdit* m_name;
    QLabel* m_place;
    QPushButton* m_folderButton;
    QLineEdit* m_password;
    QLineEdit* m_confirm;
    QProgressBar* m_meter;
    QLabel* m_strength;
    QLabel* m_problem;
    QPushButton* m_back;
    QPushButton* m_create;
};
