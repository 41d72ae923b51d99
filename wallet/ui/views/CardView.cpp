/*
 * Shows the current card's display centred on a grey sheet in a scroll area, with a one-time-code
 * bar beside it or below it, and the card's notes in the attached notes view. The view keeps the
 * ids of the card and of each category above it, not a pointer. card() looks the card up again in
 * the document, so a deleted card gives null. A left click opens the card sheet on a copy and
 * stores the result through storeCardEdit. Document events and locking drop the display when the
 * card or a category above it goes.
 */
#include "views/CardView.h"

#include "cards/edit/CardSheet.h"
#include "cards/show/OtpCodeBar.h"
#include "cards/show/ShowCardDialog.h"
#include "clipboard/CardFieldMenu.h"
#include "frame/CardEditing.h"
#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "frame/UiServices.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "otp/CardOtp.h"
#include "views/NotesView.h"
#include "views/ViewTexts.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/QtText.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace {

// Between the display and the one-time code beside or under it.
constexpr int kCodeGap = 8;

} // namespace

CCardView::CCardView(UiServices& services, IWalletFrame& frame, QWidget* parent)
    : QScrollArea(parent), m_services(services), m_frame(frame), m_sheet(new QWidget), m_runSheet([](CCardSheet& sheet) { return sheet.exec(); }),
      m_fieldMenu(std::make_unique<CCardFieldMenu>(services.document)), m_codeBar(new COtpCodeBar(m_sheet))
{
    QPalette grey = palette();
    // The same grey is set on the view and on the sheet, so the margins around the card match the
    // rest of the pane.
    grey.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    setPalette(grey);
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(QCoreApplication::translate("CCardView", "Card"));
    m_sheet->setPalette(grey);
    m_sheet->setAutoFillBackground(true);
    // The view sizes the sheet itself: the pane's size, or the card's when that is larger.
    setWidget(m_sheet);
    // The keyboard goes to the shown card's display.
    setFocusPolicy(Qt::StrongFocus);
    // Every registration is paired with removeObserver in the destructor, so the document never
    // calls a destroyed view.
    m_services.document.addObserver(this);
}

CCardView::~CCardView() { m_services.document.removeObserver(this); }

void CCardView::setNotesView(CNotesView* notes)
{
    m_notes = notes;
    // The link goes both ways; passing null only clears this side.
    if (m_notes)
        m_notes->setCardView(this);
}

void CCardView::showDisplay(CShowCardDialog* display, CCard* card)
{
    // Showing the same display again keeps it; a different display drops the old one first.
    if (display != m_display)
        dropDisplay();
    m_cardPath.clear();
    m_display = display;
    // The front is the card's own id, then the ids of the categories above it. onEvent matches
    // deletions of any of them.
    for (const CNode* node = card; node; node = node->getParent())
        m_cardPath.push_back(node->getNodeId());
    if (m_display) {
        m_display->setParent(m_sheet);
        // The display's own edit requests go through editCard, so they follow the same
        // copy-and-store path as a click.
        m_display->setEditHook([this](CCard& edited) { return editCard(edited); });
        m_display->show();
    }
    // Without a display the focus proxy is cleared.
    setFocusProxy(m_display);
    showNotes();
    placeDisplay();
    update();
}

// The card is looked up by id each time, and comes back null when the path is empty or the card is
// gone.
CCard* CCardView::card() const { return m_cardPath.empty() ? nullptr : findCard(m_services.document, m_cardPath.front()); }

QSize CCardView::codeRoom() const
{
    if (!m_codeBar->hasCode())
        return {0, 0};
    const QSize bar = m_codeBar->sizeHint();
    // For a 120x30 bar, room beside is 128x0 and room below is 0x38.
    return m_codeBeside ? QSize(kCodeGap + bar.width(), 0) : QSize(0, kCodeGap + bar.height());
}

QSize CCardView::groupSize() const
{
    if (!m_display)
        return {};
    const QSize bar = m_codeBar->hasCode() ? m_codeBar->sizeHint() : QSize(0, 0);
    const QSize room = codeRoom();
    // The group is the display plus the code room, but never smaller than the bar. For a 400x250
    // display with that bar below, it is max(400, 120) by max(288, 30), or 400x288.
    return {std::max(m_display->width() + room.width(), bar.width()), std::max(m_display->height() + room.height(), bar.height())};
}

