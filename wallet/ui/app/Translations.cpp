/*
 * Installs the program's own translator and Qt's matching one into the application, and remembers
 * which language is active. Each install first removes the translators an earlier call put in, so
 * one language at most is installed, and the destructor removes them too.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

CTranslations::~CTranslations() { remove(); }

bool CTranslations::install(const QLocale& locale)
{
    remove();
    // Loading with a locale tries each of its UI languages in turn, looking for files named
    // keldra_<language>.qm under :/i18n. On failure, the translators removed above stay removed
    // and m_language stays empty.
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

bool CTranslations::installChosen(const QString& chosen)
{
    if (available().contains(chosen) && install(QLocale(chosen)))
        return true;
    return install();
}

QStringList CTranslations::available()
{
    QStringList languages;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("keldra_*.qm")}, QDir::Files, QDir::Name))
        languages << file.section(u'.', 0, 0).section(u'_', 1);
    return languages;
}

QString CTranslations::nativeName(const QString& language)
{
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    // A language shipped for one country names the country too.
    if (language.contains(u'_'))
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

void CTranslations::remove()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
    m_language.clear();
}
