/*
 * Builds the help dialog from the folders it is given: each manual page ("*.1") becomes HTML
 * through manPageToHtml and each guide ("*.md") is read as Markdown, each held as a QTextDocument
 * the window owns and listed as a row of a flat item model. A row keeps its topic's index under
 * kTopicRole, so hiding rows during a search never changes which document a row opens. Choosing a
 * row calls showTopic, which swaps the reader's document, then marks and goes to the search text;
 * search hides the rows whose document lacks the text and may move the current row, which in turn
 * shows that topic.
 */
#include "help/HelpWindow.h"

#include "help/ManPage.h"
#include "zenthoLib/Ui/ControlNames.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The dialog's starting size; the topic list gets kListWidth of its width and the reader the rest
// (900 − 260 = 640 pixels).
constexpr QSize kPreferredSize(900, 640);
constexpr int kListWidth = 260;
// The row of a topic in the model, kept with each item as the list is filtered.
constexpr int kTopicRole = Qt::UserRole + 1;

// Reads the whole file as UTF-8; a file that cannot be opened gives an empty string, so its topic
// is still listed, with no text.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A guide's title: its first heading, else its file name.
QString guideTitle(const QString& markdown, const QString& fileName)
{
    // Only a line that starts with "# " counts, so "## Setup" or "#Title" do not, and the first
    // such line wins: "# Getting started  " gives "Getting started".
    for (const QStringView line : QStringView(markdown).split(u'\n'))
        if (line.startsWith(u"# "))
            return line.mid(2).trimmed().toString();
    return fileName;
}

} // namespace

CHelpWindow::CHelpWindow(const QStringList& folders, QWidget* parent)
    : QDialog(parent), m_model(new QStandardItemModel(this))
{
    setWindowTitle(QStringLiteral("Keldra Help"));
    setObjectName(QStringLiteral("helpWindow"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search the help"));
    m_search->setClearButtonEnabled(true);
    nameControl(*m_search, QStringLiteral("Search the help"));
    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(m_search);
    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("helpMatches"));
    // The label is as wide as "9999 places" from the start, so the search row does not shift as
    // the count text changes.
    m_found->setMinimumWidth(m_found->fontMetrics().horizontalAdvance(QStringLiteral("9999 places")));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_found);

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("helpTopics"));
    nameControl(*m_list, QStringLiteral("Help topics"));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long title takes two lines rather than being cut.
    m_list->setWordWrap(true);
    m_reader = new QTextBrowser(this);
    m_reader->setObjectName(QStringLiteral("helpText"));
    nameControl(*m_reader, QStringLiteral("Help text"));
    m_reader->setOpenExternalLinks(true);
    auto* panes = new QSplitter(Qt::Horizontal, this);
    panes->addWidget(m_list);
    panes->addWidget(m_reader);
    panes->setStretchFactor(1, 1);
    panes->setSizes({kListWidth, kPreferredSize.width() - kListWidth});
    panes->setChildrenCollapsible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* desktop =
        buttons->addButton(QStringLiteral("Open in the &Desktop's Viewer"), QDialogButtonBox::ActionRole);
    desktop->setObjectName(QStringLiteral("desktopHelpViewer"));
    // Neither button presses on Return, which the search field uses to go to the next match.
    desktop->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(desktop, &QPushButton::clicked, this, &CHelpWindow::desktopViewerWanted);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(panes, 1);
    layout->addWidget(buttons);
    resize(kPreferredSize);

    loadFolders(folders);
    // Connected after loading and before row 0 is made current, so setting row 0 shows its topic
    // through this handler.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            showTopic(current.data(kTopicRole).toInt());
    });
    connect(m_search, &QLineEdit::textChanged, this, &CHelpWindow::search);
    // A lambda, since findNext takes a bool and returnPressed gives none; it searches forward.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { findNext(); });
    // loadFolders leaves at least one topic, the "No help found" one when nothing else was found.
    if (!m_topics.isEmpty())
        m_list->setCurrentIndex(m_model->index(0, 0));
    m_search->setFocus();
}

void CHelpWindow::loadFolders(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // The program's own page before the tool's: "keldra" before "keldra-cli".
        QStringList pages = dir.entryList({QStringLiteral("*.1")}, QDir::Files);
        // Sorting on the name without ".1" puts "keldra" before "keldra-cli"; the full names would
        // sort the other way, since '-' comes before '.'.
        std::sort(pages.begin(), pages.end(), [](const QString& a, const QString& b) { return a.chopped(2) < b.chopped(2); });
        for (const QString& name : pages) {
            auto* text = new QTextDocument(this);
            text->setHtml(manPageToHtml(readText(dir.filePath(name))));
            // The title is the page name and section: "keldra.1" gives "keldra(1) manual page".
            addTopic(QStringLiteral("%1(1) manual page").arg(name.chopped(2)), text);
        }
    }
    // A second pass, so every manual page from any folder comes before every guide; within a
    // folder guides go by file name.
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
            const QString markdown = readText(dir.filePath(name));
            auto* text = new QTextDocument(this);
            text->setMarkdown(markdown);
            addTopic(guideTitle(markdown, name), text);
        }
    }
    // With no page or guide found the list still has one topic, which tells where the window
    // looked.
    if (m_topics.isEmpty()) {
        auto* missing = new QTextDocument(this);
        missing->setPlainText(
            QStringLiteral("The help files are not installed (looked in %1).").arg(folders.join(QStringLiteral(", "))));
        addTopic(QStringLiteral("No help found"), missing);
    }
}

