#include "print/PrintDialogs.h"

#include "print/PrintTexts.h"
#include "zenthoLib/Ui/UiText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPrintDialog>

std::optional<PrintStyle> CQtPrintDialogs::choosePrinter(QPrinter& printer, PrintStyle preset)
{
    QPrintDialog dialog(&printer, m_parent);
    auto* asList = new QCheckBox(uiText("PrintTexts", PrintTexts::kPrintAsList), &dialog);
    asList->setAccessibleName(QString(uiText("PrintTexts", PrintTexts::kPrintAsList)).remove(QLatin1Char('&')));
    asList->setObjectName(QStringLiteral("printAsList"));
    asList->setChecked(preset == PrintStyle::List);
    // The dialog lays its parts out in a column: the choice goes above its
    // buttons, where it is seen at once.
    if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout()))
        column->insertWidget(column->count() - 1, asList);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return asList->isChecked() ? PrintStyle::List : PrintStyle::CardGrid;
}
