/*
 * Starts and stops serving the desktop's Secret Service on a session-bus connection of the
 * switch's own, as the options say. follow() compares the setting with whether a provider exists.
 * start() connects, creates the provider, puts it on the bus under "/" and only then asks for the
 * service's name. When the name is refused, it looks up the owner, undoes everything with stop()
 * and tells the person. stop() reverses start() and drops the named connection, so a later start()
 * can reuse the same connection name.
 */
#include "secrets/SecretServiceSwitch.h"

#include "secrets/SecretServiceProvider.h"
#include "session/DesktopBus.h"
#include "settings/KeldraOptions.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QFile>

namespace {

const char* const kTakenByNamed =
    QT_TRANSLATE_NOOP("Messages", "Another program, %1, already keeps the desktop's passwords (Secret Service). Keldra "
                                  "leaves them to it and goes on without them.");
const char* const kTaken =
    QT_TRANSLATE_NOOP("Messages", "Another program already keeps the desktop's passwords (Secret Service). Keldra "
                                  "leaves them to it and goes on without them.");
const char* const kNoBus = QT_TRANSLATE_NOOP(
    "Messages",
    "Keldra cannot reach the desktop's session bus, so it cannot keep the desktop's passwords (Secret Service).");

// The program that holds the name, as "gnome-keyring-d (process 1234)"; empty when it cannot be told.
QString ownerOfName(const QDBusConnection& bus)
{
    // An invalid reply (the call failed or no process id could be had) gives an empty string,
    // which start() turns into the message that names no program.
    const QDBusReply<uint> pid = bus.interface()->servicePid(QLatin1String(SecretPaths::kServiceName));
    if (!pid.isValid())
        return QString();
    // /proc/<pid>/comm holds the process's short command name and a newline, hence the trim. When
    // it cannot be read, the text names the process id alone, as "process 1234".
    QFile command(QStringLiteral("/proc/%1/comm").arg(pid.value()));
    const QString name = command.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(command.readAll()).trimmed() : QString();
    return name.isEmpty() ? QCoreApplication::translate("Messages", "process %1").arg(pid.value())
                          : QCoreApplication::translate("Messages", "%1 (process %2)").arg(name).arg(pid.value());
}

} // namespace

CSecretServiceSwitch::CSecretServiceSwitch(CWalletDoc& document, const CKeldraOptions& options, IUserInterface& ui,
                                           std::function<void()> lockWallet)
    : m_document(document), m_options(options), m_ui(ui), m_lockWallet(std::move(lockWallet)), m_connectionName(newBusConnectionName("secret-service"))
{
    // Following at once means serving begins with construction when the setting is on.
    follow();
}

CSecretServiceSwitch::~CSecretServiceSwitch() { stop(); }

void CSecretServiceSwitch::follow()
{
    // Calling this again is harmless: with the setting on and a provider running nothing happens,
    // and with it off stop() returns early when nothing runs.
    if (m_options.servesSecrets() && !m_provider)
        start();
    else if (!m_options.servesSecrets())
        stop();
}

void CSecretServiceSwitch::start()
{
    QDBusConnection bus = connectToDesktopBus(QDBusConnection::SessionBus, m_connectionName);
    if (!bus.isConnected()) {
        // A connection that failed stays registered under its name; removing it lets a later
        // start() connect afresh with m_connectionName.
        QDBusConnection::disconnectFromBus(m_connectionName);
        return tellOnce(uiText("Messages", kNoBus));
    }
    m_provider = std::make_unique<CSecretServiceProvider>(m_document, bus, m_lockWallet);
    // The objects are there before the name, so that no client finds the name without them. The
    // connection is the service's own: every path on it reaches the provider, which answers a path
    // outside the service with NoSuchObject, as the clients expect of a Secret Service.
    bus.registerVirtualObject(QStringLiteral("/"), m_provider.get(), QDBusConnection::SubPath);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> asked = bus.interface()->registerService(
        QLatin1String(SecretPaths::kServiceName), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    // DontQueueService makes the request fail at once instead of waiting for the owner to leave.
    // Any other outcome, including an error reply, is treated as the name being taken.
    if (asked.isValid() && asked.value() == QDBusConnectionInterface::ServiceRegistered)
        return;
    // The owner is looked up before stop(), which disconnects the bus this query needs.
    const QString owner = ownerOfName(bus);
    stop();
    tellOnce(owner.isEmpty() ? uiText("Messages", kTaken) : uiText("Messages", kTakenByNamed).arg(owner));
}

void CSecretServiceSwitch::stop()
{
    if (!m_provider)
        return;
    QDBusConnection bus(m_connectionName);
    // The provider is destroyed only after the bus stops routing paths to it.
    bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    bus.unregisterService(QLatin1String(SecretPaths::kServiceName));
    m_provider.reset();
    QDBusConnection::disconnectFromBus(m_connectionName);
}

void CSecretServiceSwitch::tellOnce(const QString& text)
{
    // m_told is never reset, so the person sees at most one of these messages for the switch's
    // lifetime, however often the setting is toggled.
    if (m_told)
        return;
    m_told = true;
    m_ui.messageBox(fromQString(text), MessageButtons::Ok | MessageIcon::Information);
}
