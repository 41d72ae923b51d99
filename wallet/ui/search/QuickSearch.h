// Find as you type in the main window: the search field (in the toolbar)
// and the list of its hits, which stands in the card list's place while the
// field holds a text. Down goes from the field into the hits, Return goes
// to the card of the current hit, Escape clears the field and hands the
// keyboard back.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QTreeView>

class CCard;
class IWalletFrame;
class QuickSearchModel;
struct UiServices;

class CQuickSearchField : public QLineEdit {
    Q_OBJECT
public:
    explicit CQuickSearchField(QWidget* parent = nullptr);

signals:
    void downPressed();
    void returnPressed();
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class CQuickSearchView : public QTreeView {
    Q_OBJECT
public:
    explicit CQuickSearchView(QWidget* parent = nullptr);

signals:
    void chosen(const QModelIndex& row);
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class CQuickSearch : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Search";

    // The field and the hits belong to `parent` until the frame places them.
    CQuickSearch(UiServices& services, IWalletFrame& frame, QWidget* parent);

    CQuickSearchField& field() const { return *m_field; }
    CQuickSearchView& hitsView() const { return *m_view; }
    QuickSearchModel& model() const { return *m_model; }

    // Puts the keyboard into the field with its text selected.
    void focusField();
    // Empties the field; the hits go.
    void clear();
    // The card of the highlighted hit (the first one until another is chosen);
    // none while the field is empty or nothing matches.
    CCard* currentHit() const;
    // Shows the card of the hit in `row` (the current one when invalid, else the first).
    void goToHit(const QModelIndex& row = QModelIndex());

signals:
    // The hits are to be shown in the card list's place, or no longer.
    void hitsWanted(bool shown);
    // Escape: the field was cleared and the keyboard goes back to the wallet.
    void left();
    // A hit's card was shown.
    void wentToCard(CCard* card);

private:
    void textChanged(const QString& text);
    void enterHits();

    IWalletFrame& m_frame;
    QuickSearchModel* m_model;
    CQuickSearchField* m_field;
    CQuickSearchView* m_view;
};
