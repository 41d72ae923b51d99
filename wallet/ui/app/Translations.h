// The program's texts in the person's language: Keldra's own translation
// (built in under :/i18n) and Qt's, for the standard dialogs' buttons and
// captions, in the first of the session's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) that Keldra has. English, the texts' own language, needs
// none. A language chosen in the Options wins over the session's. The
// translations stay installed while this object lives.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

class CTranslations {
public:
    CTranslations() = default;
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;
    ~CTranslations();

    // Installs the translations for `locale`'s languages; false when Keldra
    // has none of them (the program then speaks English).
    bool install(const QLocale& locale = QLocale::system());
    // Installs `chosen` ("fr", "pt_BR") when Keldra has it, else the session's
    // language as install() does; false when the program speaks English.
    bool installChosen(const QString& chosen);
    // The language installed ("de", "ru"), or empty for English.
    QString language() const { return m_language; }

    // The languages Keldra has ("de", "pt_BR", ...), in the order of their codes.
    static QStringList available();
    // How a language names itself, for a list to choose from ("Deutsch", "Português (Brasil)").
    static QString nativeName(const QString& language);

private:
    void remove();

    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
};
