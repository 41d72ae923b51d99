// The help inside the program: the manual pages and the user's guides of the
// repository, read as the installed program reads them from its data folder.
#include "help/HelpWindow.h"
#include "help/ManPage.h"
#include "support/ShotFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Two folders above the test data folder; the help test reads setup/linux/man and docs beneath it.
const QString kSource = QStringLiteral(KELDRA_TESTDATA "/../..");

// Each text line ends its paragraph with a space, so joined lines stay apart. .TH keeps only the
// lowercased name and section and drops the date. .BR and .RI alternate fonts with no space
// between their words, as in keldra-cli(1).
TEST(ManPage, TheRequestsThePagesUseBecomeHeadingsParagraphsAndFonts)
{
    const struct {
        const char* roff;
        const char* html;
    } cases[] = {
        {".TH KELDRA 1 \"December 2026\"", "<h1>keldra(1)</h1>"},
        {".SH SEE ALSO", "<h2>SEE ALSO</h2>"},
        {"plain \\fBbold\\fR and \\fIitalic\\fP", "<p>plain <b>bold</b> and <i>italic</i> </p>"},
        {".BR keldra-cli (1),", "<p><b>keldra-cli</b>(1), </p>"},
        {".RI [ FILE ]", "<p>[<i>FILE</i>] </p>"},
        {".B \"Strong format (recommended)\"", "<p><b>Strong format (recommended)</b> </p>"},
        {"File \\(-> New \\- a \\(dqname\\(dq in C:\\eKeldra",
         "<p>File &rarr; New - a &quot;name&quot; in C:\\Keldra </p>"},
        {".TP\n.I path\nThe text.",
         "<p style=\"margin-bottom:0\"><i>path</i></p><p style=\"margin-left:32px; margin-top:0\">The text. </p>"},
        {".\\\" a comment\n.nf\n.RS\nmkdir -p x\n.RE\n.fi", "<pre>mkdir -p x\n</pre>"},
        {"<a & b>", "<p>&lt;a &amp; b&gt; </p>"},
    };
    for (const auto& c : cases) {
        // Names the roff input in any failure, since all the cases run inside one test.
        SCOPED_TRACE(c.roff);
        EXPECT_EQ(manPageToHtml(QString::fromLatin1(c.roff)).toStdString(), c.html);
    }
}

// Both manual pages whole, then the guides; the search keeps the topics that
// hold its text, marks every place in the shown one and goes from one to the next.
TEST(HelpWindow, ShowsTheManualAndTheGuidesAndSearchesThem)
{
    // The man folder is listed first, so its two pages become topics 0 and 1, ahead of the guides.
    CHelpWindow help({kSource + QStringLiteral("/setup/linux/man"), kSource + QStringLiteral("/docs")});
    help.show();
    // ASSERT ends the test here, before topicTitle reads indexes that would be missing.
    ASSERT_GE(help.topicCount(), 8);
    EXPECT_EQ(help.topicTitle(0), "keldra(1) manual page");
    EXPECT_EQ(help.topicTitle(1), "keldra-cli(1) manual page");
    EXPECT_TRUE(help.shownTopics().contains("One-time codes and the health report"));
    EXPECT_EQ(help.shownTopic(), 0);
    const QString manual = help.reader().toPlainText();
    EXPECT_TRUE(manual.startsWith("keldra(1)"));
    EXPECT_TRUE(manual.contains("SYNOPSIS"));
    EXPECT_TRUE(manual.contains("starts the windowed wallet."));
    EXPECT_TRUE(manual.contains(QStringLiteral("File \u2192 New"))) << "the escapes are read, not shown";
    EXPECT_FALSE(manual.contains("\\f"));
    // The search field has focus on opening, so the keys typed next go straight into the search.
    EXPECT_EQ(help.focusWidget(), &help.searchField());

    // Typed key by key with no Return: the topics are filtered and the first match is selected as
    // the text changes.
    QTest::keyClicks(&help.searchField(), QStringLiteral("secret-tool"));
    const QStringList holding = help.shownTopics();
    EXPECT_TRUE(holding.contains("The desktop's passwords and locking with the session"));
    EXPECT_FALSE(holding.contains("Benchmarks"));
    EXPECT_GT(help.matchCount(), 0);
    EXPECT_EQ(help.reader().textCursor().selectedText(), "secret-tool");
    const int first = help.reader().textCursor().position();
    QTest::keyClick(&help.searchField(), Qt::Key_Return);
    // With a single match, Return may land on the same place again, so the move is checked only
    // when there are two or more matches.
    if (help.matchCount() > 1) {
        EXPECT_NE(help.reader().textCursor().position(), first);
    }
    saveShot(help, "help-window.png");

    // setText runs the same search as typing.
    help.searchField().setText(QStringLiteral("no such words anywhere"));
    EXPECT_TRUE(help.shownTopics().isEmpty());
    EXPECT_EQ(help.matchCount(), 0);
    // With no match, findNext reports false instead of moving.
    EXPECT_FALSE(help.findNext());
}

TEST(HelpWindow, SaysWhereItLookedWhenNothingIsInstalled)
{
    // A folder that does not exist still gives one topic, and its text names the folder looked in.
    CHelpWindow help({QStringLiteral("/nonexistent/help")});
    ASSERT_EQ(help.topicCount(), 1);
    EXPECT_TRUE(help.reader().toPlainText().contains("/nonexistent/help"));
}

} // namespace
