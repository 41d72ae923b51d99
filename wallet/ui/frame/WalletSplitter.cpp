/*
 * Stacks the list, card and notes panes in one vertical splitter and switches which rows show;
 * only the card layout sets row heights.
 */
#include "frame/WalletSplitter.h"

#include <algorithm>

CWalletSplitter::CWalletSplitter(QWidget* list, QWidget* card, QWidget* notes, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), m_list(list), m_card(card), m_notes(notes)
{
    addWidget(m_list);
    addWidget(m_card);
    addWidget(m_notes);
    setChildrenCollapsible(false);
    setWalletLayout(ListLayout, height());
}

void CWalletSplitter::setWalletLayout(Layout layout, int clientHeight)
{
    m_layout = layout;
    m_list->setVisible(layout == ListLayout);
    m_card->setVisible(layout == CardLayout);
    m_notes->setVisible(layout != ListLayout);
    if (layout == CardLayout) {
        // The card row takes its size hint, capped so the notes keep kLeastNotesHeight, but never
        // under kCardViewHeight: with clientHeight 500 and hint 400, card is max(320, min(400,
        // 440)) = 400.
        const int card = std::max(kCardViewHeight, std::min(m_card->sizeHint().height(), clientHeight - kLeastNotesHeight));
        setSizes({0, card, std::max(clientHeight - card, 1)});
    }
}
