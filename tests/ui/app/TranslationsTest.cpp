// The program's translations: every shipped language translates every text
// the sources mark, keeping what the program fills in (%1, %n, ...) and the
// menus' accelerators; a count takes its language's plural form; an engine
// text the window asks for comes in its language; Qt's own dialogs follow the
// same language; a language Keldra lacks leaves English.
#include "app/Translations.h"
#include "cards/CardType.h"
#include "frame/CommandTable.h"
#include "interchange/ImportSummaryText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One .ts message as readTs gathers it. A numerus message holds one text for each plural form, and
// any other message holds a single text.
struct TsMessage {
    bool numerus = false;
    // "unfinished", "vanished", "obsolete" or empty for a finished translation.
    QString type;
    QStringList translations;
};

// Context and source text, one key.
using TsMessages = std::map<std::pair<QString, QString>, TsMessage>;

// Streams the XML and keeps the last context name, the source and the message being built. Each
// message start resets that message, and its end stores it under the key, so a later duplicate key
// overwrites an earlier one. A file that cannot be opened fails the test.
TsMessages readTs(const QString& path)
{
    TsMessages messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"message")
            message = TsMessage{xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {}};
        else if (xml.isStartElement() && xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"translation") {
            // The type is read before readElementText moves past the element. A numerus
            // translation's text is not read here, so the reader goes on into its numerusform
            // children, which the next branch appends.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.translations << xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"numerusform")
            message.translations << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == u"message")
            messages[{context, source}] = message;
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// What the program fills into a text: %1 to %99, %L1, %n and the number fields' %f.
QStringList placeholders(const QString& text)
{
    // For example, "Move %2 to %L1 (%n), 100%" gives ["%2", "%L1", "%n"] sorted to ["%L1", "%2",
    // "%n"] with Unicode ordering. At most two digits are taken, so "%123" yields "%12". Sorting
    // lets a translation reorder its placeholders, and duplicates still count.
    static const QRegularExpression kPlaceholder(QStringLiteral("%(L?\\d{1,2}|n|f)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// A mnemonic: one "&" before a letter ("&&" is an ampersand).
bool hasAccelerator(const QString& text)
{
    // "&Tools" has one, "Salt && Pepper" has none because the "&" is doubled, and "a & b" has none
    // because a space follows the "&".
    static const QRegularExpression kAccelerator(QStringLiteral("(^|[^&])&[^&\\s]"));
    return kAccelerator.match(text).hasMatch();
}

// What is wrong with `language` against the source texts, one line each.
std::vector<std::string> translationProblems(const TsMessages& sources, const TsMessages& language)
{
    // Walks the source keys only, so extra keys in a language file are ignored. A key gives either
    // a single "no translation" or "not finished" line, or one line for each faulty form.
    std::vector<std::string> problems;
    for (const auto& [key, source] : sources) {
        const std::string where = key.first.toStdString() + " \"" + key.second.toStdString() + "\": ";
        const auto found = language.find(key);
        if (found == language.end()) {
            problems.push_back(where + "no translation");
            continue;
        }
        const TsMessage& message = found->second;
        // Any type attribute, no forms at all, or a plural kind that differs from the source
        // counts as unfinished.
        if (!message.type.isEmpty() || message.translations.isEmpty() || message.numerus != source.numerus) {
            problems.push_back(where + "not finished");
            continue;
        }
        for (const QString& translation : message.translations) {
            if (translation.isEmpty())
                problems.push_back(where + "an empty form");
            else if (placeholders(translation) != placeholders(key.second))
                problems.push_back(where + "placeholders " + placeholders(translation).join(u' ').toStdString());
            else if (hasAccelerator(key.second) && !hasAccelerator(translation))
                problems.push_back(where + "no accelerator in " + translation.toStdString());
        }
    }
    return problems;
}

QString tsFile(const QString& language)
{
    // For example, "pt_BR" gives KELDRA_SOURCE_DIR "/translations/keldra_pt_BR.ts".
    return QStringLiteral(KELDRA_SOURCE_DIR "/translations/keldra_%1.ts").arg(language);
}

} // namespace

TEST(TranslationFiles, EveryShippedLanguageTranslatesEverySourceTextWithItsPlaceholdersAndAccelerator)
{
    // The texts as the sources mark them now, not as the .ts files last saw them.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    // Extracts the texts from the .cpp and .h files under Common and wallet, without locations or
    // obsolete entries, into a temporary file. The run has two minutes to finish.
    lupdate.start(QStringLiteral(KELDRA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral(KELDRA_SOURCE_DIR "/Common"), QStringLiteral(KELDRA_SOURCE_DIR "/wallet"),
                   QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const TsMessages sources = readTs(fresh);
    // A scan that found almost nothing would otherwise pass the checks below trivially.
    ASSERT_GT(sources.size(), 500u);

    const QStringList languages = CTranslations::available();
    QStringList inRepository;
    // "keldra_pt_BR.ts" gives "keldra_pt_BR" before the first dot, then "pt_BR" from the first
    // underscore onward.
    for (const QString& file :
         QDir(QStringLiteral(KELDRA_SOURCE_DIR "/translations")).entryList({QStringLiteral("keldra_*.ts")}))
        inRepository << file.section(u'.', 0, 0).section(u'_', 1);
    inRepository.sort();
    // Compared with the sorted file list, so available() must return the same languages in that
    // order.
    EXPECT_EQ(languages, inRepository) << "every .ts file is built into the program";
    EXPECT_EQ(languages,
              QStringList({QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
                           QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("uk")}));
    for (const QString& language : languages) {
        for (const std::string& problem : translationProblems(sources, readTs(tsFile(language))))
            ADD_FAILURE() << language.toStdString() << ": " << problem;
    }
}

TEST(TranslationFiles, TheCheckFindsAnUnfinishedTextALostPlaceholderAndALostAccelerator)
{
    // The test data carries one fault of each kind. Comparing sets ignores the order of the lines.
    const TsMessages sources = readTs(QStringLiteral(KELDRA_TESTDATA "/translations/sources.ts"));
    const std::vector<std::string> problems =
        translationProblems(sources, readTs(QStringLiteral(KELDRA_TESTDATA "/translations/keldra_xx.ts")));
    EXPECT_EQ(std::set<std::string>(problems.begin(), problems.end()),
              (std::set<std::string>{
                  "Messages \"Cannot open file!\": not finished",
                  "Messages \"Delete category '%1'. Are you sure?\": placeholders ",
                  "Messages \"Wallet is locked!\": placeholders %1",
                  "Messages \"Field cannot be empty\": no translation",
                  "Menus \"&Tools\": no accelerator in Extras",
              }));
}

TEST(Translations, RussianAndPolishCountsTakeTheirPluralForm)
{
    // Russian 1 and 21 take one form, 2 and 24 another, and 5 and 11 a third. Polish 1 takes one
    // form, 2 and 22 another, and 5, 12 and 25 a third, so 12 and 22 tell its teens apart.
    const struct {
        QLocale::Language language;
        int count;
        const char* text;
    } cases[] = {
        {QLocale::Russian, 1, "Экспортирована 1 карточка в «a.csv»."},
        {QLocale::Russian, 2, "Экспортировано 2 карточки в «a.csv»."},
        {QLocale::Russian, 5, "Экспортировано 5 карточек в «a.csv»."},
        {QLocale::Russian, 11, "Экспортировано 11 карточек в «a.csv»."},
        {QLocale::Russian, 21, "Экспортирована 21 карточка в «a.csv»."},
        {QLocale::Russian, 24, "Экспортировано 24 карточки в «a.csv»."},
        {QLocale::Polish, 1, "Wyeksportowano 1 kartę do „a.csv”."},
        {QLocale::Polish, 2, "Wyeksportowano 2 karty do „a.csv”."},
        {QLocale::Polish, 5, "Wyeksportowano 5 kart do „a.csv”."},
        {QLocale::Polish, 12, "Wyeksportowano 12 kart do „a.csv”."},
        {QLocale::Polish, 22, "Wyeksportowano 22 karty do „a.csv”."},
        {QLocale::Polish, 25, "Wyeksportowano 25 kart do „a.csv”."},
    };
    for (const auto& c : cases) {
        CTranslations translations;
        ASSERT_TRUE(translations.install(QLocale(c.language)));
        // translate fills %n from the count, and arg fills %1.
        EXPECT_EQ(QCoreApplication::translate("Messages", "Exported %n cards to \"%1\".", nullptr, c.count)
                      .arg(QStringLiteral("a.csv")),
                  QString::fromUtf8(c.text))
            << QLocale::languageToString(c.language).toStdString() << " " << c.count;
    }
}

TEST(Translations, TheImportSummaryIsMadeInTheWindowsLanguageAndTheToolsEnglish)
{
    // skipped is never set, so the summary shows 0. The four cards are three passwords and one
    // credit card.
    Interchange::ImportSummary summary;
    summary.categories = 2;
    summary.cardsPerKind = {{typeIdOf(CardType::Password), 3}, {typeIdOf(CardType::CreditCard), 1}};
    summary.valuesInNotes = 5;
    CTranslations translations;
    ASSERT_TRUE(translations.install(QLocale(QLocale::German, QLocale::Germany)));
    // Given uiTextUtf8, the text comes in the installed German. Without it the same summary stays
    // English although German is installed.
    EXPECT_EQ(Interchange::importSummaryText(summary, "KeePass 2 XML", "\"Side\"", uiTextUtf8),
              "Importiert aus KeePass 2 XML in \"Side\":\n"
              "  Kategorien: 2\n"
              "  Karten: 4 (Kreditkarte 1, Passwort 3)\n"
              "  in die Notizen verschobene Werte: 5\n"
              "  übersprungen: 0\n");
    EXPECT_EQ(Interchange::importSummaryText(summary, "KeePass 2 XML", "\"Side\""),
              "Imported from KeePass 2 XML into \"Side\":\n"
              "  categories: 2\n"
              "  cards: 4 (Credit Card 1, Password 3)\n"
              "  values moved into notes: 5\n"
              "  skipped: 0\n");
}

TEST(Translations, EveryMenuKeepsItsOwnMnemonicsInEveryLanguage)
{
    // In each language, every menu title needs a mnemonic letter distinct across the menus.
    // Letters are compared lowercased, and a title without "&" contributes its first character,
    // since indexOf gives -1. Within each menu, every entry's mnemonic must also be distinct;
    // entries with id 0 are skipped.
    for (const QString& language : CTranslations::available()) {
        CTranslations translations;
        ASSERT_TRUE(translations.install(QLocale(language)));
        std::set<QChar> titles;
        for (const MenuInfo& menu : menuTable()) {
            const QString title = menuTitle(menu);
            EXPECT_TRUE(titles.insert(title.at(title.indexOf(u'&') + 1).toLower()).second) << title.toStdString();
            std::set<QChar> mnemonics;
            for (int id : menu.entries) {
                if (id == 0)
                    continue;
                const QString caption = commandCaption(*findCommand(id));
                const qsizetype mark = caption.indexOf(u'&');
                // Every entry caption must have an "&" with a character after it.
                ASSERT_TRUE(mark >= 0 && mark + 1 < caption.size()) << caption.toStdString();
                EXPECT_TRUE(mnemonics.insert(caption[mark + 1].toLower()).second)
                    << language.toStdString() << " " << title.toStdString() << ": " << caption.toStdString()
                    << " shares its mnemonic";
            }
        }
    }
}

TEST(Translations, QtsOwnDialogsFollowAndALanguageKeldraLacksLeavesEnglish)
{
    {
        CTranslations translations;
        // Austrian German falls back to the shipped "de". Qt's own buttons follow it; "&" is
        // stripped because the button text may carry a mnemonic.
        ASSERT_TRUE(translations.install(QLocale(QLocale::German, QLocale::Austria)));
        EXPECT_EQ(translations.language(), QStringLiteral("de"));
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
    }
    CTranslations translations;
    // Japanese is not shipped, so install fails and no language is recorded. Keldra's texts and
    // Qt's buttons both stay English, which also shows that nothing of the German block remains
    // installed.
    EXPECT_FALSE(translations.install(QLocale(QLocale::Japanese, QLocale::Japan)));
    EXPECT_TRUE(translations.language().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("Menus", "&File"), QStringLiteral("&File"));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("No"));
}
