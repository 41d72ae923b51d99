/*
 * Shows every card type as an icon and a name in a single-selection list, opens on the given type,
 * and keeps m_typeId equal to the row the user last made current. It waits for the images before
 * building the rows, then adds Ok and Cancel buttons that close the dialog through accept or
 * reject.
 */
#include "SelectCardDlg.h"

#include "ControlId.h"
#include "EditorTexts.h"
#include "cards/CardCatalogue.h"
#include "images/ImageServer.h"
#include "images/qt/QtImageLists.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/UiText.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CSelectCardDlg::CSelectCardDlg(CImageServer& images, int typeId, QWidget* parent) : QDialog(parent), m_typeId(typeId)
{
    setWindowTitle(uiText("EditorTexts", EditorTexts::kSelectCardCaption));
    m_list = named(new QListWidget(this), kListId);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    nameControl(*m_list, tr("Card types"));
    m_list->setIconSize(QSize(16, 16));
    // The minimum is 260 pixels wide and thirteen and a half lines tall; with a line spacing of 16
    // the list is at least 216 pixels tall.
    m_list->setMinimumSize(260, 27 * m_list->fontMetrics().lineSpacing() / 2);

    // The loader changes the icons until it is done; the wait lets later waiters through too.
    images.waitUntilAllLoaded();
    // Rows are added for ids 0 up to kCardTypeCount - 1 in that order, so a row number is the type
    // id.
    for (int id = 0; id < kCardTypeCount; ++id)
        m_list->addItem(new QListWidgetItem(cardTypeIcon(images, id), uiText("CardKind", cardTypeRow(id).displayName)));
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item, and then the last type is kept.
        if (row >= 0)
            m_typeId = row;
    });
    // item returns null for an id outside the rows, which leaves nothing preselected and m_typeId
    // as it was passed.
    if (QListWidgetItem* preselected = m_list->item(typeId)) {
        m_list->setCurrentItem(preselected);
        m_list->scrollToItem(preselected);
    }
    m_list->setFocus();

    auto* buttons = new QDialogButtonBox(this);
    named(buttons->addButton(QCoreApplication::translate("DialogButtons", "Ok"), QDialogButtonBox::AcceptRole), 1);
    named(buttons->addButton(QCoreApplication::translate("DialogButtons", "Cancel"), QDialogButtonBox::RejectRole), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // The fixer shrinks the size the list and the buttons ask for.
    adjustSize();
    gDialogFixer.fixDialog(this);
}
