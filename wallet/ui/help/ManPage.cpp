/*
 * Turns man(7) roff into HTML in one pass over the lines. A Converter reads each line: comment
 * lines are skipped, a line starting with "." is a request handled by macro, and any other line
 * goes through inlineText for its escapes and fonts, then to text, which places it in the
 * paragraph, tag, indent or preformatted block the earlier requests set up. The flags carry across
 * lines; closeParagraph ends the open paragraph and resets the indent and tag flags at each
 * heading, paragraph or block request and at the end.
 */
#include "help/ManPage.h"

#include <QStringList>

namespace {

// The named characters the pages use, "\(xx".
struct NamedCharacter {
    const char* name;
    const char* html;
};
// A name not in this table is written as its two letters, escaped.
constexpr NamedCharacter kNamed[] = {{"->", "&rarr;"}, {"dq", "&quot;"}, {"em", "&mdash;"}, {"en", "&ndash;"},
                                     {"bu", "&bull;"}, {"co", "&copy;"}, {"aq", "'"}};

QString namedCharacter(const QString& name)
{
    for (const NamedCharacter& character : kNamed)
        if (name == QLatin1String(character.name))
            return QString::fromLatin1(character.html);
    return name.toHtmlEscaped();
}

// One line of text with its escapes and font changes, as HTML.
QString inlineText(const QString& text)
{
    QString html;
    QString open;
    const auto setFont = [&](QChar font) {
        if (!open.isEmpty())
            html += QStringLiteral("</%1>").arg(open);
        open = font == u'B' ? QStringLiteral("b") : font == u'I' ? QStringLiteral("i") : QString();
        if (!open.isEmpty())
            html += QStringLiteral("<%1>").arg(open);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that is the last character of the line is written as itself.
        if (c != u'\\' || i + 1 >= text.size()) {
            html += QString(c).toHtmlEscaped();
            continue;
        }
        const QChar next = text[++i];
        // A "\f" with nothing after it falls to the last branch and writes "f".
        if (next == u'f' && i + 1 < text.size()) {
            setFont(text[++i]);
        } else if (next == u'(' && i + 2 < text.size()) {
            // The two characters after "(" name the character: "\(em" gives "&mdash;"; with fewer
            // than two left, the "(" falls to the last branch and is written as text.
            html += namedCharacter(text.mid(i + 1, 2));
            i += 2;
        } else if (next == u'-') {
            html += u'-';
        } else if (next == u'e') {
            html += u'\\';
        } else if (next == u'&' || next == u'c') {
            // A zero-width mark.
        } else {
            html += QString(next).toHtmlEscaped();
        }
    }
    // Closes any font still open at the end of the line, so each line's HTML is balanced on its
    // own.
    setFont(u'R');
    return html;
}

// The words of a macro line; a quoted argument is one word.
QStringList macroWords(const QString& line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    // Quotes toggle quoting and are dropped: `"a b" c` gives ["a b", "c"], `""` gives one empty
    // word, and runs of spaces give no empty words.
    for (const QChar c : line) {
        if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == u' ' && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

// ".BR a b c": the words in turn in two fonts, without blanks between them.
QString alternating(const QStringList& words, QChar first, QChar second)
{
    QString text;
    for (qsizetype i = 0; i < words.size(); ++i)
        text += QStringLiteral("\\f%1%2").arg(i % 2 == 0 ? first : second).arg(words[i]);
    return inlineText(text + QStringLiteral("\\fR"));
}

class Converter {
public:
    QString run(const QString& roff)
    {
        for (const QString& line : roff.split(u'\n')) {
            // Lines starting with .\" or '\" are roff comments and produce nothing.
            if (line.startsWith(QLatin1String(".\\\"")) || line.startsWith(QLatin1String("'\\\"")))
                continue;
            if (line.startsWith(u'.'))
                macro(line.mid(1));
            else
                text(inlineText(line));
        }
        closeParagraph();
        return m_html;
    }

private:
    void macro(const QString& line)
    {
        // The request name runs to the first space and the rest is split into words: ".SH NAME"
        // gives "SH" and ["NAME"].
        const qsizetype space = line.indexOf(u' ');
        const QString name = line.left(space < 0 ? line.size() : space);
        const QStringList words = macroWords(space < 0 ? QString() : line.mid(space + 1));
        if (name == QLatin1String("TH")) {
            // The page name is lowered and the section put after it: ".TH KELDRA 1" gives
            // "<h1>keldra(1)</h1>".
            m_html +=
                QStringLiteral("<h1>%1(%2)</h1>").arg(inlineText(words.value(0)).toLower(), inlineText(words.value(1)));
        } else if (name == QLatin1String("SH") || name == QLatin1String("SS")) {
            closeParagraph();
            // .SH gives a level-2 heading and .SS a level-3 one.
            m_html += QStringLiteral("<h%1>%2</h%1>")
                          .arg(name == QLatin1String("SH") ? 2 : 3)
                          .arg(inlineText(words.join(u' ')));
        } else if (name == QLatin1String("PP") || name == QLatin1String("LP") || name == QLatin1String("P")) {
            closeParagraph();
        } else if (name == QLatin1String("TP") || name == QLatin1String("IP")) {
            closeParagraph();
            // The next line is the tag; the text after it is indented.
            m_tagNext = name == QLatin1String("TP");
            // .IP writes its first word, if any, as a bold line at once; .TP leaves m_tagNext set
            // so text writes the next text line as the tag.
            if (!m_tagNext && !words.isEmpty())
                m_html += QStringLiteral("<p><b>%1</b></p>").arg(inlineText(words.value(0)));
            m_indented = true;
        } else if (name == QLatin1String("RS") || name == QLatin1String("RE")) {
            // An indented block; lines kept as they stand are indented as they are.
            if (!m_preformatted) {
                closeParagraph();
                m_html +=
                    name == QLatin1String("RS") ? QStringLiteral("<blockquote>") : QStringLiteral("</blockquote>");
            }
        } else if (name == QLatin1String("nf")) {
            closeParagraph();
            m_preformatted = true;
            m_html += QStringLiteral("<pre>");
        } else if (name == QLatin1String("fi")) {
            m_preformatted = false;
            m_html += QStringLiteral("</pre>");
        } else if (name == QLatin1String("br")) {
            m_html += QStringLiteral("<br>");
        } else if (name == QLatin1String("B") || name == QLatin1String("I")) {
            // .B and .I set all their words in one font: ".B keldra --help" gives "<b>keldra
            // --help</b>", placed like any text line.
            text(inlineText(QStringLiteral("\\f%1%2\\fR").arg(name, words.join(u' '))));
        } else if (name.size() == 2 && QStringLiteral("BIR").contains(name[0]) &&
                   QStringLiteral("BIR").contains(name[1])) {
            text(alternating(words, name[0], name[1]));
        }
        // Any other request changes nothing that the window shows.
    }

    void text(const QString& html)
    {
        // In a .nf block each line keeps its own line break inside <pre>.
        if (m_preformatted) {
            m_html += html + u'\n';
            return;
        }
        // The line after .TP is the tag: a paragraph of its own with no space under it, so the
        // indented body sits right below.
        if (m_tagNext) {
            m_html += QStringLiteral("<p style=\"margin-bottom:0\">%1</p>").arg(html);
            m_tagNext = false;
            return;
        }
        // Lines of one paragraph are joined with a space; the first opens the <p>, indented and
        // without top space after a tag.
        if (!m_open) {
            m_html +=
                m_indented ? QStringLiteral("<p style=\"margin-left:32px; margin-top:0\">") : QStringLiteral("<p>");
            m_open = true;
        }
        m_html += html + u' ';
    }

    void closeParagraph()
    {
        // With no paragraph open nothing is written, but the indent and tag flags are still reset.
        if (m_open)
            m_html += QStringLiteral("</p>");
        m_open = false;
        m_indented = false;
        m_tagNext = false;
    }

    QString m_html;
    bool m_open = false;
    bool m_indented = false;
    bool m_tagNext = false;
    bool m_preformatted = false;
};

} // namespace

// A new Converter for each call, so no state carries from one page to the next.
QString manPageToHtml(const QString& roff) { return Converter().run(roff); }
