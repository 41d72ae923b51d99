/*
 * Builds the results dialog around a SearchResultsModel over the given set and watches the
 * document while it is open. m_selected follows the list's current row and is what selectedIndex
 * gives after OK. Deleting events, a lock or deleted contents drop the model and reject the
 * dialog. Column widths are set at construction and again when the dialog is shown.
 */
#include "search/SearchResultsDlg.h"

#include "cards/edit/ControlId.h"
#include "dialogs/DialogButtons.h"
#include "images/ImageServer.h"
#include "model/Card.h"
#include "model/SearchResult.h"
#include "model/WalletDoc.h"
#include "search/SearchResultsModel.h"
#include "search/SearchTexts.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/UiText.h"

#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr QSize kListSize(240, 260);
constexpr int kIconSize = 16;

} // namespace

CSearchResultsDlg::CSearchResultsDlg(CWalletDoc& document, CImageServer& images, const SearchResult& results,
                                     QWidget* parent)
    : QDialog(parent), m_document(document), m_model(new SearchResultsModel(images, results, this))
{
    m_document.addObserver(this);
    setWindowTitle(uiText("SearchTexts", SearchTexts::kResultsCaption));
    // The background loader may not have reached the icons of the hits yet.
    for (int i = 0; i < results.getCount(); ++i)
        images.CreateIcon(images.iconName(results.getAt(i)->getIconIndex()));
    m_list = named(new QTreeView(this), kListId);
    m_list->setModel(m_model);
    nameControl(*m_list, windowTitle());
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setIconSize(QSize(kIconSize, kIconSize));
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionsMovable(false);
    m_list->setFixedSize(kListSize);
    // Row 0 is current from the start, matching m_selected's initial 0.
    m_list->setCurrentIndex(m_model->index(0, SearchResultsModel::CardColumn));
    // An invalid current row, as after a drop, leaves m_selected as it was.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            m_selected = current.row();
    });
    // A double click on a row works as OK.
    connect(m_list, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_list);
    layout->addLayout(okCancelRow(*this));
    m_list->setFocus();
    gDialogFixer.fixDialog(this);
    // The viewport's width may still change before showing, so showEvent fits again.
    fitColumns();
}

CSearchResultsDlg::~CSearchResultsDlg() { m_document.removeObserver(this); }

void CSearchResultsDlg::onEvent(const DocumentEvent& event)
{
    // Only deleted cards or categories and a reloaded tree can leave hits naming gone cards; other
    // events are ignored.
    if (std::holds_alternative<DocumentEvents::CardDeleted>(event) ||
        std::holds_alternative<DocumentEvents::CategoryDeleted>(event) ||
        std::holds_alternative<DocumentEvents::TreeLoaded>(event))
        closeOnGoneHits();
}

void CSearchResultsDlg::closeOnGoneHits()
{
    // Dropped before rejecting, so the list asks the result set for no more cards.
    m_model->drop();
    reject();
}

void CSearchResultsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitColumns();
}

void CSearchResultsDlg::fitColumns()
{
    const int width = m_list->viewport()->width();
    m_list->setColumnWidth(SearchResultsModel::CardColumn, width * 2 / 3);
    // The category column takes the remainder so the two fill the width exactly: 301 pixels gives
    // 200 and 101.
    m_list->setColumnWidth(SearchResultsModel::CategoryColumn, width - width * 2 / 3);
}
