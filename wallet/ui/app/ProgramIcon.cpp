/*
 * Builds the fallback from every size folder in the bundled hicolor resources, then prefers the
 * theme's icon of the same name.
 */
#include "app/ProgramIcon.h"

#include <QDirIterator>

QIcon programIcon()
{
    QIcon bundled;
    QDirIterator sizes(QStringLiteral(":/icons/hicolor"));
    while (sizes.hasNext())
        bundled.addFile(sizes.next() + QStringLiteral("/apps/%1.png").arg(QString::fromLatin1(kDesktopId)));
    return QIcon::fromTheme(QString::fromLatin1(kDesktopId), bundled);
}
