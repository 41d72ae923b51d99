/*
 * Builds the prompt shown when the last opened wallet is gone. It has two buttons, with Open
 * Existing as the default. Either button records which one was pressed and then accepts the
 * dialog, so the caller reads the choice after the dialog closes.
 */
#include "LastFilePrompt.h"

#include "DialogTexts.h"
#include "cards/edit/ControlId.h"
#include "zenthoLib/Ui/DialogFixer.h"
#include "zenthoLib/Ui/UiText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CLastOpenedFileDoesnotExistPrompt::CLastOpenedFileDoesnotExistPrompt(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(uiText("DialogTexts", DialogTexts::kOpenFileCaption));
    auto* openExisting = named(new QPushButton(tr("Open Existing"), this), kOpenExistingId);
    openExisting->setDefault(true);
    auto* createNew = named(new QPushButton(tr("Create New"), this), kCreateNewId);
    connect(openExisting, &QPushButton::clicked, this, [this] { choose(true); });
    connect(createNew, &QPushButton::clicked, this, [this] { choose(false); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openExisting);
    buttons->addWidget(createNew);
    // The dialog takes the size its controls need.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(uiText("DialogTexts", DialogTexts::kLastFileMissing), this), 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    gDialogFixer.fixDialog(this);
}

void CLastOpenedFileDoesnotExistPrompt::choose(bool openExisting)
{
    // The choice is stored before accept, so it is already set when the dialog's run returns to
    // the caller.
    m_opensExisting = openExisting;
    accept();
}
