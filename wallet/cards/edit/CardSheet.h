// The card editor: a sheet with the page of the card's kind, the Properties
// page and the Media page. With a type id it makes a new card; with a card it
// changes a copy of that card, never the card itself, which a lock of the
// wallet may seal away while the sheet is open (the sheet is kept over a
// lock, KeptOverLock.h). Cancel leaves everything as it was.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class CCard;
class CCardKindPage;
class CCardMedia;
class CCardProperties;
class COtpSetupDlg;
class ICardEditorChoosers;
class IUserInterface;
class QTabWidget;

class CCardSheet : public QDialog {
    Q_OBJECT
public:
    // Create mode.
    CCardSheet(int typeId, IUserInterface& ui, ICardEditorChoosers& choosers, const QString& programDir, QWidget* parent = nullptr);
    // Edit mode, on a copy of `card`.
    CCardSheet(CCard& card, IUserInterface& ui, ICardEditorChoosers& choosers, const QString& programDir, QWidget* parent = nullptr);
    ~CCardSheet() override;

    // OK: the kind page checks and takes its values, then the Properties and
    // Media pages apply theirs; a refused name keeps the sheet open on the kind page.
    void accept() override;

    int typeId() const { return m_typeId; }
    // What OK made: the new card, or the changed copy of the edited one, for
    // the caller to store; null before OK and once taken.
    std::unique_ptr<CCard> takeCard();

    // "Set up one-time code...": the code's line of the notes, set, changed or removed.
    void setUpOneTimeCode();
    // Replaces the modal run of the one-time code's dialog (a test answers it itself).
    void setOtpSetupRunner(std::function<int(COtpSetupDlg&)> runner) { m_runOtpSetup = std::move(runner); }

    CCardKindPage& kindPage() const { return *m_kindPage; }
    CCardProperties& properties() const { return *m_properties; }
    CCardMedia& media() const { return *m_media; }
    QTabWidget& tabs() const { return *m_tabs; }

private:
    // `card`: the copy to edit, taken over; null in create mode.
    CCardSheet(CCard* card, int typeId, IUserInterface& ui, ICardEditorChoosers& choosers, const QString& programDir, QWidget* parent);
    void widenForTabs();

    // Edit mode: the copy the pages fill from and change.
    std::unique_ptr<CCard> m_copy;
    int m_typeId;
    IUserInterface& m_ui;
    std::unique_ptr<CCard> m_newCard;
    bool m_confirmed = false;
    QTabWidget* m_tabs;
    CCardKindPage* m_kindPage;
    CCardProperties* m_properties;
    CCardMedia* m_media;
    std::function<int(COtpSetupDlg&)> m_runOtpSetup;
};