void CCardView::placeDisplay()
{
    // The bar takes the current card first, so hasCode and its size hint are up to date before the
    // layout uses them.
    m_codeBar->showCard(m_display ? card() : nullptr);
    const QSize pane = maximumViewportSize();
    if (!m_display) {
        m_sheet->resize(pane);
        return;
    }
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int baseWidth = CShowCardDialog::kBaseSize.width();
    // The bar goes beside the display only when the pane, less its margins, fits the base width,
    // the gap and the bar; otherwise it goes below.
    m_codeBeside = m_codeBar->hasCode() && pane.width() - 2 * kMargin >= baseWidth + kCodeGap + m_codeBar->sizeHint().width();
    // The display takes the pane's width, less a vertical scroll bar when its height needs one.
    const QSize room = codeRoom();
    // The width is capped at kMaxDisplayWidth, and the room taken by a bar beside the display is
    // subtracted.
    int width = std::min(kMaxDisplayWidth, pane.width() - 2 * kMargin - room.width());
    // The height is measured at no less than the base width, since the display may not go narrower
    // than that.
    if (m_display->heightFor(std::max(width, baseWidth)) + room.height() > pane.height())
        width -= scrollBar;
    m_display->fitWidth(width);

    // The pane scrolls only when the card does not fit; the grey margin around it gives way first.
    const QSize group = groupSize();
    QSize view = pane;
    // Each scroll bar takes space from the other direction, so a vertical one can make a
    // horizontal one needed.
    if (group.height() > view.height())
        view.rwidth() -= scrollBar;
    if (group.width() > view.width())
        view.rheight() -= scrollBar;
    // The margin is added only in a direction that scrolls; otherwise the sheet matches the view
    // and the group is centred. A 500-high group in a 400-high view gives 500 + 2 * kMargin; a
    // 300-high group gives 400, with the corner at y 50.
    const auto sheetLength = [](int group, int view) { return group > view ? group + 2 * kMargin : view; };
    m_sheet->resize(sheetLength(group.width(), view.width()), sheetLength(group.height(), view.height()));
    const QPoint corner((m_sheet->width() - group.width()) / 2, (m_sheet->height() - group.height()) / 2);
    m_display->move(corner);
    const QSize bar = m_codeBar->sizeHint();
    // Beside, the bar's bottom lines up with the display's bottom; below, the bar is centred under
    // the group.
    const QPoint place = m_codeBeside ? QPoint(corner.x() + m_display->width() + kCodeGap, corner.y() + m_display->height() - bar.height())
                                      : QPoint(corner.x() + (group.width() - bar.width()) / 2, corner.y() + m_display->height() + kCodeGap);
    m_codeBar->setGeometry(QRect(place, bar));
}

// This is the display's top-left corner in the view's coordinates, or the null point when no card
// is shown.
QPoint CCardView::origin() const { return m_display ? m_display->mapTo(this, QPoint(0, 0)) : QPoint(); }

QSize CCardView::sizeHint() const
{
    // With no display the base size is used, so the pane asks for the same space empty as for a
    // small card.
    const QSize group = m_display ? groupSize() : CShowCardDialog::kBaseSize;
    return group + QSize(2 * kMargin, 2 * kMargin);
}

// The display may be in the middle of its own event (an edit that removed
// the card), so it goes once control is back in the event loop.
void CCardView::dropDisplay()
{
    if (m_display) {
        m_display->hide();
        // While the card sheet runs, the display is held in m_droppedWhileEditing and deleted by
        // editCard after the sheet returns.
        if (m_editing)
            m_droppedWhileEditing.emplace_back(m_display);
        else
            m_display->deleteLater();
    }
    setFocusProxy(nullptr);
    m_display = nullptr;
    // With the path cleared, card() answers null until another card is shown.
    m_cardPath.clear();
    m_codeBar->showCard(nullptr);
}

void CCardView::showNotes()
{
    if (m_notes) {
        const CCard* shown = card();
        // Without a card the notes are cleared.
        m_notes->setPlainText(shown ? toQString(shownNotes(*shown)) : QString());
    }
}

void CCardView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeDisplay();
}

