// The main window on a wallet that keeps the desktop's passwords on a bus of
// the test's own, and the real client, libsecret's secret-tool.
#pragma once

#include "frame/CommandIds.h"
#include "secrets/SecretServiceSwitch.h"
#include "support/EnvScope.h"
#include "support/PrivateBus.h"
#include "ui/frame/FrameFixture.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

struct ToolResult {
    int status = -1;
    QString out;
    QString err;
};

// Runs a client to its end while the event loop serves it.
inline ToolResult runClient(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess client;
    client.start(program, arguments);
    client.write(input);
    client.closeWriteChannel();
    QEventLoop loop;
    QObject::connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
    // A safety net, not a measure: a client that hangs is ended.
    QTimer::singleShot(60000, &loop, [&client] { client.kill(); });
    if (client.state() != QProcess::NotRunning)
        loop.exec();
    return {client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1, QString::fromUtf8(client.readAllStandardOutput()),
            QString::fromUtf8(client.readAllStandardError())};
}

// The first of the bus and the clients the tests run that is not installed.
inline const char* missingClient() { return missingProgram({"dbus-daemon", "dbus-monitor", "secret-tool", "gdbus"}); }

// Debian's Python, for which python3-secretstorage (and jeepney with it) is installed.
inline const char* const kPython = "/usr/bin/python3";

// Runs a script of clients/ with Debian's Python; its standard output.
inline ToolResult runPythonClient(const char* script, const QStringList& arguments = {})
{
    return runClient(QLatin1String(kPython), QStringList{QStringLiteral(KELDRA_SECRET_CLIENTS "/") + QLatin1String(script)} + arguments);
}

// Whether python3-secretstorage is missing (then its name, for the skip).
inline const char* missingSecretStorage()
{
    return runClient(QLatin1String(kPython), {"-c", "import secretstorage"}).status == 0 ? nullptr : "python3-secretstorage";
}

class SecretServiceTest : public FrameTest {
protected:
    SecretServiceTest() { options.setServesSecrets(true); }
    ~SecretServiceTest() override { service.reset(); }

    void SetUp() override { KELDRA_SKIP_IF_MISSING(missingClient()); }

    // A wallet with the password "pw", open in the main window, and the service on it.
    void openAndServe()
    {
        openFrame();
        ui.passwordAnswers.push_back({true, "pw", "pw", ""});
        ASSERT_TRUE(doc->setPassword());
        serve();
    }
    void serve()
    {
        service = std::make_unique<CSecretServiceSwitch>(*doc, options, ui, [this] { frame->dispatch(CommandId::Lock); });
        QApplication::processEvents();
    }
    ToolResult secretTool(const QStringList& arguments, const QByteArray& input = {})
    {
        return runClient(QStringLiteral("secret-tool"), arguments, input);
    }

    PrivateBus bus;
    EnvScope busAddress{"DBUS_SESSION_BUS_ADDRESS", bus.address()};
    std::unique_ptr<CSecretServiceSwitch> service;
};
