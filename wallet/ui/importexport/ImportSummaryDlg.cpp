/*
 * Shows an import's summary in a modal dialog with a read-only, unwrapped text box and one OK
 * button. After the dialog fixer has run, it sizes the text box to fit the summary.
 */
#include "zenthoLib/Base/TraceLog.h"

#include "importexport/ImportSummaryDlg.h"

#include "importexport/ImportExportTexts.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/UiText.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

CImportSummaryDlg::CImportSummaryDlg(const QString& summary, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(uiText("ImportExportTexts", ImportExportTexts::kImportTitle));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(summary, this);
    text->setObjectName(QStringLiteral("summary"));
    text->setReadOnly(true);
    nameControl(*text, tr("Summary"));
    // With no wrapping, long lines scroll sideways instead of wrapping. That is why a scroll bar's
    // width is added to both the width and the height.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    // Being the default button, OK also takes Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(ok);
    layout->addLayout(row);
    gDialogFixer.fixDialog(this);
    // As tall as the summary up to 16 lines, as wide as its longest line up
    // to 100 characters, measured in the font the dialog ends up with.
    const QFontMetrics metrics = text->fontMetrics();
    int widest = 0;
    for (const QString& line : summary.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The number of newlines plus one gives the line count, so a trailing newline counts as one
    // more, empty line. With 3 newlines this gives 4 lines; with 20 it is capped at 16.
    const int lines = std::min<int>(16, static_cast<int>(summary.count(u'\n')) + 1);
    // Both frame sides and both document margins, plus 8 spare pixels: a frame of 1 and a margin
    // of 4 give 2*(1+4)+8 = 18.
    const int margins = 2 * (text->frameWidth() + static_cast<int>(text->document()->documentMargin())) + 8;
    const int scrollBar = text->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    text->setMinimumSize(std::min(widest, metrics.averageCharWidth() * 100) + margins + scrollBar,
                         metrics.lineSpacing() * lines + margins + scrollBar);
}
