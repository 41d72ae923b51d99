// The card pane: a grey background with the display of the shown card
// centred on it. The display takes the pane's width up to a card twice the
// usual width; a pane smaller than the card scrolls. A click on the display
// outside its active elements, on the grey around it or in the notes view
// opens the card editor on the card.
#pragma once

#include "model/DocumentEvents.h"

#include <QPointer>
#include <QScrollArea>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CCard;
class CCardFieldMenu;
class CNode;
class COtpCodeBar;
class CCardSheet;
class CNotesView;
class CShowCardDialog;
class IWalletFrame;
struct UiServices;

class CCardView : public QScrollArea, public IDocumentObserver {
public:
    static constexpr QRgb kBackground = 0xFF7F7F7F;
    // The widest the display grows, and the grey around it.
    static constexpr int kMaxDisplayWidth = 550;
    static constexpr int kMargin = 5;
    // Runs the card editor modally and gives its result code.
    using SheetRunner = std::function<int(CCardSheet&)>;

    CCardView(UiServices& services, IWalletFrame& frame, QWidget* parent = nullptr);
    ~CCardView() override;

    void setNotesView(CNotesView* notes);
    // Takes ownership of `display` (null allowed: only the grey background), shows `card`'s notes.
    void showDisplay(CShowCardDialog* display, CCard* card);
    CShowCardDialog* display() const { return m_display; }
    // The shown card as the document holds it now; null when none is shown.
    CCard* card() const;
    // Where the display's top left corner is in the pane: centred, with the
    // one-time code, when the card has one, beside it or else under it; at
    // the margin of a pane that scrolls.
    QPoint origin() const;
    // The shown card's one-time code, beside or under its display.
    COtpCodeBar& codeBar() const { return *m_codeBar; }
    // The display and its code with the grey around them.
    QSize sizeHint() const override;

    // The left-button handling outside the display: the editor opens on the shown card.
    void editShownCard();
    // Replaces the modal run of the editor (a test answers the sheet itself).
    void setSheetRunner(SheetRunner runner) { m_runSheet = std::move(runner); }
    // The copies of the shown card's fields that its context menu offers.
    CCardFieldMenu& fieldMenu() const { return *m_fieldMenu; }

    void onEvent(const DocumentEvent& event) override;
    void onLocking() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The display leaves its context menu to the view; the Menu key and Shift+F10 open it too.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when the card was changed and is still shown.
    bool editCard(CCard& shown);
    void dropDisplay();
    void showFieldMenu(const QPoint& globalPos);
    void showNotes();
    // Gives the display the pane's width (less a scroll bar when its height
    // needs one, and less the code beside it), sizes the sheet and centres
    // the display and its code on it.
    void placeDisplay();
    // The room the one-time code takes beside or under the display.
    QSize codeRoom() const;
    // The display with its code beside or under it.
    QSize groupSize() const;

    UiServices& m_services;
    IWalletFrame& m_frame;
    // The grey sheet the display lies on, inside the scrolling.
    QWidget* m_sheet;
    CShowCardDialog* m_display = nullptr;
    // The node ids of the shown card and of the categories above it (a
    // deleted category takes its cards along without an event for each).
    std::vector<std::uint32_t> m_cardPath;
    CNotesView* m_notes = nullptr;
    SheetRunner m_runSheet;
    std::unique_ptr<CCardFieldMenu> m_fieldMenu;
    COtpCodeBar* m_codeBar;
    // Whether the pane is wide enough for the one-time code beside the card.
    bool m_codeBeside = false;
    // While the editor runs, a display dropped meanwhile (a lock drops it)
    // waits here: the display that opened the editor is still at work below it.
    bool m_editing = false;
    std::vector<QPointer<CShowCardDialog>> m_droppedWhileEditing;
};
