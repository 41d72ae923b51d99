#include "clipboard/SecretClipboard.h"

#include "clipboard/ClipboardTexts.h"
#include "zenthoLib/Ui/UiText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

constexpr int kSecondMs = 1000;

} // namespace

CSecretClipboard::CSecretClipboard(QObject* parent) : QObject(parent)
{
    m_clearTimer.setObjectName(QStringLiteral("secretClearTimer"));
    m_clearTimer.setSingleShot(true);
    m_clearTimer.setInterval(kClearAfterMs);
    connect(&m_clearTimer, &QTimer::timeout, this, &CSecretClipboard::clear);
    m_secondTimer.setObjectName(QStringLiteral("secretCountdownTimer"));
    m_secondTimer.setInterval(kSecondMs);
    connect(&m_secondTimer, &QTimer::timeout, this, &CSecretClipboard::tick);
}

CSecretClipboard::~CSecretClipboard()
{
    // Nobody listens any more: the value just goes.
    blockSignals(true);
    clear();
}

void CSecretClipboard::copy(const QString& value, const QString& what)
{
    auto* data = new QMimeData;
    data->setText(value);
    data->setData(QString::fromLatin1(ClipboardTexts::kPasswordHintFormat), QByteArray(ClipboardTexts::kSecretHint));
    QGuiApplication::clipboard()->setMimeData(data);
    m_placed = data;
    m_what = what;
    m_clearTimer.start();
    m_secondTimer.start();
    tick();
}

bool CSecretClipboard::stillPlaced() const { return m_placed && QGuiApplication::clipboard()->mimeData() == m_placed; }

int CSecretClipboard::secondsLeft() const
{
    // A coarse timer may report a little more or less than is left: the nearest second, never 0 while waiting.
    return m_clearTimer.isActive() ? std::max(1, (m_clearTimer.remainingTime() + kSecondMs / 2) / kSecondMs) : 0;
}

void CSecretClipboard::tick()
{
    if (!stillPlaced()) {
        // Something else was copied: the value is no longer ours to count down.
        m_secondTimer.stop();
        m_clearTimer.stop();
        m_placed = nullptr;
        emit statusChanged(QString());
        return;
    }
    emit statusChanged(uiText("ClipboardTexts", ClipboardTexts::kCopiedCountdown).arg(m_what).arg(secondsLeft()));
}

void CSecretClipboard::clear()
{
    m_clearTimer.stop();
    m_secondTimer.stop();
    // Data that is gone was replaced or went with the application.
    if (!m_placed)
        return;
    const bool ours = stillPlaced();
    if (ours)
        QGuiApplication::clipboard()->clear();
    m_placed = nullptr;
    emit statusChanged(ours ? uiText("ClipboardTexts", ClipboardTexts::kCleared) : QString());
}
