/*
 * Keeps the prompts by id in m_prompts, queues the started ones in m_waiting, and runs only the
 * front one, always from the event loop. add gives each prompt a rising id and its bus path. start
 * queues the prompt. runNext runs its action while m_running is set, then complete sends Completed
 * to the owner alone and erases the prompt. dismiss and dropClient leave the running prompt at the
 * front of the queue, because runNext pops the front once the action returns.
 */
#include "secrets/SecretPrompts.h"

#include "secrets/SecretBusTypes.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTimer>

#include <algorithm>

namespace {

// How long runNext waits before it checks again while one of the program's modal dialogs is open.
constexpr std::chrono::milliseconds kBusyRetry(250);

} // namespace

QString CSecretPrompts::add(const QString& owner, Action action, const QVariant& nothing)
{
    // The id is incremented before use, so the first prompt gets id 1. A prompt stays in the map
    // until complete or dropClient removes it.
    m_prompts.emplace(++m_lastId, Prompt{owner, std::move(action), nothing});
    return QString::fromStdString(SecretPaths::promptPath(m_lastId));
}

std::size_t CSecretPrompts::countOf(const QString& owner) const
{
    return static_cast<std::size_t>(std::count_if(m_prompts.begin(), m_prompts.end(), [&owner](const auto& pair) { return pair.second.owner == owner; }));
}

bool CSecretPrompts::belongsTo(quint32 id, const QString& caller) const
{
    const auto found = m_prompts.find(id);
    return found != m_prompts.end() && found->second.owner == caller;
}

void CSecretPrompts::start(quint32 id)
{
    const auto found = m_prompts.find(id);
    // A second Prompt() call on the same id is ignored, because started stays true.
    if (found == m_prompts.end() || found->second.started)
        return;
    found->second.started = true;
    m_waiting.push_back(id);
    // The dialog opens after the reply to Prompt() has gone.
    QTimer::singleShot(0, this, &CSecretPrompts::runNext);
}

void CSecretPrompts::dismiss(quint32 id)
{
    const auto found = m_prompts.find(id);
    if (found == m_prompts.end())
        return;
    found->second.dismissed = true;
    // The prompt at the front is only marked while it runs, and runNext completes it as dismissed
    // afterwards. Any other prompt leaves the queue and gets Completed with dismissed true at
    // once.
    if (!m_running || m_waiting.empty() || m_waiting.front() != id) {
        std::erase(m_waiting, id);
        complete(id, std::nullopt);
    }
}

void CSecretPrompts::dropClient(const QString& owner)
{
    for (auto it = m_prompts.begin(); it != m_prompts.end();) {
        if (it->second.owner != owner) {
            ++it;
            continue;
        }
        // Erasing the running id here would let runNext's later pop_front drop the next waiting
        // prompt instead.
        if (!m_running || m_waiting.empty() || m_waiting.front() != it->first)
            std::erase(m_waiting, it->first);
        // The prompt is erased without a Completed signal, since its client has left the bus.
        it = m_prompts.erase(it);
    }
}

void CSecretPrompts::runNext()
{
    // m_running also stops a second run when a queued runNext fires inside the action's own dialog
    // loop.
    if (m_running || m_waiting.empty())
        return;
    // A dialog of the program may hold a card the prompt's work would change: the prompt waits for it.
    if (QApplication::activeModalWidget())
        return QTimer::singleShot(kBusyRetry, this, &CSecretPrompts::runNext);
    const quint32 id = m_waiting.front();
    const auto found = m_prompts.find(id);
    // An id whose prompt has already gone is skipped, and the next id in the queue is tried.
    if (found == m_prompts.end()) {
        m_waiting.pop_front();
        return runNext();
    }
    // The action may show a modal dialog, in whose loop the bus goes on:
    // the prompt may be dismissed or its client gone when it returns.
    m_running = true;
    // The action is copied because the prompt may be erased by dropClient while the action runs.
    const Action action = found->second.action;
    const std::optional<QVariant> result = action();
    m_running = false;
    m_waiting.pop_front();
    // The prompt is looked up again, because the earlier iterator may point to an erased entry.
    const auto still = m_prompts.find(id);
    if (still != m_prompts.end())
        complete(id, still->second.dismissed ? std::nullopt : result);
    // The next prompt starts through the event loop rather than inside this call.
    if (!m_waiting.empty())
        QTimer::singleShot(0, this, &CSecretPrompts::runNext);
}

void CSecretPrompts::complete(quint32 id, const std::optional<QVariant>& result)
{
    const auto found = m_prompts.find(id);
    if (found == m_prompts.end())
        return;
    // A targeted signal goes only to the prompt's owner, not to every listener on the bus.
    QDBusMessage completed = QDBusMessage::createTargetedSignal(found->second.owner, QString::fromStdString(SecretPaths::promptPath(id)),
                                                                QStringLiteral("org.freedesktop.Secret.Prompt"), QStringLiteral("Completed"));
    // The arguments are the dismissed flag and then the result. For example, a refused unlock
    // prompt has no result, so it sends true and the empty path list that was given as `nothing`.
    completed << !result.has_value() << QVariant::fromValue(QDBusVariant(result.value_or(found->second.nothing)));
    // The prompt is erased before the signal is sent, so later calls on its path find no prompt of
    // the client.
    m_prompts.erase(found);
    m_bus.send(completed);
}
