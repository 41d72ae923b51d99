// Help > Help Topics: the manual pages and the user's guides that come with
// the program, read inside it. A list of the topics beside the text of the
// chosen one; the search field keeps the topics that hold its text, marks
// every place in the shown one and goes from place to place (Return, F3,
// Shift+F3). The desktop's own help viewer opens the manual only when asked.
#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QListView;
class QStandardItemModel;
class QTextBrowser;
class QTextDocument;

class CHelpWindow : public QDialog {
    Q_OBJECT
public:
    // The manual pages ("*.1") and the guides ("*.md") of `folders`, the pages first.
    explicit CHelpWindow(const QStringList& folders, QWidget* parent = nullptr);

    int topicCount() const;
    QString topicTitle(int topic) const;
    // The titles of the topics the list shows now.
    QStringList shownTopics() const;
    // Shows topic `topic`.
    void showTopic(int topic);
    int shownTopic() const { return m_shown; }
    // Keeps the topics that hold `text` and marks it in the shown one.
    void search(const QString& text);
    // Goes to the next place of the search text in the shown topic (or the one before); false when there is none.
    bool findNext(bool backward = false);
    // How many places of the search text the shown topic holds.
    int matchCount() const { return m_matches; }

    QLineEdit& searchField() const { return *m_search; }
    QTextBrowser& reader() const { return *m_reader; }
    QListView& topicList() const { return *m_list; }

signals:
    // "Open in the desktop's viewer": the manual page at its man: address.
    void desktopViewerWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addTopic(const QString& title, QTextDocument* text);
    void loadFolders(const QStringList& folders);
    void markMatches();

    QList<QTextDocument*> m_topics;
    QStandardItemModel* m_model;
    QListView* m_list;
    QTextBrowser* m_reader;
    QLineEdit* m_search;
    QLabel* m_found;
    int m_shown = -1;
    int m_matches = 0;
};
