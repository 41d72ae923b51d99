/*
 * Builds the OK and Cancel row that ends a dialog, pushed right by a stretch. OK is the default
 * button, so Enter presses it. The clicks call the dialog's own accept and reject, so a dialog's
 * overrides of those run.
 */
#include "DialogButtons.h"

#include "cards/edit/ControlId.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* okCancelRow(QDialog& dialog, const QString& okText)
{
    auto* ok = named(
        new QPushButton(okText.isEmpty() ? QCoreApplication::translate("DialogButtons", "OK") : okText, &dialog), 1);
    ok->setDefault(true);
    auto* cancel = named(new QPushButton(QCoreApplication::translate("DialogButtons", "Cancel"), &dialog), 2);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
