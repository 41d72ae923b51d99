// Print: the cards of the selected category on the printer the person
// chooses in the print dialog (the one printer Print Setup sets up), as
// pictures in a grid or, when the person chooses so, as a list of the cards
// of the category and every category below it. The list asks for the
// wallet's password when some of them are still sealed.
#pragma once

#include "frame/ICommandTarget.h"
#include "print/PrintDialogs.h"

#include <memory>
#include <vector>

class CCategory;
class IWalletFrame;
struct UiServices;

class CPrintCommands : public ICommandTarget {
public:
    // Without `dialogs` the command runs the system's print dialog, over the frame's window.
    CPrintCommands(UiServices& services, IWalletFrame& frame, IPrintDialogs* dialogs = nullptr);
    ~CPrintCommands() override;

    bool runCommand(int id) override;
    std::optional<bool> commandEnabled(int id) override;

private:
    void print();
    // Opens the sealed cards of `top` and the categories below it, when the person gives the password.
    void openSealedCategories(CCategory& top);
    static void collectSealed(CCategory& category, std::vector<CCategory*>& sealed);

    UiServices& m_services;
    IWalletFrame& m_frame;
    std::unique_ptr<IPrintDialogs> m_ownDialogs;
    IPrintDialogs& m_dialogs;
    // The style the last print had; the dialog offers it again.
    PrintStyle m_style = PrintStyle::CardGrid;
};
