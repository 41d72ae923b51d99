#include "app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

CTranslations::~CTranslations() { remove(); }

bool CTranslations::install(const QLocale& locale)
{
    remove();
    if (!m_program.load(locale, QStringLiteral("keldra"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        return false;
    QCoreApplication::installTranslator(&m_program);
    // Qt's own texts in the language Keldra speaks, so that a dialog does not mix two.
    const QString language = QFileInfo(m_program.filePath()).completeBaseName().section(u'_', 1, -1);
    if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    m_language = language;
    return true;
}

void CTranslations::remove()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
    m_language.clear();
}
