// The print dialog of the Print command, with the choice between the cards'
// pictures and a list. The program runs the system's dialog; tests set the
// printer up themselves, so no modal loop runs.
#pragma once

#include <optional>

class QPrinter;
class QWidget;

enum class PrintStyle {
    // The cards' pictures in a grid of cells.
    CardGrid,
    // Every card of the category and of those below it, field by field.
    List,
};

class IPrintDialogs {
public:
    virtual ~IPrintDialogs() = default;

    // Lets the person choose and set up `printer` and the style, offered as
    // `preset`; nothing on Cancel.
    virtual std::optional<PrintStyle> choosePrinter(QPrinter& printer, PrintStyle preset) = 0;
};

class CQtPrintDialogs : public IPrintDialogs {
public:
    explicit CQtPrintDialogs(QWidget* parent) : m_parent(parent) {}

    std::optional<PrintStyle> choosePrinter(QPrinter& printer, PrintStyle preset) override;

private:
    QWidget* m_parent;
};
