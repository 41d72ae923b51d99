// The dialogs the application's own commands open: the file-open dialog,
// the "Open File" prompt for a missing last wallet, the New command's
// save dialog, the welcome page's folder chooser, the printer set-up and the
// about box. The program runs the real dialogs; tests answer from a script.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;

class IAppDialogs {
public:
    virtual ~IAppDialogs() = default;

    // The native path of a wallet to open, starting in `startFolder`; none on Cancel.
    virtual std::optional<QString> chooseWalletToOpen(QWidget* parent, const QString& startFolder) = 0;
    // The last wallet is gone: true to open another, false to create one.
    virtual bool opensExistingForMissingLastFile(QWidget* parent) = 0;
    // The native path a new wallet is to take, starting in `startFolder`;
    // none on Cancel. The dialog also offers the strong format: `strong`
    // holds the choice shown first and gives the one made.
    virtual std::optional<QString> chooseNewWalletFile(QWidget* parent, const QString& startFolder, bool& strong) = 0;
    // A folder (native path), starting in `startFolder`; none on Cancel.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& startFolder) = 0;
    virtual void printSetup(QWidget* parent, QPrinter& printer) = 0;
    virtual void showAbout(QWidget* parent, const QString& link) = 0;
};

// The New command's save dialog in `startFolder`, with the format's box
// ("strongFormat") under its fields, ticked as `strong` says.
std::unique_ptr<QFileDialog> makeNewWalletDialog(QWidget* parent, const QString& startFolder, bool strong);

class CQtAppDialogs : public IAppDialogs {
public:
    std::optional<QString> chooseWalletToOpen(QWidget* parent, const QString& startFolder) override;
    bool opensExistingForMissingLastFile(QWidget* parent) override;
    std::optional<QString> chooseNewWalletFile(QWidget* parent, const QString& startFolder, bool& strong) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& startFolder) override;
    void printSetup(QWidget* parent, QPrinter& printer) override;
    void showAbout(QWidget* parent, const QString& link) override;
};
