#include "print/CardListPrinter.h"

#include "print/CardListDocument.h"
#include "print/CardPrinter.h"
#include "print/PrintTexts.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

namespace {

// The margin round the list on every page: 0.6 inches in the pixels of a
// 96-dpi screen, which the text layout scales to the printer's.
constexpr double kMargin = 0.6 * 96;

// "2 / 5" in the middle of the bottom margin, so that loose pages go back in order.
void drawPageNumber(QPainter& painter, const QFont& font, const QSizeF& page, int number, int pages)
{
    const double margin = kMargin * painter.device()->logicalDpiY() / 96.0;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, page.height() - margin, page.width(), margin), Qt::AlignCenter,
                     QStringLiteral("%1 / %2").arg(number).arg(pages));
}

} // namespace

void CCardListPrinter::print(const CCategory& category, QPrinter& printer)
{
    printer.setDocName(toQString(printJobName(category)));
    if (!holdsCards(category))
        return showMessage(PrintTexts::kNoCards);
    QPainter painter;
    if (!painter.begin(&printer))
        return showMessage(PrintTexts::kNoInit);

    // The list is laid out for the printer, in its pixels, page by page: no line is split between two pages.
    const std::unique_ptr<QTextDocument> list = cardListDocument(category);
    list->documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat frame = list->rootFrame()->frameFormat();
    frame.setMargin(kMargin);
    list->rootFrame()->setFrameFormat(frame);
    const QSizeF page(printer.width(), printer.height());
    list->setPageSize(page);
    const int pages = list->pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !startNewPage(printer, painter))
            return showMessage(PrintTexts::kNoPage);
        const QRectF shown(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -shown.top());
        list->drawContents(&painter, shown);
        painter.restore();
        drawPageNumber(painter, list->defaultFont(), page, index + 1, pages);
    }
    painter.end();
}

void CCardListPrinter::showMessage(const char* text) { m_ui.messageBox(text, MessageButtons::Ok); }
