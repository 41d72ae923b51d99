// The clients' prompts: each finishes an operation that needs the person
// (the wallet's password) once its client calls Prompt(), then tells the
// client with the Completed signal. One runs at a time and the others wait
// for it, so that the person never meets two password dialogs at once; the
// later ones usually find the wallet unlocked already.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariant>

#include <deque>
#include <functional>
#include <map>
#include <optional>

class CSecretPrompts : public QObject {
    Q_OBJECT
public:
    // What a prompt does when it runs: its result, or none when the person refused.
    using Action = std::function<std::optional<QVariant>()>;

    explicit CSecretPrompts(const QDBusConnection& bus) : m_bus(bus) {}

    // A new prompt of the client `owner`; its path. A dismissed prompt
    // still completes with a result of the operation's type: `nothing`.
    QString add(const QString& owner, Action action, const QVariant& nothing);
    // How many prompts of the client `owner` wait or run.
    std::size_t countOf(const QString& owner) const;
    // Whether prompt `id` exists and belongs to `caller`.
    bool belongsTo(quint32 id, const QString& caller) const;
    // Prompt(): the prompt runs once those before it have ended.
    void start(quint32 id);
    // Dismiss(): a prompt that waits ends at once as dismissed; one whose
    // dialog is open ends as dismissed when the dialog closes.
    void dismiss(quint32 id);
    // The client left the bus: its prompts end without a word.
    void dropClient(const QString& owner);

private:
    struct Prompt {
        QString owner;
        Action action;
        QVariant nothing;
        bool started = false;
        bool dismissed = false;
    };

    void runNext();
    void complete(quint32 id, const std::optional<QVariant>& result);

    QDBusConnection m_bus;
    std::map<quint32, Prompt> m_prompts;
    std::deque<quint32> m_waiting;
    quint32 m_lastId = 0;
    bool m_running = false;
};