void CHelpWindow::addTopic(const QString& title, QTextDocument* text)
{
    auto* item = new QStandardItem(title);
    // The topic's index is its place in m_topics, taken before the append, so the nth topic added
    // keeps n as its data.
    item->setData(static_cast<int>(m_topics.size()), kTopicRole);
    m_model->appendRow(item);
    m_topics.append(text);
}

int CHelpWindow::topicCount() const { return static_cast<int>(m_topics.size()); }

QString CHelpWindow::topicTitle(int topic) const
{
    // Looks the topic up by its kTopicRole value rather than using it as a row; an unknown topic
    // gives an empty title.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row)->data(kTopicRole).toInt() == topic)
            return m_model->item(row)->text();
    return QString();
}

QStringList CHelpWindow::shownTopics() const
{
    QStringList titles;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (!m_list->isRowHidden(row))
            titles << m_model->item(row)->text();
    return titles;
}

void CHelpWindow::showTopic(int topic)
{
    // Out-of-range topics are ignored, as is the topic already shown, so choosing it again does
    // not move the reader's cursor.
    if (topic < 0 || topic >= m_topics.size() || topic == m_shown)
        return;
    m_shown = topic;
    m_reader->setDocument(m_topics[topic]);
    // Marks come first so the count is set for the new document even when findNext finds nothing.
    markMatches();
    findNext();
}

void CHelpWindow::search(const QString& text)
{
    int firstShown = -1;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int topic = m_model->item(row)->data(kTopicRole).toInt();
        // An empty search shows every row; otherwise a topic stays only if QTextDocument::find,
        // case-insensitive with no flags, gives a match.
        const bool holds = text.isEmpty() || !m_topics[topic]->find(text).isNull();
        m_list->setRowHidden(row, !holds);
        if (holds && firstShown < 0)
            firstShown = row;
    }
    // The shown topic stays while it holds the text; else the first topic that does comes.
    const int shownRow = m_list->currentIndex().row();
    // A current row that is still visible stays and showTopic is not called again; when no topic
    // holds the text the current row stays even though it is hidden.
    if ((shownRow < 0 || m_list->isRowHidden(shownRow)) && firstShown >= 0)
        m_list->setCurrentIndex(m_model->index(firstShown, 0));
    markMatches();
    // The cursor goes to the start so that the first match after a new search is the first one in
    // the document.
    m_reader->moveCursor(QTextCursor::Start);
    findNext();
}

bool CHelpWindow::findNext(bool backward)
{
    const QString text = m_search->text();
    // An empty search field finds nothing and leaves the cursor where it is.
    if (text.isEmpty())
        return false;
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    // QTextBrowser::find searches from the reader's cursor and moves the cursor and selection to
    // the match.
    if (m_reader->find(text, flags))
        return true;
    // Round again from the other end.
    m_reader->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
    return m_reader->find(text, flags);
}

void CHelpWindow::markMatches()
{
    QList<QTextEdit::ExtraSelection> marks;
    const QString text = m_search->text();
    QTextDocument* shown = m_shown >= 0 ? m_topics[m_shown] : nullptr;
    if (shown && !text.isEmpty()) {
        QTextCharFormat mark;
        mark.setBackground(palette().color(QPalette::Highlight));
        mark.setForeground(palette().color(QPalette::HighlightedText));
        // Each find starts after the previous match, so matches do not overlap: "aa" in "aaaa"
        // counts as 2.
        for (QTextCursor at = shown->find(text); !at.isNull(); at = shown->find(text, at))
            marks.append({at, mark});
    }
    m_reader->setExtraSelections(marks);
    // The count is the number of marks, so it is 0 whenever no topic is shown or the field is
    // empty.
    m_matches = static_cast<int>(marks.size());
    // An empty field clears the label; 1 gives "1 place", 0 or 3 give "0 places" or "3 places".
    m_found->setText(text.isEmpty()   ? QString()
                     : m_matches == 1 ? QStringLiteral("1 place")
                                      : QStringLiteral("%1 places").arg(m_matches));
}

void CHelpWindow::keyPressEvent(QKeyEvent* event)
{
    // F3 goes forward and Shift+F3 back; every other key, Escape included, goes to QDialog.
    if (event->key() == Qt::Key_F3) {
        findNext(event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    QDialog::keyPressEvent(event);
}
