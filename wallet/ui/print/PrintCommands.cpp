#include "print/PrintCommands.h"

#include "frame/CommandIds.h"
#include "frame/IWalletFrame.h"
#include "frame/SharedPrinter.h"
#include "frame/UiServices.h"
#include "model/Category.h"
#include "model/WalletDoc.h"
#include "platform/FileReplace.h"
#include "print/CardListPrinter.h"
#include "print/CardPrinter.h"
#include "print/PrintDialogs.h"
#include "print/PrintTexts.h"
#include "views/CategoryUnlock.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/QtText.h"

#include <QWidget>

CPrintCommands::CPrintCommands(UiServices& services, IWalletFrame& frame, IPrintDialogs* dialogs)
    : m_services(services), m_frame(frame), m_ownDialogs(dialogs ? nullptr : std::make_unique<CQtPrintDialogs>(dynamic_cast<QWidget*>(&frame))),
      m_dialogs(dialogs ? *dialogs : *m_ownDialogs)
{
}

CPrintCommands::~CPrintCommands() = default;

bool CPrintCommands::runCommand(int id)
{
    if (id != CommandId::Print)
        return false;
    m_frame.restartInactivityTimer();
    print();
    return true;
}

std::optional<bool> CPrintCommands::commandEnabled(int id)
{
    if (id == CommandId::Print)
        return true;
    return std::nullopt;
}

void CPrintCommands::print()
{
    QPrinter& printer = m_services.printer.printer();
    const std::optional<PrintStyle> style = m_dialogs.choosePrinter(printer, m_style);
    if (!style)
        return;
    m_style = *style;
    // A printout to a file holds the cards' values: the file is made anew,
    // private to its owner, before the printer writes into it (where it
    // cannot be made, the printer says so when it starts).
    if (const QString file = printer.outputFileName(); !file.isEmpty())
        writePrivateFile(file.toStdString(), {});
    CCategory* category = m_frame.selectedCategory();
    // Without a selected category there is nothing to print, as in an empty one.
    if (!category)
        m_services.ui.messageBox(PrintTexts::kNoCards, MessageButtons::Ok);
    else if (m_style == PrintStyle::CardGrid)
        CCardPrinter(m_services.ui, m_services.sound, fromQString(m_services.programDir)).print(*category, printer);
    else {
        openSealedCategories(*category);
        CCardListPrinter(m_services.ui).print(*category, printer);
    }
}

void CPrintCommands::openSealedCategories(CCategory& top)
{
    std::vector<CCategory*> sealed;
    collectSealed(top, sealed);
    // The password is asked for once; refused, the sealed categories stay sealed and the list says so.
    if (sealed.empty() || m_services.document.obtainDocumentKey() != CWalletDoc::kKeyHeld)
        return;
    for (CCategory* category : sealed)
        if (!openSealedCategory(m_services, *category))
            return;
}

void CPrintCommands::collectSealed(CCategory& category, std::vector<CCategory*>& sealed)
{
    if (category.isEncrypted() && category.hasSealedCards())
        sealed.push_back(&category);
    for (const auto& subcategory : category.getSubcategories())
        collectSealed(*subcategory, sealed);
}
