/*
 * Shows three sunken status-bar panes that read CAP, NUM and SCRL while the Caps, Num and Scroll
 * Lock lights are on, and stay empty otherwise. The panes are made once and parented to the bar.
 * An application-wide event filter reads every light again on each key release and on application
 * activation, since a light can change while the keyboard is elsewhere.
 */
#include "frame/LockKeyPanes.h"

#include "frame/LockKeyState.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>

namespace {

struct LockKey {
    const char* indicator; // the X keyboard extension's name of its light
    const char* text;
};

const LockKey kLockKeys[3] = {{"Caps Lock", "CAP"}, {"Num Lock", "NUM"}, {"Scroll Lock", "SCRL"}};

} // namespace

CLockKeyPanes::CLockKeyPanes(QStatusBar& bar) : QObject(&bar)
{
    for (int index = 0; index < 3; ++index) {
        QLabel* pane = new QLabel(&bar);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setAccessibleName(QString::fromLatin1(kLockKeys[index].indicator));
        // Wide enough for the longest text, so a pane keeps its width when it empties.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
        bar.addPermanentWidget(pane);
        m_panes[index] = pane;
    }
    qGuiApp->installEventFilter(this);
    refresh();
}

void CLockKeyPanes::refresh()
{
    for (int index = 0; index < 3; ++index)
        m_panes[index]->setText(lockKeyLightOn(kLockKeys[index].indicator) ? QString::fromLatin1(kLockKeys[index].text) : QString());
}

bool CLockKeyPanes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ApplicationActivate)
        refresh();
    return QObject::eventFilter(watched, event);
}