void CCardView::mousePressEvent(QMouseEvent* event)
{
    // A left click anywhere in the view edits the shown card; the scroll area's own handling still
    // runs afterwards.
    if (event->button() == Qt::LeftButton)
        editShownCard();
    QScrollArea::mousePressEvent(event);
}

void CCardView::editShownCard()
{
    // The display is repainted only when the edit was stored for the card still shown and a
    // display is still there, since the edit may have dropped it.
    if (CCard* shown = card(); shown && editCard(*shown) && m_display)
        m_display->update();
}

bool CCardView::editCard(CCard& shown)
{
    // Opening the editor counts as activity.
    m_frame.restartInactivityTimer();
    // The editor changes a copy: a lock may seal the card away while it is open.
    const CardPlace place(shown);
    std::unique_ptr<CCard> edited;
    {
        CCardSheet sheet(shown, m_services.ui, m_services.choosers, m_services.programDir, this);
        m_editing = true;
        const bool confirmed = m_runSheet(sheet) == QDialog::Accepted;
        m_editing = false;
        // exchange empties the list before it is walked. QPointer turns null for displays already
        // deleted elsewhere, and those are skipped.
        for (const QPointer<CShowCardDialog>& dropped : std::exchange(m_droppedWhileEditing, {}))
            if (dropped)
                dropped->deleteLater();
        // A cancelled sheet stores nothing.
        if (!confirmed)
            return false;
        edited = sheet.takeCard();
    }
    const StoredEdit edit = storeCardEdit(m_services.document, m_services.ui, place, std::move(edited));
    // No card from the store means nothing changed. A card that was not stored still counts, after
    // a warning.
    if (!edit.card)
        return false;
    if (!edit.stored)
        m_services.ui.messageBox(ViewTexts::kUpdateCardError, MessageButtons::Ok | MessageIcon::Warning);
    // If the view now shows another card or none, the layout is left alone and the edit is
    // reported as not shown.
    if (card() != edit.card)
        return false;
    showNotes();
    placeDisplay();
    return true;
}

void CCardView::onEvent(const DocumentEvent& event)
{
    const auto onPath = [this](const CNode* node) {
        // Ids are compared, so deleting the card or any category above it drops the display.
        return std::find(m_cardPath.begin(), m_cardPath.end(), node->getNodeId()) != m_cardPath.end();
    };
    const bool gone =
        std::visit(Overloaded{
                       [&](const DocumentEvents::CardDeleted& deleted) { return onPath(deleted.card); },
                       [&](const DocumentEvents::CategoryDeleted& deleted) { return onPath(deleted.category); },
                       [](const DocumentEvents::TreeLoaded&) { return true; },
                       [](const auto&) { return false; },
                   },
                   event);
    if (gone) {
        dropDisplay();
        showNotes();
        update();
    }
}

void CCardView::contextMenuEvent(QContextMenuEvent* event) { showFieldMenu(event->globalPos()); }

void CCardView::keyPressEvent(QKeyEvent* event)
{
    // The Menu key and Shift+F10 open the field menu at the display's centre; every other key goes
    // to the scroll area.
    const bool menuKey = event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey)
        return QScrollArea::keyPressEvent(event);
    // Without a display, the menu key is consumed and nothing opens.
    if (m_display)
        showFieldMenu(m_display->mapToGlobal(m_display->rect().center()));
}

void CCardView::showFieldMenu(const QPoint& globalPos)
{
    CCard* shown = card();
    if (!shown || !m_display)
        return;
    QMenu menu(this);
    m_fieldMenu->fill(menu, *shown);
    // Copying the one-time code is offered only when the bar has a code and reports no problem.
    if (m_codeBar->hasCode() && m_codeBar->problem().isEmpty()) {
        menu.addSeparator();
        menu.addAction(m_frame.commandAction(CommandId::CopyOneTimeCode));
    }
    // An empty menu is not shown.
    if (!menu.isEmpty())
        menu.exec(globalPos);
}

void CCardView::onLocking()
{
    // Nothing copied from a card stays on the clipboard of a locked wallet.
    m_fieldMenu->clipboard().clear();
    // Only a card whose own category is encrypted is dropped; any other card stays shown while the
    // wallet is locked.
    if (const CCard* shown = card(); shown && shown->getParent() && shown->getParent()->isEncrypted()) {
        dropDisplay();
        showNotes();
        update();
    }
}
