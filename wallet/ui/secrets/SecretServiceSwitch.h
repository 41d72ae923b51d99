// Keeps the desktop's passwords while the settings say so: connects to the
// session bus (the one DBUS_SESSION_BUS_ADDRESS names), puts the provider's
// objects there and asks for the name org.freedesktop.secrets. When another
// program holds the name, the person is told once, in plain words naming
// that program where it can be found, and the wallet goes on without
// serving. Nothing starts the program on a client's call (no D-Bus
// activation file is installed): it serves while the person has it running.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CKeldraOptions;
class CSecretServiceProvider;
class CWalletDoc;
class IUserInterface;

class CSecretServiceSwitch : public QObject {
    Q_OBJECT
public:
    // `lockWallet` runs the program's Lock command.
    CSecretServiceSwitch(CWalletDoc& document, const CKeldraOptions& options, IUserInterface& ui, std::function<void()> lockWallet);
    ~CSecretServiceSwitch() override;

    // Starts or stops serving as the settings now say.
    void follow();
    // The provider while the wallet serves; null otherwise.
    CSecretServiceProvider* provider() const { return m_provider.get(); }

private:
    void start();
    void stop();
    void tellOnce(const QString& text);

    CWalletDoc& m_document;
    const CKeldraOptions& m_options;
    IUserInterface& m_ui;
    std::function<void()> m_lockWallet;
    const QString m_connectionName;
    std::unique_ptr<CSecretServiceProvider> m_provider;
    bool m_told = false;
};
