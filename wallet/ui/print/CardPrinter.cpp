#include "print/CardPrinter.h"

#include "cards/CardType.h"
#include "cards/show/CardDisplayFactory.h"
#include "cards/show/ShowCardDialog.h"
#include "model/Card.h"
#include "model/Category.h"
#include "print/PrintTexts.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/QtText.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The cards that get a cell, in list order.
std::vector<CCard*> printedCards(const CCategory& category)
{
    std::vector<CCard*> cards;
    for (const auto& card : category.getCards())
        if (card->getTypeId() != typeIdOf(CardType::FreeForm))
            cards.push_back(card.get());
    return cards;
}

} // namespace

CString printJobName(const CCategory& category)
{
    const CCategory* root = &category;
    while (root->getParent())
        root = root->getParent();
    return root == &category ? root->getName() : root->getName() + " : " + category.getName();
}

void CCardPrinter::print(const CCategory& category, QPrinter& printer)
{
    printer.setDocName(toQString(printJobName(category)));
    // The page's printable area in device pixels, and the device pixels of one logical unit.
    const int pageWidth = printer.width();
    const int pageHeight = printer.height();
    const double xScale = static_cast<double>(printer.logicalDpiX()) / kUnitsPerInch;
    const double yScale = static_cast<double>(printer.logicalDpiY()) / kUnitsPerInch;
    if (category.getCards().empty())
        return showMessage(PrintTexts::kNoCards);

    // A cell is used only when it lies wholly inside the printable area: a
    // page without room for one would never take a card.
    const int cellWidth = qRound(kCellWidth * xScale);
    const int cellHeight = qRound(kCellHeight * yScale);
    if (cellWidth >= pageWidth || cellHeight >= pageHeight)
        return showMessage(PrintTexts::kCellTooBig);
    QPainter painter;
    if (!painter.begin(&printer))
        return showMessage(PrintTexts::kNoInit);

    const std::vector<CCard*> cards = printedCards(category);
    // The cells of a row are as tall as its tallest card, whose long values
    // wrap below; a row that does not fit under the rows before it starts a
    // new page, and one taller than a page is drawn smaller to fit on one.
    const int columns = (pageWidth - 1) / cellWidth;
    int y = 0;
    for (auto next = cards.begin(); next != cards.end();) {
        std::vector<std::unique_ptr<CShowCardDialog>> row;
        int rowHeight = cellHeight;
        for (; next != cards.end() && static_cast<int>(row.size()) < columns; ++next) {
            std::unique_ptr<CShowCardDialog> display(createCardDisplay(**next, m_sound, m_programDir, nullptr));
            if (!display)
                continue;
            display->setPrintMode(true);
            painter.setTransform(QTransform(xScale, 0, 0, yScale, 0, 0));
            rowHeight = std::max(rowHeight, qRound(display->printedHeight(painter, QRect(0, 0, kCellWidth, kCellHeight)) * yScale));
            row.push_back(std::move(display));
        }
        if (y > 0 && y + rowHeight >= pageHeight) {
            if (!startNewPage(printer, painter))
                return showMessage(PrintTexts::kNoPage);
            y = 0;
        }
        const double zoom = rowHeight < pageHeight ? 1.0 : (pageHeight - 1.0) / rowHeight;
        int x = 0;
        for (const auto& display : row) {
            display->setPrintZoom(zoom);
            painter.setTransform(QTransform(xScale, 0, 0, yScale, x, y));
            display->paintCard(painter, QRect(0, 0, qRound(kCellWidth * zoom), qRound(rowHeight * zoom / yScale)));
            x += qRound(cellWidth * zoom);
        }
        y += qRound(rowHeight * zoom);
    }
    painter.end();
}

bool startNewPage(QPrinter& printer, QPainter& painter)
{
    if (printer.newPage())
        return true;
    printer.abort();
    painter.end();
    return false;
}

void CCardPrinter::showMessage(const char* text) { m_ui.messageBox(text, MessageButtons::Ok); }
