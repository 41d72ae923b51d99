// Pictures of windows for a person to look at: saved into the folder that
// KELDRA_SHOTS names, when it names one.
#pragma once

#include <QString>
#include <QWidget>

inline void saveShot(QWidget& window, const char* name)
{
    if (const QByteArray folder = qgetenv("KELDRA_SHOTS"); !folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(name));
}
